/*
 * Copies layout attributes from an XML element into a `Layout`, overwriting just the values that
 * are present. `ReadLayout` takes the general values and then runs the same steps for both axes,
 * building attribute names from the letter X or Y and a stem. Since absent values survive, the
 * caller must pass a layout that already holds its defaults.
 */
#include "kioframework/controlbase/skin/LayoutAttributes.h"

#include "kioframework/controlbase/skin/XmlAttributes.h"

#include <string>

namespace Kio {

namespace {

template <class Field, class Value>
void AssignIfPresent(Field& field, const std::optional<Value>& value)
{
    if (value)
        field = *value;
}

/// Each kind of reference knows some of the keywords; any other text is the name of a control.
template <class Reference>
Reference ParseReference(std::string_view text)
{
    // The test is on the enum, not the text: `LimitReference` has no `Parent`, so a limit set to
    // "Parent" refers to a control of that name.
    if constexpr (requires { Reference::Parent; }) {
        if (text == "Parent" || text == "Screen")
            return Reference::Parent;
        if (text == "Client" || text == "Active Window")
            return Reference::Client;
    }
    if constexpr (requires { Reference::Self; }) {
        if (text == "Self")
            return Reference::Self;
    }
    return Reference::Named;
}

/// Reads "<stem>ToControl", "<stem>Rel" and "<stem>Abs".
template <class Reference, Reference kDefault>
void ReadSpec(const XmlAttributes& attributes, const std::string& stem, LayoutSpec<Reference, kDefault>& spec)
{
    // The three attributes are independent. With stem "XSize", an element that gives only
    // "XSizeRel" as 0.5 on a default layout keeps the 16 absolute pixels, so the width is half the
    // reference plus 16. A keyword leaves `name` alone, as it counts only for `Named`.
    if (const auto reference = attributes.GetUtf8(stem + "ToControl")) {
        spec.reference = ParseReference<Reference>(*reference);
        if (spec.reference == Reference::Named)
            spec.name = String(*reference);
    }
    AssignIfPresent(spec.relative, attributes.GetFloat(stem + "Rel"));
    AssignIfPresent(spec.absolute, attributes.GetInt(stem + "Abs"));
}

void ReadAxis(const XmlAttributes& attributes, Axis axis, AxisLayout& layout)
{
    const std::string letter = axis == Axis::X ? "X" : "Y";
    AssignIfPresent(layout.position.anchor, attributes.GetFloat(letter + "PlacementAnchor"));
    AssignIfPresent(layout.position.docked, attributes.GetBool(letter + "IsDocked"));
    ReadSpec(attributes, letter + "Position", layout.position);
    ReadSpec(attributes, letter + "Size", layout.size);
    ReadSpec(attributes, letter + "MinSize", layout.minimum);
    ReadSpec(attributes, letter + "MaxSize", layout.maximum);

    // An absent attribute equals none of the words, so it keeps the present type, as does an
    // unknown word or "Wrap" on the Y axis.
    const auto overflow = attributes.GetUtf8("TextOverflow" + letter + "Type");
    if (overflow == "Clip")
        layout.overflow = TextOverflowType::Clip;
    else if (overflow == "Expand")
        layout.overflow = TextOverflowType::Expand;
    else if (overflow == "Wrap" && axis == Axis::X)
        layout.overflow = TextOverflowType::Wrap;
}

} // namespace

void ReadLayout(const XmlAttributes& attributes, bool isTopLevel, Layout& layout)
{
    AssignIfPresent(layout.clipToParent, attributes.GetBool("ClipToParent"));
    AssignIfPresent(layout.zOrder, attributes.GetInt("Z_Order"));
    AssignIfPresent(layout.layoutOrder, attributes.GetHexOrDecimal("LayoutOrder"));
    AssignIfPresent(layout.textDecoration, attributes.GetText("TextDecoration"));
    if (!isTopLevel) {
        AssignIfPresent(layout.tabStop, attributes.GetInt("TabStop"));
        AssignIfPresent(layout.visible, attributes.GetBool("IsVisible"));
    }
    for (const Axis axis : {Axis::X, Axis::Y})
        ReadAxis(attributes, axis, layout.GetAxis(axis));
}

} // namespace Kio
