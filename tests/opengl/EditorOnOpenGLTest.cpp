/*
 * Paints the whole editor with the OpenGL renderer and holds the result against the software
 * renderer, and partial repaints against whole ones. Text never matches pixel for pixel, so a
 * third picture without text serves as the background: what differs from it is ink, and the ink of
 * both renderers is matched by position. The last test covers a machine without a driver and
 * therefore needs a fresh process.
 */
#include "OpenGLTesting.h"
#include "kioframework/renderer/fontrenderer/FontFileInfo.h"
#include "kioframework/renderer/fontrenderer/FreetypeFontRenderer.h"
#include "support/editor/EditorDriver.h"

#include <bit>
#include <set>

namespace Testing {
namespace {

using namespace Kio;

/// The pixels in which a picture differs from its background by more than rounding.
class Ink {
public:
    Ink(const Platform::Image& picture, const Platform::Image& background)
    {
        // A channel may differ by 2 and still count as equal; 3 makes the pixel ink. The loops
        // follow the size of the picture, so the background must be at least as large.
        constexpr int kRounding = 2;
        for (int y = 0; y < picture.Height(); ++y) {
            const auto row = picture.Row(y);
            const auto backgroundRow = background.Row(y);
            for (int x = 0; x < picture.Width(); ++x) {
                if (row[x] != backgroundRow[x] && Distance(row[x], backgroundRow[x]) > kRounding)
                    mPixels.emplace(y, x);
            }
        }
    }

    std::size_t GetCount() const { return mPixels.size(); }

    /// Those that have none of the other ink nearby. Hinting moves the glyphs of a long text by a few pixels.
    std::vector<LIntPoint> FindApartFrom(const Ink& other) const
    {
        constexpr LIntPoint kReach{4, 2};
        std::vector<LIntPoint> apart;
        for (const auto& [y, x] : mPixels) {
            bool near = false;
            // The set is ordered by row, then column, so the two bounds enclose the ink of one row
            // from x - 4 to x + 4 and are equal if there is none. For ink at column 10, columns 6
            // to 14 of five rows are searched.
            for (int row = y - kReach.y; row <= y + kReach.y && !near; ++row)
                near = other.mPixels.lower_bound({row, x - kReach.x}) != other.mPixels.upper_bound({row, x + kReach.x});
            if (!near)
                apart.push_back({x, y});
        }
        return apart;
    }

private:
    static int Distance(Platform::Argb first, Platform::Argb second)
    {
        const auto a = std::bit_cast<std::array<std::uint8_t, 4>>(first);
        const auto b = std::bit_cast<std::array<std::uint8_t, 4>>(second);
        return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2]), std::abs(a[3] - b[3])});
    }

    std::set<std::pair<int, int>> mPixels; ///< Row and column.
};

class EditorOnOpenGL : public testing::Test, public EditorDriver {
protected:
    Platform::Image PaintEditor(RendererKind kind)
    {
        StartEditor(kind);
        EXPECT_EQ(Root().GetRenderer()->GetRendererType(), kind);
        const Platform::Image& picture = Paint();
        return picture.Copy(picture.Bounds());
    }

    /// The only font that is installed vanishes before it is opened.
    Platform::Image PaintEditorWithoutText()
    {
        EndEditor();
        // Lives until the paint in the return statement is over. The registry is emptied with the
        // last font renderer, which would undo the scan below.
        const LFreetypeFontRenderer keepsTheRegistry(nullptr);
        // Looked up before the scan, which replaces the contents of the registry.
        const std::int32_t id = LFontFileInfo::GetFileID(*LFont::Get(L"Liberation Sans", 9, FontStyle::kRegular));
        std::filesystem::copy_file(LFontFileInfo::GetFileById(id).path, home / "font.ttf");
        LFontFileInfo::ScanFontFolder({&home.GetPath(), 1});
        std::filesystem::remove(home / "font.ttf");
        return PaintEditor(kOpenGL);
    }
};

TEST_F(EditorOnOpenGL, WholeWindowAgreesWithTheSoftwareRendererGlyphShapesAside)
{
    const Platform::Image software = PaintEditor(RendererKind::GDI);
    const Platform::Image openGL = PaintEditor(kOpenGL);
    const Platform::Image textless = PaintEditorWithoutText();
    // Ink reads both pictures at the same coordinates, so a mismatch in size has to stop the test
    // here.
    ASSERT_EQ(software.Bounds(), openGL.Bounds());
    ASSERT_EQ(textless.Bounds(), openGL.Bounds());

    // Any difference between the renderers but the glyphs' shapes is ink that only one of them has.
    const Ink softwareInk(software, textless);
    const Ink openGLInk(openGL, textless);
    // Without text, the comparisons below would pass on nothing. The two counts may differ by a
    // fifth: 12,000 OpenGL pixels allow 2,400 more or fewer.
    EXPECT_GT(openGLInk.GetCount(), 10'000);
    EXPECT_NEAR(softwareInk.GetCount(), openGLInk.GetCount(), openGLInk.GetCount() / 5.0);
    EXPECT_THAT(softwareInk.FindApartFrom(openGLInk), testing::IsEmpty());
    EXPECT_THAT(openGLInk.FindApartFrom(softwareInk), testing::IsEmpty());
}

TEST_F(EditorOnOpenGL, PartialRepaintsLeaveTheSamePictureAsAWholeOne)
{
    StartEditor(kOpenGL);
    mayExit = false;
    EXPECT_TRUE(RepaintsCorrectlyUnderRandomInput(1, 8));
}

/// The driver is chosen once in a process, so the check runs in a new one.
TEST(EditorWithoutOpenGLDeathTest, StartsWithoutDriverOrFontScanAndSaysSoWhenOpenGLIsAskedFor)
{
    const auto check = [] {
        // Leaves the EGL loader no vendor library, which works only before the process has loaded
        // one.
        setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/dev/null", true);
        EditorDriver editor;
        editor.StartEditor();
        EXPECT_TRUE(LFontFileInfo::GetFilePathById(0).IsEmpty());
        EXPECT_THAT(editor.desktop.messageBoxes, testing::IsEmpty());

        EXPECT_THROW(LRenderer::Create(kOpenGL), std::runtime_error);
        ASSERT_EQ(editor.desktop.messageBoxes.size(), 1);
        EXPECT_EQ(editor.desktop.messageBoxes.front().caption, "OpenGL Error");
        EXPECT_THAT(editor.desktop.messageBoxes.front().text, testing::HasSubstr("Updating your video card driver"));
    };
    // This style runs the test binary anew instead of just forking, so no loaded driver is
    // inherited. Failed expectations in the child reach the parent through its exit code, which
    // HasFailure() makes 1.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT((check(), std::exit(HasFailure())), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Testing
