/*
 * Builds scrollbar skins from one description that serves both directions: the shape of the
 * rectangle decides the axis, and layout attributes for that axis tie the parts to the far edge.
 * The docked bars are the same skin with attributes added for their place in a scroll view.
 */
#include "controls/ScrollSkins.h"

namespace Testing {

namespace {

/// Attributes for an axis, "X" or "Y", that make a control reach, or end at, the far edge of its parent.
std::string Stretched(const std::string& axis)
{
    // The space at the end matters, because callers append further attributes directly.
    return axis + R"(SizeToControl="Client" )" + axis + R"(SizeRel="1" )";
}

std::string AtFarEdge(const std::string& axis)
{
    return axis + R"(PositionRel="1" )" + axis + R"(PlacementAnchor="1" )";
}

SkinControl Docked(SkinControl bar, const std::string& along, const std::string& across)
{
    bar.attributes = Stretched(along) + AtFarEdge(across) + R"(XIsDocked="True" YIsDocked="True")";
    return bar;
}

} // namespace

SkinControl Scrollbar(const std::string& name, const Kio::LIntRect& rect)
{
    const bool isVertical = rect.width == kBarThickness;
    const std::string along = isVertical ? "Y" : "X";
    const Kio::LIntRect square{0, 0, kBarThickness, kBarThickness};
    // The negative length keeps the channel clear of the far button: in a bar of 120 it runs from
    // 10 to 110.
    const Kio::LIntRect between = isVertical ? Kio::LIntRect{0, kBarThickness, kBarThickness, -kBarThickness}
                                             : Kio::LIntRect{kBarThickness, 0, -kBarThickness, kBarThickness};
    const SkinControl thumb{"Framework.Button", "thumb", square, "States"};
    return {"Framework.ScrollBar",
            name,
            rect,
            "White",
            {{"Framework.Button", "dec", square, "States"},
             {"Framework.Button", "inc", square, "States", {}, AtFarEdge(along)},
             {"Framework.ScrollChannel", "channel", between, "States", {thumb}, Stretched(along)}}};
}

SkinControl VerticalBar()
{
    // The length is 0 because Docked stretches the bar along its axis.
    return Docked(Scrollbar("vBar", {0, 0, kBarThickness, 0}), "Y", "X");
}

SkinControl HorizontalBar()
{
    return Docked(Scrollbar("hBar", {0, 0, 0, kBarThickness}), "X", "Y");
}

} // namespace Testing
