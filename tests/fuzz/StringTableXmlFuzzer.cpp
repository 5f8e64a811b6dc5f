// Any bytes as the two string-table documents, the application's before the first zero byte and the framework's after
// it. Loading fails unless both are well-formed, and the hot keys bound from the texts are all real keys.

#include "fuzz/FuzzCheck.h"
#include "fuzz/WellFormedXml.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/controlbase/HotKeyMap.h"
#include "kioframework/controlbase/StringTable.h"

using namespace Kio;
using namespace Testing;

namespace {

constexpr std::int32_t kSwissGerman = 0x0807; // Falls back to German, then to English.

void CheckHotKeys(const LStringTable& table)
{
    LHotKeyMap hotKeys;
    Require(Succeeded(hotKeys.LoadFromStringTable(&table, HotKeyPrefix::kGlobal)), "Any table gives hot keys");

    LStringTable::Entries entries;
    table.FindByPrefix(String(HotKeyPrefix::kGlobal) + L'.', entries);
    for (const auto& [name, text] : entries) {
        const KeyCode key = KeyCode::Parse(text);
        const NotificationId id = NotificationId::FromName(name.Mid(name.FindLast(L'.') + 1));
        static_cast<void>(key.ToDisplayString()); // Every key has a menu text, if only an empty one.
        if (key.IsValid() && id)
            Require(static_cast<bool>(hotKeys.Find(key)), "The key of every hot-key entry is bound");
        for (const KeyCode& bound : hotKeys.GetKeys(id))
            Require(bound.IsValid(), "Only valid keys are bound");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::string_view application = input.substr(0, split);
    const std::string_view framework = input.substr(std::min(split + 1, input.size()));

    LControlFactory factory(L"RuvediZuzoda");
    const Result loaded = factory.LoadStringTablesFromText(application, framework, kSwissGerman);
    const bool areReadable =
        !application.empty() && !framework.empty() && IsWellFormedXml(application) && IsWellFormedXml(framework);
    if (Succeeded(loaded))
        Require(areReadable, "Only well-formed documents load");
    else if (!areReadable)
        Require(!factory.GetLastParseError().text.IsEmpty() || application.empty() || framework.empty(),
                "A failed load says why");

    for (const RCPtr<LStringTable>& table : {factory.GetApplicationStringTable(), factory.GetFrameworkStringTable()}) {
        if (table)
            CheckHotKeys(*table);
    }
    return 0;
}
