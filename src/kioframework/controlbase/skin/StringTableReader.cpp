/*
 * Collects the texts of one locale. StringTable selects the map, String the key, and a Locale with
 * the wanted LCID opens an entry, whose character data gathers in mText until the next end element
 * stores it.
 */
#include "kioframework/controlbase/skin/StringTableReader.h"

#include "kioframework/controlbase/skin/XmlAttributes.h"

#include <utility>

namespace Kio {

void StringTableReader::XMLStartElement(std::string_view name, const XmlAttributes& attributes)
{
    if (name == "Locale") {
        StartLocale(attributes);
    } else if (name == "String") {
        mKey = attributes.GetText("ID").value_or(String());
    } else if (name == "StringTable") {
        const std::optional<String> id = attributes.GetText("ID");
        // A repeated ID continues the same table, and std::map keeps this address valid while
        // further tables are added.
        mTable = id ? &mStrings.tables[*id] : nullptr;
        mKey.Clear();
    } else if (name == "Application") {
        mApplicationName = attributes.GetText("Name").value_or(mApplicationName);
    }
}

void StringTableReader::StartLocale(const XmlAttributes& attributes)
{
    // An absent LCID is an empty optional, which equals no locale, not even 0.
    if (!mTable || mKey.IsEmpty() || attributes.GetHexOrDecimal("LCID") != mStrings.localeId)
        return;

    mHasFoundLocale = true;
    if (const auto [entry, isNew] = mTable->try_emplace(mKey); isNew) {
        mEntry = &entry->second;
        mText.clear();
    }
}

void StringTableReader::XMLEndElement(std::string_view)
{
    if (mEntry)
        *std::exchange(mEntry, nullptr) = String(mText);
}

void StringTableReader::XMLCharacterData(std::string_view piece)
{
    if (mEntry)
        mText += piece;
}

} // namespace Kio
