#include "controls/PaneSkins.h"

namespace Testing {

SkinControl Tabs(const std::string& name)
{
    SkinControl buttons{"Framework.Panel", "buttonHolder", {0, 0, 120, 20}};
    for (int x = 0; const char* tab : {"a", "b", "c"}) {
        buttons.children.push_back({"Framework.Button", tab, {x, 0, 38, 20}, "States"});
        buttons.children.back().params = {{"IS_RADIO", "True"}, {"AUTO_VALUE_SET", "True"}};
        x += 40;
    }
    const Kio::LIntRect page{0, 0, 120, 40};
    const SkinControl button{"Framework.Button", "button", {5, 5, 20, 10}, "States"};
    const SkinControl pages{
        "Framework.Panel",
        "pageHolder",
        {0, 20, 120, 40},
        "White",
        {{"Framework.Panel", "red", page, "Red", {button}}, {"Framework.Panel", "green", page, "Green", {button}}}};
    return {"Framework.TabControl", name, {0, 0, 120, 60}, "White", {buttons, pages}};
}

std::vector<SkinControl> SplitPanes(Kio::Axis axis, const PaneSizes& sizes)
{
    const std::string along = axis == Kio::Axis::X ? "X" : "Y";
    const std::string across = axis == Kio::Axis::X ? "Y" : "X";
    const auto set = [&](const char* name, int value) { return along + name + "=\"" + std::to_string(value) + "\" "; };
    const auto after = [&](const std::string& sibling) {
        return along + "PositionToControl=\"" + sibling + "\" " + set("PositionRel", 1);
    };
    const auto fill = [](const std::string& name) {
        return name + R"(SizeToControl="Client" )" + name + R"(SizeRel="1" )";
    };

    std::vector<SkinControl> controls{
        {"Framework.Panel", "first", {}, "Red"},
        {axis == Kio::Axis::X ? "Framework.SplitterV" : "Framework.SplitterH", "splitter", {}, "States"},
        {"Framework.Panel", "second", {}, "Green"}};
    controls[0].attributes =
        set("SizeAbs", sizes.first) + set("MinSizeAbs", sizes.firstMinimum) + set("MaxSizeAbs", sizes.firstMaximum);
    controls[1].attributes = after("first") + set("SizeAbs", kSplitterThickness);
    controls[2].attributes = after("splitter") + fill(along) + set("MinSizeAbs", sizes.secondMinimum) +
                             set("MaxSizeAbs", sizes.secondMaximum);
    for (int order = 0; SkinControl & control : controls)
        control.attributes += fill(across) + "LayoutOrder=\"" + std::to_string(order++) + '"';
    return controls;
}

SkinControl StatusBar(const std::string& name)
{
    const Kio::LIntRect rect{0, 0, 120, 20};
    return {"Framework.StatusBar", name, rect, "White", {{"Framework.Label", "label1", rect}}};
}

} // namespace Testing
