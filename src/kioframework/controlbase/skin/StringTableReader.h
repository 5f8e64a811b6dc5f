#pragma once

#include "kioframework/controlbase/StringTable.h"
#include "kioframework/controlbase/skin/XmlParser.h"

#include <cstdint>
#include <map>

namespace Kio {

/// What the string-table documents have declared.
struct StringTableSet {
    std::map<String, LStringTable::Map> tables; ///< By table ID.
    std::int32_t localeId = 0;                  ///< The locale whose texts are kept.
};

/// Reads one pass of a string-table document, keeping the texts of the set's locale. The first text of a key stays.
class StringTableReader final : public IXmlReader {
public:
    StringTableReader(StringTableSet& strings, String& applicationName)
        : mStrings(strings), mApplicationName(applicationName)
    {
    }

    bool HasFoundLocale() const { return mHasFoundLocale; }

    void XMLStartElement(std::string_view name, const XmlAttributes& attributes) override;
    void XMLEndElement(std::string_view name) override;
    void XMLCharacterData(std::string_view piece) override;

private:
    void StartLocale(const XmlAttributes& attributes);

    StringTableSet& mStrings;
    String& mApplicationName;
    LStringTable::Map* mTable = nullptr;
    String mKey;
    String* mEntry = nullptr; ///< Where the text being collected goes.
    std::string mText;
    bool mHasFoundLocale = false;
};

} // namespace Kio
