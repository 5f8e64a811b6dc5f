#include "controls/MenuSkins.h"

#include "controls/ListSkins.h"
#include "support/ui/UiTest.h"

namespace Testing {

SkinControl PopupMenu(const std::string& name)
{
    const std::string atTheRight = R"(XPositionRel="1" XPlacementAnchor="1" TextOverflowXType="Expand")";
    const SkinControl hotKey{"Framework.Label", "hotKeyLabel", {-4, 0, 0, kRowHeight}, "Clear", {}, atTheRight};

    SkinControl row = RowTemplate("Framework.MenuItem", {CheckBox(), hotKey});
    row.looks = "MenuStates";
    row.rect.height = kSeparatorHeight;
    row.attributes += R"( TextOverflowYType="Expand")";
    return {"Framework.PopupMenu", name, {0, 0, kMenuWidth, kRowHeight}, "Framed", {row}, R"(Z_Order="100")"};
}

SkinControl MenuTitle(const std::string& name)
{
    SkinControl popup = PopupMenu("popupMenu");
    popup.attributes += R"( YPositionRel="1")";
    return {"Framework.ComboMenu",          name, {0, 0, 40, kMenuBarHeight}, "States", {popup},
            R"(TextOverflowXType="Expand")"};
}

SkinControl MenuBar(std::vector<SkinControl> titles)
{
    return {"Framework.MainMenu", "mainMenu", {0, 0, UiTest::kWindowWidth, kMenuBarHeight}, "White", std::move(titles)};
}

std::string Outline(const Kio::LMenuDescriptor& menu)
{
    std::string outline;
    for (const auto& item : menu.GetItems()) {
        outline += (outline.empty() ? "" : " ") + (item->isSeparator ? "-" : item->ToString().ToUtf8());
        if (item->HasItems())
            outline += '[' + Outline(*item) + ']';
    }
    return outline;
}

Kio::LMenuListBoxItem& RowOf(const Kio::LPopupMenu& menu, const std::string& label)
{
    auto* row = menu.GetItemControl(menu.GetRowOfItem(menu.FindItemByText(Kio::String(label), true)));
    if (!row)
        throw std::logic_error("No row shows \"" + label + '"');
    return dynamic_cast<Kio::LMenuListBoxItem&>(*row);
}

} // namespace Testing
