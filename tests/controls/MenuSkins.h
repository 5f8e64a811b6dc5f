#pragma once

#include "kioframework/controls/PopupMenu.h"
#include "support/ui/TestSkin.h"

// Skins of menus, and what the tests of menus ask of them.

namespace Testing {

inline constexpr int kMenuWidth = 90;
inline constexpr int kSeparatorHeight = 5;
inline constexpr int kMenuBarHeight = 20;

/// A framed popup menu, at least kMenuWidth wide, whose rows are as high as their texts. As the top-level control
/// "contextMenu" it serves all controls.
SkinControl PopupMenu(const std::string& name = "contextMenu");

/// A title as wide as its text, with its "popupMenu" below it.
SkinControl MenuTitle(const std::string& name = "templateMenu");

/// A "mainMenu" along the top of the window.
SkinControl MenuBar(std::vector<SkinControl> titles = {MenuTitle()});

/// The labels of a menu, separated by blanks, with "-" for a separator and submenus in brackets.
std::string Outline(const Kio::LMenuDescriptor& menu);

/// The row that shows that label; throws when there is none.
Kio::LMenuListBoxItem& RowOf(const Kio::LPopupMenu& menu, const std::string& label);

} // namespace Testing
