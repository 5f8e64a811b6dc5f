/*
 * Checks how texts are stored by key, read from XML and chosen by locale. Small documents go into
 * an LControlFactory, as text or through files in a temporary folder, and the application's and
 * the framework's tables are then compared with what is expected. In documents from MakeDocument
 * each text names its own locale, so a result tells which one was picked.
 */
#include "kioframework/controlbase/ControlFactory.h"
#include "support/system/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Kio {
namespace {

constexpr std::int32_t kEnglish = 0x0009;
constexpr const wchar_t* kFrameworkResource = L"::Framework strings.xml";

/// A document with one table, whose key "K" has its own locale id as the text in each of the locales.
std::string MakeDocument(const std::string& table, std::initializer_list<std::string> locales)
{
    std::string document = "<Root><StringTable ID='" + table + "'><String ID='K'>";
    for (const std::string& locale : locales)
        document += "<Locale LCID='" + locale + "'>" + locale + "</Locale>";
    return document + "</String></StringTable></Root>";
}

std::string GetKeys(const LStringTable::Entries& entries)
{
    std::string keys;
    for (const auto& [key, text] : entries)
        keys += key.ToUtf8() + ' ';
    return keys;
}

TEST(StringTable, KeepsOneTextForEachKeyInCodeOrder)
{
    LStringTable table({{L"ITEM.11", L""}, {L"ITEM.100", L""}, {L"ITEM", L""}, {L"LABEL", L"old"}});
    // S_OK means that the key is new, S_FALSE that the text of an existing key was replaced. An
    // empty key is refused.
    EXPECT_EQ(table.SetString(L"ITEM.10", L""), S_OK);
    EXPECT_EQ(table.SetString(L"LABEL", L"new"), S_FALSE);
    EXPECT_EQ(table.SetString(L"", L"text"), E_INVALIDARG);

    String text;
    EXPECT_TRUE(table.Lookup(L"LABEL", text));
    // Keys are case-sensitive, and a failed Lookup leaves the text from the one before untouched.
    EXPECT_FALSE(table.Lookup(L"label", text));
    EXPECT_EQ(text, L"new");

    LStringTable::Entries entries;
    table.GetEntries(entries);
    // The order goes by character codes, not by numbers: ITEM.100 comes before ITEM.11 because 0
    // sorts before 1 in the seventh place.
    EXPECT_EQ(GetKeys(entries), "ITEM ITEM.10 ITEM.100 ITEM.11 LABEL ");
    // The entries of the earlier call are replaced, and ITEM itself drops out because it lacks the
    // dot.
    table.FindByPrefix(L"ITEM.", entries);
    EXPECT_EQ(GetKeys(entries), "ITEM.10 ITEM.100 ITEM.11 ");
}

TEST(StringTableDocument, FrameworkFollowsTheLocaleThatTheApplicationHas)
{
    const std::string application = MakeDocument("|App", {"0x0009", "0x080C", "12", "0x7C04", "0x0004"});
    const std::string framework = MakeDocument("Framework", {"0x0009", "0x0007", "0x000C", "0x7C04"});
    // The application's locale is settled first, and the framework is then searched for that one,
    // not for the one asked for. With 0x040C the application falls back to "12", which is 0x000C,
    // and the framework has it too. With 0x080C the application matches exactly, so the framework
    // shows English although it has 0x000C. With 0x0407 the application only has English to offer,
    // so the framework's 0x0007 stays unused.
    const struct {
        std::int32_t locale;
        const wchar_t* applicationText;
        const wchar_t* frameworkText;
    } cases[] = {
        {0x080C, L"0x080C", L"0x0009"}, {0x040C, L"12", L"0x000C"},     {0x0407, L"0x0009", L"0x0009"},
        {0x0C04, L"0x7C04", L"0x7C04"}, {0x0804, L"0x0004", L"0x0009"},
    };
    for (const auto& [locale, applicationText, frameworkText] : cases) {
        SCOPED_TRACE(locale);
        LControlFactory factory(L"App");
        ASSERT_EQ(factory.LoadStringTablesFromText(application, framework, locale), S_OK);
        EXPECT_EQ(factory.GetApplicationStringTable()->GetText(L"K"), applicationText);
        EXPECT_EQ(factory.GetFrameworkStringTable()->GetText(L"K"), frameworkText);
    }
}

TEST(StringTableDocument, TextsArriveWholeAndTheFirstOfAKeyStays)
{
    // The Application element renames the factory from App, which is why the tables named |Renamed
    // count. The Locale outside a String is skipped, B has no text and C none in English, so
    // neither gets an entry. D has an empty text, which is an entry, and comes from a second table
    // with the same name.
    const std::u16string document = u"\uFEFF<Root><Application Name='Renamed'/><Locale LCID='9'>stray</Locale>"
                                    "<StringTable ID='|Renamed'>"
                                    "<String ID='A'><Locale LCID='9'>Größe &amp;\n形</Locale> </String>"
                                    "<String ID='A'><Locale LCID='9'>second</Locale></String>"
                                    "<String ID='B'/><String ID='C'><Locale LCID='7'>German</Locale></String>"
                                    "</StringTable><StringTable ID='|Renamed'>"
                                    "<String ID='D'><Locale LCID='9'/></String></StringTable></Root>";
    const std::string_view bytes(reinterpret_cast<const char*>(document.data()), document.size() * sizeof(char16_t));
    LControlFactory factory(L"App");
    ASSERT_EQ(factory.LoadStringTablesFromText(bytes, "<Root/>", kEnglish), S_OK);

    // The getter hands out a copy, so E must not turn up in the one fetched next.
    factory.GetApplicationStringTable()->SetString(L"E", L"only in that copy");
    LStringTable::Entries entries;
    factory.GetApplicationStringTable()->GetEntries(entries);
    EXPECT_EQ(entries, (LStringTable::Entries{{L"A", L"Größe &\n形"}, {L"D", L""}}));
    // A document without a table does not fail the load, but the table is then null.
    EXPECT_FALSE(factory.GetFrameworkStringTable());
}

TEST(StringTableDocument, EitherBadDocumentFailsTheLoadButTheOtherIsStillRead)
{
    const Testing::TemporaryFolder folder;
    const auto path = [&](const char* name) { return String((folder / name).string()); };
    Testing::WriteFile(folder / "Good.xml", MakeDocument("|App", {"9"}));
    Testing::WriteFile(folder / "Empty.xml", "");
    Testing::WriteFile(folder / "Cut.xml", "<Root><StringTable");

    for (const String& bad :
         {path("Missing.xml"), path("Empty.xml"), path("Cut.xml"), path(""), String(L"::NONE"), String()}) {
        SCOPED_TRACE(bad);
        LControlFactory factory(L"App");
        // E_FAIL tells that one of the two sources was bad, not that nothing was loaded. The good
        // one must have its table afterwards, whichever of the two it is.
        EXPECT_EQ(factory.LoadStringTables(bad, kFrameworkResource, kEnglish), E_FAIL);
        EXPECT_TRUE(factory.GetFrameworkStringTable());
        EXPECT_EQ(factory.LoadStringTables(path("Good.xml"), bad, kEnglish), E_FAIL);
        EXPECT_TRUE(factory.GetApplicationStringTable());
        EXPECT_EQ(factory.LoadSkins(bad), E_FAIL);
    }
}

TEST(StringTableDocument, SkinsReadBesideTheTextsComeOutAsIfReadAfterThem)
{
    const std::string control = "<SubControl Class='C' Name='c' FontName='Sans'><Skin Name='c'/></SubControl>";
    const std::string substitutions = "<FontLocale LCID='9'/><FontXLat Name='Sans' XLat='Gothic'/>"
                                      "<FontLocale LCID='7'/><FontXLat Name='Sans' XLat='Fraktur'/>";
    // The first 6 characters are the opening Root tag, which is cut off here because the name has
    // to go between it and the table.
    const std::string renaming = "<Root><Application Name='FromTexts'/>" + MakeDocument("|FromTexts", {"9"}).substr(6);
    // In these cases the skins depend on the texts, by locale or by application name, or one of
    // the documents is bad. All are loaded for 0x0407 while the texts have only locale 9, so the
    // right font substitution is known only once the texts are read.
    const struct {
        const char* what;
        std::string texts;
        std::string skins;
    } cases[] = {
        {"substitutions of the locale that the texts have", MakeDocument("|App", {"9"}),
         "<Root><Skin Name='s'>" + substitutions + control + "</Skin></Root>"},
        {"skins named as the texts name the application", renaming,
         "<Root><Skin Name='s'>" + control + "</Skin></Root>"},
        {"skins that name the application themselves", renaming,
         "<Root><Application Name='FromSkins'/><Skin Name='s'>" + control + "</Skin></Root>"},
        {"skins cut short", MakeDocument("|App", {"9"}), "<Root><Skin Name='s'>" + control + "<Skin"},
        {"no skins", MakeDocument("|App", {"9"}), ""},
        {"no texts", "", "<Root><Skin Name='s'>" + control + "</Skin></Root>"},
    };
    for (const auto& [what, texts, skins] : cases) {
        SCOPED_TRACE(what);
        const Testing::TemporaryFolder folder;
        Testing::WriteFile(folder / "Texts.xml", texts);
        Testing::WriteFile(folder / "Skins.xml", skins);
        const String textSource((folder / "Texts.xml").string());
        const String skinSource((folder / "Skins.xml").string());

        LControlFactory after(L"App");
        Result expected = after.LoadStringTables(textSource, kFrameworkResource, 0x0407);
        // Skins are not read after failed texts. In the case "no texts" the combined load must
        // therefore return the same failure and leave the factory in the same state, although the
        // skins themselves are good.
        expected = Failed(expected) ? expected : after.LoadSkins(skinSource);
        LControlFactory beside(L"App");
        EXPECT_EQ(beside.LoadStringTablesAndSkins(textSource, kFrameworkResource, skinSource, 0x0407), expected);

        const auto describe = [](const LControlFactory& factory) {
            const RCPtr<LControlDescriptor> control = factory.FindDescriptor(L"c");
            return std::tuple(factory.GetSkinCount(), factory.GetApplicationName(),
                              control ? control->parent->name : String(L"(none)"),
                              control ? control->GetSkin().font.name : String(L"(none)"),
                              factory.GetLastParseError().text, factory.GetLastParseError().line);
        };
        EXPECT_EQ(describe(beside), describe(after));
    }
}

TEST(FrameworkStrings, EveryLanguageHasEveryTextWithTheSameArguments)
{
    const auto load = [](std::int32_t locale) {
        const Testing::TemporaryFolder folder;
        // The framework takes the locale that the application has, so a document with just this
        // locale makes it use the language under test.
        Testing::WriteFile(folder / "App.xml", MakeDocument("|App", {std::to_string(locale)}));
        LControlFactory factory(L"App");
        EXPECT_EQ(factory.LoadStringTables(String((folder / "App.xml").string()), kFrameworkResource, locale), S_OK);
        return factory.GetFrameworkStringTable();
    };
    const auto getArguments = [](const String& text) {
        String arguments;
        // Collects the character after each percent sign in order of appearance: "%1 of %2" gives
        // "12". A translation that swaps its arguments gives "21" and fails.
        for (int at = text.Find(L'%'); at != kNotFound; at = text.Find(L'%', at + 1))
            arguments += text[at + 1];
        return arguments;
    };
    LStringTable::Entries english;
    load(kEnglish)->GetEntries(english);
    // Has to be changed along with the number of framework strings.
    ASSERT_EQ(english.GetCount(), 35u);

    for (const std::int32_t locale : {0x000A, 0x0007, 0x0011, 0x000C, 0x0010, 0x0012, 0x7C04, 0x0004}) {
        SCOPED_TRACE(locale);
        const RCPtr<LStringTable> table = load(locale);
        // Shows that the language was really loaded. Had the table fallen back to English, the
        // comparisons below would hold without proving anything.
        EXPECT_NE(table->GetText(L"EDIT_PASTE"), L"Paste");
        for (const auto& [key, text] : english) {
            EXPECT_FALSE(table->GetText(key).IsEmpty()) << key;
            EXPECT_EQ(getArguments(table->GetText(key)), getArguments(text)) << key;
        }
    }
}

} // namespace
} // namespace Kio
