#include "controls/ListSkins.h"

#include "kioframework/utilities/storage/Holder.h"

namespace Testing {

namespace {

constexpr int kListWidth = 120;

void AppendWord(std::string& words, const Kio::String& word)
{
    words += (words.empty() ? "" : " ") + (word.IsEmpty() ? "-" : word.ToUtf8());
}

} // namespace

SkinControl RowTemplate(const std::string& className, std::vector<SkinControl> children)
{
    return {className, "templateItem",      {0, 0, 0, kRowHeight},
            "States",  std::move(children), R"(XSizeToControl="Client" XSizeRel="1")"};
}

SkinControl CheckBox()
{
    return {"Framework.Button", "checkBox", {0, 2, 16, 16}, "States", {}, {}, {{"NOT_FOCUSABLE", "True"}}};
}

SkinControl List(const std::string& name, int rows, const std::string& className, const SkinControl& row)
{
    return {className, name, {10, 10, kListWidth, rows * kRowHeight + 2 * kListFrame}, "Framed", {VerticalBar(), row}};
}

SkinControl DropDownList(int rows, const std::string& className, const SkinControl& row)
{
    SkinControl list = List("listBox", 1, className, row);
    list.rect.x = 0;
    list.attributes = R"(ClipToParent="False" Z_Order="10" YMaxSizeAbs=")" +
                      std::to_string(rows == 0 ? 0 : rows * kRowHeight + 2 * kListFrame) + '"';
    return list;
}

SkinControl Table(const std::string& name, int columnCount, int headerCount)
{
    constexpr int kColumnWidth = 70;
    SkinControl table{
        "Framework.listbox2ColumnSortable", name, {10, 10, 160, 4 * kRowHeight}, "White", {VerticalBar()}};
    for (int index = 0; index < headerCount; ++index) {
        table.children.push_back({"Framework.Button",
                                  "buttonColumnHeader" + std::to_string(index + 1),
                                  {index * kColumnWidth, 0, kColumnWidth, kRowHeight},
                                  "Yellow"});
    }
    for (int index = 0; index < columnCount; ++index) {
        table.children.push_back({"Framework.listboxNoScroll",
                                  "listboxNoScroll" + std::to_string(index + 1),
                                  {index * kColumnWidth, kRowHeight, kColumnWidth, 3 * kRowHeight},
                                  "White",
                                  {RowTemplate()}});
    }
    return table;
}

std::map<std::string, std::string> NumberedItems(int count)
{
    std::map<std::string, std::string> items;
    for (int number = 0; number < count; ++number)
        items["ITEM." + std::to_string(number)] = std::to_string(number);
    return items;
}

void AppendItems(Kio::LListBox& list, const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        list.InsertItem(list.GetItemCount(), Kio::MakeStringable(Kio::String(text)));
}

std::string ItemTexts(const Kio::LListBox& list)
{
    std::string words;
    for (int index = 0; index < list.GetItemCount(); ++index)
        AppendWord(words, list.GetItemText(index));
    return words;
}

std::string RowTexts(const Kio::LListBox& list)
{
    std::string words;
    for (int row = 0; row < list.GetRowCount(); ++row)
        AppendWord(words, list.GetItemControl(row)->GetText());
    return words;
}

} // namespace Testing
