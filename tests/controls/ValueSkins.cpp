/*
 * Builds the skin descriptions of sliders, knobs, meters and progress bars for the control tests.
 * Each function returns a tree of class names, rectangles and looks, with child names by which the
 * tests find the parts. Only the knob needs a look list of its own, which KnobLooks() supplies as
 * XML.
 */
#include "controls/ValueSkins.h"

#include <algorithm>

namespace Testing {

SkinControl Slider(const std::string& name, const Kio::LIntPoint& start, const Kio::LIntPoint& end)
{
    return {"Framework.Slider",
            name,
            {0, 0, std::max(start.x, end.x) + kThumbSize, std::max(start.y, end.y) + kThumbSize},
            "States",
            {{"Framework.Button", "thumbStart", {start.x, start.y, kThumbSize, kThumbSize}, "Red"},
             {"Framework.Button", "thumbEnd", {end.x, end.y, kThumbSize, kThumbSize}, "Blue"}}};
}

SkinControl ComboSlider(const std::string& name)
{
    // The panel starts at the bottom edge of the 20 high box, so it must not be clipped to its
    // parent, or it would be invisible.
    const SkinControl panel{
        "Framework.ComboSlider.DropDownPanel", "dropDownPanel", {0, 20, 120, 20}, "Yellow", {Slider()},
        R"(ClipToParent="False" Z_Order="10")"};
    return {"Framework.ComboSlider", name, {0, 0, 60, 20}, "States", {panel}};
}

std::string KnobLooks()
{
    std::string xml = R"(<LookLists><LookList Name="Dial" NumLooks=")" + std::to_string(kKnobDisabledLook + 1) + "\">";
    for (int index = 0; index <= kKnobDisabledLook; ++index) {
        // Index 10 gets no entry although NumLooks counts it: 13 looks cover 0 to 9 for the
        // frames, the gap, 11 for focus and 12 for disabled.
        if (index != kKnobFrameCount)
            xml += R"(<Look Name="State)" + std::to_string(index) + R"(" Index=")" + std::to_string(index) + "\"/>";
    }
    return xml + "</LookList></LookLists>";
}

SkinControl Knob(const std::string& name, std::map<std::string, std::string> params)
{
    return {"Framework.Knob", name, {0, 0, 40, 40}, "Dial", {}, {}, std::move(params)};
}

SkinControl LevelMeter(const std::string& name, Kio::Axis axis)
{
    // Swaps position and size with the axis: along(80, 2) is {80, 0, 2, 10} for X and {0, 80, 10,
    // 2} otherwise.
    const auto along = [axis](int start, int length) {
        return axis == Kio::Axis::X ? Kio::LIntRect{start, 0, length, 10} : Kio::LIntRect{0, start, 10, length};
    };
    return {"Framework.LevelMeter",
            name,
            along(0, 100),
            "White",
            {{"Framework.Panel", "activeOverlay", along(0, 100), "Green"},
             {"Framework.Panel", "peakLo", along(0, 2), "Blue"},
             {"Framework.Panel", "peakHi", along(80, 2), "Red"},
             {"Framework.Button", "clipButton", along(90, 10), "States"}}};
}

SkinControl ProgressBar(const std::string& name, int width)
{
    // The percentage label takes the last 30 pixels, so a width below 30 would give it a negative
    // start.
    return {"Framework.ProgressBar",
            name,
            {0, 0, width, 40},
            "White",
            {{"Framework.Panel", "activeOverlay", {0, 0, width, 20}, "Green"},
             {"Framework.Label", "percentCompleteLabel", {width - 30, 0, 30, 20}, "Clear"},
             {"Framework.Label", "timeRemainingLabel", {0, 20, width, 20}, "Clear"}}};
}

} // namespace Testing
