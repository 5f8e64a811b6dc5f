#pragma once

#include "controls/ScrollSkins.h"
#include "kioframework/controls/ListBox.h"
#include "support/ui/TestSkin.h"

// Skins of lists, and what the tests of lists ask of them.

namespace Testing {

inline constexpr int kRowHeight = 20;
/// The width of the frame of the look "Framed".
inline constexpr int kListFrame = 2;

/// A "templateItem" that spans its list, with the looks "States".
SkinControl RowTemplate(const std::string& className = "Framework.ListBoxItem", std::vector<SkinControl> children = {});

/// A button "checkBox" of 16 by 16 at the left of a row.
SkinControl CheckBox();

/// A framed list, 120 wide, with a vertical bar and room for that many rows.
SkinControl List(const std::string& name, int rows, const std::string& className = "Framework.ListBox",
                 const SkinControl& row = RowTemplate());

/// The floating "listBox" of a combo box. `rows` caps its height, unless it is 0.
SkinControl DropDownList(int rows, const std::string& className = "Framework.ListBox",
                         const SkinControl& row = RowTemplate());

/// A multi-column list with a vertical bar, and room for three rows below its headers.
SkinControl Table(const std::string& name, int columnCount, int headerCount);

/// The entries "ITEM.<n>" with the texts "0", "1", ...
std::map<std::string, std::string> NumberedItems(int count);

void AppendItems(Kio::LListBox& list, const std::vector<std::string>& texts);

/// The texts of all items, and those of the rows from the top, separated by blanks. An empty text reads "-".
std::string ItemTexts(const Kio::LListBox& list);
std::string RowTexts(const Kio::LListBox& list);

} // namespace Testing
