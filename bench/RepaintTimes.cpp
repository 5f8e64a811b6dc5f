/*
 * Measures three kinds of repaint side by side: after one changed value, of the whole window, and
 * of Cairo alone replaying a recorded frame. `MeasureRepaints` first warms up, records one full
 * paint on a tape and checks that the tape reproduces the frame. Only then does it time the three
 * cases in turn within each pass, so that all of them meet similar conditions. The results are
 * medians, and the paints run directly on the editor's fake window.
 */
#include "RepaintTimes.h"

#include "Report.h"
#include "engine/RootModuleEngine.h"

#include <cstring>
#include <stdexcept>

namespace Bench {
namespace {

/// The CC of the first knob, a value that shows as one number.
constexpr std::int32_t kChangedParameter = 34;
constexpr int kWarmUps = 3;

/// What the event loop does between two paints.
void HandleEvents(Testing::EditorDriver& editor)
{
    // Handled events can leave new idle work behind, so the idle loop runs again until no events
    // were pending.
    do {
        for (int count = 0; Kio::LFrameworkApp::Get().OnIdleCount(count); ++count) {
        }
    } while (editor.desktop.loop.HandlePendingEvents());
}

void ChangeValue(Testing::EditorDriver& editor, std::uint8_t value)
{
    LRootModuleEngine& engine = *LRootModuleEngine::GetInstance();
    const std::uint8_t bytes[] = {value};
    engine.CallDevice(Kio::ParamDescriptor(engine.GetFirstParamID() + kChangedParameter),
                      Kio::Variant::FromBlob(bytes));
    HandleEvents(editor);
}

double Area(std::span<const Platform::PixelRect> rects)
{
    // Overlapping rectangles count twice. The first factor becomes a double before the product, so
    // large areas cannot overflow an int.
    double area = 0;
    for (const Platform::PixelRect& rect : rects)
        area += double(rect.width) * rect.height;
    return area;
}

/// Throws unless the two pictures are the same, which shows that the tape holds all of the frame.
void CheckSamePicture(const Platform::Image& played, const Platform::Image& drawn)
{
    // The loops below index both pictures with the same x and y, which needs equal sizes.
    if (played.Bounds() != drawn.Bounds())
        throw std::logic_error("The played frame has another size");
    int differing = 0;
    for (int y = 0; y < drawn.Height(); ++y) {
        const auto a = played.Row(y);
        const auto b = drawn.Row(y);
        for (std::size_t x = 0; x < a.size(); ++x)
            differing += a[x] != b[x];
    }
    if (differing > 0)
        throw std::logic_error("Cairo alone drew " + std::to_string(differing) + " pixels otherwise");
}

} // namespace

RepaintTimes MeasureRepaints(Testing::EditorDriver& editor, int repetitions)
{
    Testing::FakeWindow& window = editor.Window();
    const auto paint = [&] {
        if (!window.PaintIfInvalid())
            throw std::logic_error("Nothing was invalid");
    };
    const auto paintAll = [&] {
        editor.Root().InvalidateClientArea();
        paint();
    };
    for (int count = 0; count < kWarmUps; ++count)
        paintAll();

    // Exactly one full paint goes on the tape. `drawn` refers to the window's own frame and is no
    // copy, so the comparison has to come before any further paint.
    CairoTape::StartRecording();
    paintAll();
    const CairoTape tape = CairoTape::StopRecording();
    const Platform::Image& drawn = *window.frame;
    Platform::Image played(drawn.Width(), drawn.Height());
    tape.Play(played.NativeSurface());
    CheckSamePicture(played, drawn);

    std::vector<double> oneValue;
    std::vector<double> whole;
    std::vector<double> cairoAlone;
    RepaintTimes times;
    for (int count = 0; count < repetitions; ++count) {
        // The value alternates, 49 in pass 0 and 48 in pass 1, so that no pass repeats the value
        // of the one before. `paint` throws if a change leaves nothing to redraw.
        ChangeValue(editor, static_cast<std::uint8_t>(count % 2 == 0 ? 49 : 48));
        oneValue.push_back(Milliseconds(paint));
        // Taken before the full repaint, so it describes the paint of one value; the last pass
        // decides the result. A change of 100 by 50 pixels in a frame of 1000 by 500 gives 0.01.
        times.oneValueArea = Area(window.lastChange) / (double(drawn.Width()) * drawn.Height());
        editor.Root().InvalidateClientArea();
        whole.push_back(Milliseconds(paint));
        cairoAlone.push_back(Milliseconds([&] { tape.Play(played.NativeSurface()); }));
    }
    // With `repetitions` at zero or below the lists are empty and `Median` throws.
    times.oneValue = Median(oneValue);
    times.whole = Median(whole);
    times.cairoAlone = Median(cairoAlone);
    times.census = tape.Count();
    return times;
}

} // namespace Bench
