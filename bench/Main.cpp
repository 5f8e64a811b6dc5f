// Measures the editor against baselines taken in the same run, and prints the table of results.
//
//   lumet-bench         (bench/run builds it and everything it needs, and starts it)

#include "ProgramRun.h"
#include "ReceiveTimes.h"
#include "RepaintTimes.h"
#include "Report.h"

#include <iostream>

namespace Bench {
namespace {

using namespace std::chrono_literals;

constexpr int kRepaints = 60;
constexpr int kReceives = 20;
/// Starts vary by a fifth from one to the next on a shared machine, so the medians need many.
constexpr int kStarts = 15;
// Must not exceed kStarts, since MakeReport takes this many runs from the front of the editor's
// list.
constexpr int kIdleRuns = 3;
constexpr auto kIdleTime = 10s;

// The limits that decide whether a row holds. MakeReport spells them out again as text for the
// table, so a changed number needs its text changed too.
constexpr double kStartBound = 1.5;
constexpr double kMemoryBoundMiB = 25;
constexpr double kOneValueBound = 1.0 / 20;
constexpr double kWholeBound = 2;
constexpr double kReceiveBound = 3;
constexpr double kIdleBound = 0.005;
constexpr double kPercent = 100;

struct InProcess {
    RepaintTimes repaints;
    ReceiveTimes receives;
};

// One entry for each counted start. Only the first kIdleRuns entries of the editor have idle
// figures.
struct OnDesktop {
    std::vector<ProgramRun> editor;
    std::vector<ProgramRun> baseline;
};

OnDesktop MeasureOnDesktop(Platform::PixelSize windowSize)
{
    // Declared first and so destroyed last, after the watcher that reads its screen file.
    const Testing::VirtualDesktop desktop;
    ScreenWatcher screen(desktop.GetScreenFile());
    const std::vector<std::string> editor{Testing::BuiltProgram("lumet-editor")};
    const std::vector<std::string> baseline{Testing::BuiltProgram("lumet-bench-window"),
                                            std::to_string(windowSize.width), std::to_string(windowSize.height)};

    // The first start of each fills the system's caches.
    RunProgram(desktop, screen, editor);
    RunProgram(desktop, screen, baseline);
    OnDesktop runs;
    // Editor and baseline take turns, so that a machine that slows down or speeds up during the
    // series affects both medians alike.
    for (int count = 0; count < kStarts; ++count) {
        // Runs 0, 1 and 2 are left idle for ten seconds each. Doing so for all fifteen would add
        // two minutes.
        runs.editor.push_back(
            RunProgram(desktop, screen, editor, count < kIdleRuns ? std::optional(kIdleTime) : std::nullopt));
        runs.baseline.push_back(RunProgram(desktop, screen, baseline));
    }
    return runs;
}

// Takes one figure from each run and returns the median, so a single slow start hardly moves the
// result.
template <class Field>
double MedianOf(const std::vector<ProgramRun>& runs, Field field)
{
    std::vector<double> values;
    for (const ProgramRun& run : runs)
        values.push_back(field(run));
    return Median(values);
}

struct Results {
    InProcess inProcess;
    OnDesktop onDesktop;
};

Results Measure()
{
    // Before the editor's fake controller takes its place.
    Platform::MidiDriver& system = Platform::GetMidiDriver();
    Testing::EditorDriver editor;
    editor.StartEditor();

    Results results;
    results.inProcess.repaints = MeasureRepaints(editor, kRepaints);
    // The programs are started before the receives hide the machine's sound systems from this process and its children.
    const Platform::PixelRect area = editor.Window().area;
    // The baseline window is given the size of the editor's window, so that the two are compared
    // at the same size.
    results.onDesktop = MeasureOnDesktop({area.width, area.height});
    results.inProcess.receives = MeasureReceives(editor, system, kReceives);
    return results;
}

// Only computes and words the rows. All measuring is done before, so the limits can be changed
// without touching how the figures are taken.
Report MakeReport(const InProcess& inProcess, const OnDesktop& onDesktop)
{
    Report report;
    const auto ratioRow = [&](std::string what, double value, double baseline, std::string baselineName, double bound,
                              std::string boundText) {
        // A start of 300 ms against 240 ms, for example, gives 1.25 and holds under a bound of
        // 1.5. A ratio equal to the bound holds too.
        const double ratio = value / baseline;
        report.Add({std::move(what), Format(value, 2, "ms"), Format(baseline, 2, "ms") + ", " + baselineName,
                    Format(ratio, 3), std::move(boundText), ratio <= bound});
    };

    const double editorStart = MedianOf(onDesktop.editor, [](const ProgramRun& run) { return run.firstFrame.count(); });
    const double baselineStart =
        MedianOf(onDesktop.baseline, [](const ProgramRun& run) { return run.firstFrame.count(); });
    ratioRow("start to first complete frame", editorStart, baselineStart, "empty GTK window", kStartBound,
             "at most 1.5 times");

    const double editorMemory = MedianOf(onDesktop.editor, [](const ProgramRun& run) { return run.peakMiB; });
    const double baselineMemory = MedianOf(onDesktop.baseline, [](const ProgramRun& run) { return run.peakMiB; });
    // Compared by difference and not by ratio: 60 MiB against 40 MiB is 20 MiB more and holds.
    report.Add({"peak memory", Format(editorMemory, 1, "MiB"), Format(baselineMemory, 1, "MiB") + ", the same",
                "+" + Format(editorMemory - baselineMemory, 1, "MiB"), "at most 25 MiB more",
                editorMemory - baselineMemory <= kMemoryBoundMiB});

    const RepaintTimes& repaints = inProcess.repaints;
    // Here the whole repaint is the baseline, while in the next row it is the value measured. With
    // 0.4 ms against 10 ms the ratio is 0.04, within 1/20.
    ratioRow("repaint after one value changes", repaints.oneValue, repaints.whole, "whole window", kOneValueBound,
             "at most 1/20");
    const CairoTape::Census& census = repaints.census;
    ratioRow("repaint of the whole window", repaints.whole, repaints.cairoAlone,
             "Cairo alone: " + std::to_string(census.fills) + " fills, " + std::to_string(census.images) + " images, " +
                 std::to_string(census.texts) + " texts, " + std::to_string(census.strokes) + " strokes",
             kWholeBound, "at most 2 times");

    ratioRow("receive a favorite, command to result", inProcess.receives.editor, inProcess.receives.bare,
             "bare JACK round trip", kReceiveBound, "at most 3 times");

    // The lambdas below read the optional idle figures without a check, so the list must hold only
    // runs that have them.
    const std::vector<ProgramRun> idle(onDesktop.editor.begin(), onDesktop.editor.begin() + kIdleRuns);
    const double share = MedianOf(idle, [](const ProgramRun& run) { return run.idle->coreShare; });
    // With three runs, paints seen in just one of them still leave a median of 0.
    const double changes = MedianOf(idle, [](const ProgramRun& run) { return run.idle->screenChanges; });
    const double writes = MedianOf(idle, [](const ProgramRun& run) { return run.idle->writes; });
    // The share is a fraction of one core: 0.003 is shown as 0.3 percent. Unlike the other rows,
    // this one must stay below its bound and not just reach it.
    report.Add({"ten seconds idle",
                Format(share * kPercent, 3, "% of a core") + ", " + Format(changes, 0) + " paints, " +
                    Format(writes, 0) + " writes",
                "10 s wall time", Format(share, 5), "no paint, under 0.5% of a core",
                share < kIdleBound && changes == 0 && writes == 0});
    return report;
}

} // namespace
} // namespace Bench

int main()
{
    try {
        const Bench::Results results = Bench::Measure();
        const Bench::Report report = Bench::MakeReport(results.inProcess, results.onDesktop);
        report.Print(std::cout);
        // The table is printed before this, so a failed bound can be read there. A failed
        // measurement gives the same exit code but prints only its error.
        return report.AllHold() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "lumet-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
