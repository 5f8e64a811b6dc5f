/*
 * Reads skin and string-table documents into two sets that the factory owns, and answers look-ups
 * from them. A document's bytes pass through Parse, which feeds a reader that fills one of the
 * sets and keeps the last parse error. Skins are read with the locale and application name that
 * the texts may have settled, so texts come before skins. The combined load runs both at once when
 * there are no skins yet, and reads the skins again if they relied on values that the texts then
 * changed. Look-ups for controls, images and fonts start from the current skin's root.
 */
#include "kioframework/controlbase/ControlFactory.h"

#include "kioframework/controlbase/skin/DocumentSource.h"
#include "kioframework/controlbase/skin/SkinReader.h"
#include "kioframework/controlbase/skin/StringTableReader.h"
#include "kioframework/objectbase/Exception.h"

#include <algorithm>
#include <array>
#include <future>
#include <set>

namespace Kio {

namespace {

// A language id without a country, tried last when a document has no texts for the closer choices.
constexpr std::int32_t kEnglish = 0x0009;

/// The locale id without its country. Chinese has two scripts under one language id, and that id means Simplified.
std::int32_t GetLanguage(std::int32_t localeId)
{
    constexpr std::int32_t kTaiwan = 0x0404;
    constexpr std::int32_t kHongKong = 0x0C04;
    constexpr std::int32_t kMacao = 0x1404;
    constexpr std::int32_t kTraditionalChinese = 0x7C04;
    constexpr std::int32_t kLanguageMask = 0xFF;
    // Tested before masking, because 0x0404 would otherwise come out as 0x04, the id that stands
    // for Simplified.
    if (localeId == kTaiwan || localeId == kHongKong || localeId == kMacao)
        return kTraditionalChinese;
    // Countries that share a language give the same id: 0x0407 and 0x0C07 both become 0x07.
    return localeId & kLanguageMask;
}

} // namespace

// Both sets exist from the start, so the other methods use the pointers without testing them.
LControlFactory::LControlFactory(const String& applicationName)
    : mApplicationName(applicationName),
      mSkins(std::make_unique<SkinSet>()),
      mStrings(std::make_unique<StringTableSet>())
{
}

// Defined here because the header only declares the two set types, and `unique_ptr` needs them
// complete to delete them.
LControlFactory::~LControlFactory() = default;

void LControlFactory::SetSourcePrefix(const String& prefix)
{
    // The prefix is put directly in front of file names, so a folder needs its slash: "images"
    // becomes "images/". An empty prefix stays empty, as a slash would make the names absolute.
    const bool isComplete = prefix.IsEmpty() || prefix == kResourcePrefix || prefix.EndsWith(L"/");
    mSourcePrefix = isComplete ? prefix : prefix + L'/';
}

Result LControlFactory::LoadSkins(const String& source)
{
    try {
        // The temporary source lives until the call returns, so the view of its bytes stays valid
        // throughout the parse.
        return LoadSkinsFromText(DocumentSource(source).GetBytes());
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

Result LControlFactory::LoadSkinsFromText(std::string_view document)
{
    if (document.empty())
        return E_FAIL;
    SkinReader reader(*mSkins, mApplicationName, mSourcePrefix, mStrings->localeId);
    // Done before parsing, so the first skin becomes current even if the document then fails.
    mCurrentSkinIndex = 0;
    return Parse(document, reader);
}

Result LControlFactory::LoadStringTablesAndSkins(const String& applicationSource, const String& frameworkSource,
                                                 const String& skinSource, std::int32_t localeId)
{
    // A skin refers to what the skins before it defined.
    if (GetSkinCount() > 0) {
        const Result texts = LoadStringTables(applicationSource, frameworkSource, localeId);
        return Failed(texts) ? texts : LoadSkins(skinSource);
    }

    // The skins depend on the texts only through the locale of the font substitutions and the application's name,
    // which the texts may change. They are read again in the rare case that this matters.
    struct Skins {
        // What the background read hands back. It fills a set of its own, so that it shares none
        // of the factory's members with the texts being read at the same time.
        SkinSet set;
        String applicationName;
        bool isMissing = true;
        std::optional<ParseError> error;
        bool dependsOnLocale = false;
        bool dependsOnApplicationName = false;
    };
    // The prefix is copied, but `skinSource` is held by reference. That holds good because the
    // future from `std::async` waits for the read to end, even when an exception leaves the
    // function early.
    const auto readSkins = [&skinSource, localeId, prefix = mSourcePrefix](String applicationName) {
        Skins skins;
        skins.applicationName = std::move(applicationName);
        const DocumentSource source(skinSource);
        skins.isMissing = source.GetBytes().empty();
        if (skins.isMissing)
            return skins;
        SkinReader reader(skins.set, skins.applicationName, prefix, localeId);
        skins.error = ParseXml(source.GetBytes(), reader);
        skins.dependsOnLocale = reader.DependsOnLocale();
        skins.dependsOnApplicationName = reader.DependsOnApplicationName();
        return skins;
    };

    try {
        const String givenName = mApplicationName;
        std::future<Skins> reading = std::async(std::launch::async, readSkins, givenName);
        const Result texts = LoadStringTables(applicationSource, frameworkSource, localeId);
        // Waits for the read and passes on an exception from it, such as a failed allocation,
        // which the handler below turns into a result.
        Skins skins = reading.get();
        if (Failed(texts))
            return texts;
        // The skins were read on the guess that the requested locale and the given name would
        // stand. If 0x0407 was asked for but the texts settled on 0x07, skins that depend on the
        // locale are dropped and read again with the settled values.
        if ((skins.dependsOnLocale && mStrings->localeId != localeId) ||
            (skins.dependsOnApplicationName && mApplicationName != givenName))
            return LoadSkins(skinSource);
        if (skins.isMissing)
            return E_FAIL;

        *mSkins = std::move(skins.set);
        mApplicationName = std::move(skins.applicationName);
        mCurrentSkinIndex = 0;
        // The set was taken over above even so, which keeps the skins read before the error.
        if (skins.error)
            mLastParseError = *skins.error;
        return skins.error ? E_FAIL : S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

Result LControlFactory::LoadStringTables(const String& applicationSource, const String& frameworkSource,
                                         std::int32_t localeId)
{
    try {
        return LoadStringTablesFromText(DocumentSource(applicationSource).GetBytes(),
                                        DocumentSource(frameworkSource).GetBytes(), localeId);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

Result LControlFactory::LoadStringTablesFromText(std::string_view applicationDocument,
                                                 std::string_view frameworkDocument, std::int32_t localeId)
{
    // Stands if neither document has content; otherwise ReadStringTables replaces it with each
    // choice that it tries.
    mStrings->localeId = localeId;
    const Result application = ReadStringTables(applicationDocument, {localeId, GetLanguage(localeId), kEnglish});
    // Must follow the application's document, since it starts from the locale that reading left in
    // `mStrings`.
    const Result framework = ReadStringTables(frameworkDocument, {mStrings->localeId, kEnglish});
    // Both have been tried by now; if both failed, the application's result is the one reported.
    return Failed(application) ? application : framework;
}

// Parses the whole document once for each choice until the reader finds its locale. With texts for
// 0x07 only, the choices 0x0C07, 0x07 and 0x09 take two parses and leave 0x07 as the locale. If
// none is found, the last choice remains. The result is that of the last parse.
Result LControlFactory::ReadStringTables(std::string_view document, std::initializer_list<std::int32_t> localeChoices)
{
    if (document.empty())
        return E_FAIL;

    Result result = S_OK;
    for (const std::int32_t localeId : localeChoices) {
        mStrings->localeId = localeId;
        StringTableReader reader(*mStrings, mApplicationName);
        result = Parse(document, reader);
        if (reader.HasFoundLocale())
            break;
    }
    return result;
}

// A success leaves the previous error in place, so `mLastParseError` means something only after a
// failure.
Result LControlFactory::Parse(std::string_view document, IXmlReader& reader)
{
    const std::optional<ParseError> error = ParseXml(document, reader);
    if (!error)
        return S_OK;
    mLastParseError = *error;
    return E_FAIL;
}

RCPtr<LStringTable> LControlFactory::GetApplicationStringTable() const
{
    // With an empty owner the id begins with the bar, as in "|Name".
    return FindStringTableOf({}, mApplicationName);
}

RCPtr<LStringTable> LControlFactory::GetFrameworkStringTable() const
{
    return CopyStringTable(L"Framework");
}

RCPtr<LStringTable> LControlFactory::FindStringTableOf(const String& ownerClass, const String& name) const
{
    return CopyStringTable(ownerClass + L'|' + name);
}

RCPtr<LStringTable> LControlFactory::CopyStringTable(const String& id) const
{
    const auto found = mStrings->tables.find(id);
    return found != mStrings->tables.end() ? LStringTable::Create(found->second) : nullptr;
}

std::int32_t LControlFactory::GetSkinCount() const
{
    return static_cast<std::int32_t>(mSkins->roots.size());
}

Result LControlFactory::SetCurrentSkinIndex(std::int32_t index)
{
    // GetCurrentSkinRoot uses the index unchecked and relies on this test and on the loaders
    // setting it back to 0.
    if (index < 0 || index >= GetSkinCount())
        return E_INVALIDARG;
    mCurrentSkinIndex = index;
    return S_OK;
}

const LControlDescriptor* LControlFactory::GetCurrentSkinRoot() const
{
    return mSkins->roots.empty() ? nullptr : mSkins->roots[mCurrentSkinIndex].Get();
}

RCPtr<LControlDescriptor> LControlFactory::FindDescriptor(const String& name) const
{
    const LControlDescriptor* const root = GetCurrentSkinRoot();
    if (!root)
        return nullptr;
    const auto found = std::find_if(root->subControls.rbegin(), root->subControls.rend(),
                                    [&](const RCPtr<LControlDescriptor>& control) { return control->name == name; });
    // Hands out the descriptor held by the skin itself, not a copy as with string tables.
    return found != root->subControls.rend() ? *found : nullptr;
}

std::vector<String> LControlFactory::GetCurrentSkinImages() const
{
    // The vector keeps the order in which sources are first met, while the set only filters out
    // repeats.
    std::vector<String> images;
    std::set<String> noted;
    const auto note = [&](const ImageLocation& location) {
        if (!location.source.IsEmpty() && noted.insert(location.source).second)
            images.push_back(location.source);
    };
    const auto notePart = [&](const LVisualPartDescriptor& part) {
        note(part.image);
        note(part.mask);
    };
    // A lambda can't name itself, so it is passed in as `self`. The declared return type is needed
    // because a deduced one would not be known yet at the recursive call.
    const auto noteControl = [&](const auto& self, const LControlDescriptor& control) -> void {
        for (const RCPtr<LLookDescriptor>& look : control.GetSkin().GetLooks()) {
            if (!look)
                continue;
            if (look->clientPart)
                notePart(*look->clientPart->part);
            for (const ConstRCPtr<LDockedPart>& docked : look->nonClientParts)
                notePart(*docked->part);
            if (look->text)
                notePart(*look->text->foregroundPart);
        }
        for (const RCPtr<LControlDescriptor>& child : control.subControls)
            self(self, *child);
    };
    if (const LControlDescriptor* const root = GetCurrentSkinRoot())
        noteControl(noteControl, *root);
    return images;
}

Result LControlFactory::GetCurrentSkinFont(String& name, float& size, std::int32_t& style) const
{
    const LControlDescriptor* const root = GetCurrentSkinRoot();
    if (!root)
        return S_FALSE;

    const SkinFont& font = root->GetSkin().font;
    const bool hasName = !font.name.IsEmpty();
    // A size below 1 counts as not set. A skin that gives only a size of 9 changes `size`, leaves
    // the other two arguments alone and returns S_OK.
    const bool hasSize = font.size >= 1;
    const bool hasStyle = font.style != SkinFont::kNoStyle;
    if (hasName)
        name = font.name;
    if (hasSize)
        size = font.size;
    if (hasStyle)
        style = font.style;
    return hasName || hasSize || hasStyle ? S_OK : S_FALSE;
}

String LControlFactory::LookupMapped(const String& fontName) const
{
    return mSkins->TranslateFont(fontName);
}

Result LControlFactory::RegisterControlCreateFunction(const String& className, ControlCreateFunction function)
{
    mCreateFunctions.try_emplace(className, function);
    return S_OK;
}

Result LControlFactory::GetControlCreateFunction(const String& className, ControlCreateFunction& function) const
{
    const auto found = mCreateFunctions.find(className);
    // The throw has to leave the function, because the next statement reads through the iterator.
    if (found == mCreateFunctions.end())
        ThrowRuntimeError();
    function = found->second;
    return S_OK;
}

} // namespace Kio
