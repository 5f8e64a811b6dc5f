#pragma once

#include "kioframework/controlbase/StringTable.h"
#include "kioframework/controlbase/skin/ControlDescriptor.h"
#include "kioframework/controlbase/skin/ParseError.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Kio {

class IXmlReader;
class LControl;
class LRootWindow;
struct SkinSet;
struct StringTableSet;

/// Knows the control classes, holds what the skin and string-table documents declare, and makes controls from both.
///
/// A source that begins with "::" names an embedded resource of type "KIOXML"; any other source is a file.
/// For the UI thread only.
class LControlFactory : public LRefCountedObject {
public:
    static constexpr const wchar_t* kResourcePrefix = L"::";

    explicit LControlFactory(const String& applicationName);
    ~LControlFactory() override;

    /// The name given at construction, until a document's "Application" element replaces it.
    const String& GetApplicationName() const { return mApplicationName; }

    // Loading. What was read before an error stays.

    /// Sets what goes in front of the image file names of skins loaded from now on: "::" or a folder.
    void SetSourcePrefix(const String& prefix);

    /// Adds the skins of a document and makes the first skin the current one.
    /// E_FAIL when the document is missing, empty or malformed.
    Result LoadSkins(const String& source);
    Result LoadSkinsFromText(std::string_view document);

    /// Reads the texts of one locale: `localeId`, else its language, else English, whichever the application's
    /// document has. The framework's document follows that choice. Both documents are tried; E_FAIL when either is
    /// missing, empty or malformed.
    Result LoadStringTables(const String& applicationSource, const String& frameworkSource, std::int32_t localeId);
    Result LoadStringTablesFromText(std::string_view applicationDocument, std::string_view frameworkDocument,
                                    std::int32_t localeId);

    /// Reads the texts as LoadStringTables does, and then the skins of a document as LoadSkins does: E_FAIL when the
    /// texts fail, and then without the skins. While the factory has no skins yet, they are read beside the texts.
    Result LoadStringTablesAndSkins(const String& applicationSource, const String& frameworkSource,
                                    const String& skinSource, std::int32_t localeId);

    const ParseError& GetLastParseError() const { return mLastParseError; }

    // String tables. Each call makes a copy that the caller may change; null when there is no such table.

    RCPtr<LStringTable> GetApplicationStringTable() const;
    RCPtr<LStringTable> GetFrameworkStringTable() const;

    /// The table "<class of the parent>|<name>"; for a top control "<application name>|<name>".
    RCPtr<LStringTable> FindStringTable(const LControl* parent, const String& name) const;

    // Skins.

    std::int32_t GetSkinCount() const;
    std::int32_t GetCurrentSkinIndex() const { return mCurrentSkinIndex; }

    /// E_INVALIDARG, with nothing changed, when there is no such skin.
    Result SetCurrentSkinIndex(std::int32_t index);

    /// The last top-level control of that name in the current skin, or null.
    RCPtr<LControlDescriptor> FindDescriptor(const String& name) const;

    /// The image sources that the looks of the current skin name, each once.
    std::vector<String> GetCurrentSkinImages() const;

    /// Replaces those of the three values that the current skin sets; S_FALSE when it sets none.
    Result GetCurrentSkinFont(String& name, float& size, std::int32_t& style) const;

    /// The name that the skin document substitutes for a font name in the user's locale, or the name itself.
    String LookupMapped(const String& fontName) const;

    // Controls.

    /// A class that is registered already keeps its first function.
    Result RegisterControlCreateFunction(const String& className, ControlCreateFunction function);

    /// Throws a runtime error for a class that is not registered.
    Result GetControlCreateFunction(const String& className, ControlCreateFunction& function) const;

    /// Throws like `GetControlCreateFunction`; null without a descriptor.
    RCPtr<LControl> CreateControl(const ConstRCPtr<LControlDescriptor>& descriptor, LControl* parent) const;

    /// Makes a top-level control of the current skin and attaches it to the window; null for an unknown name.
    RCPtr<LControl> CreateControlByName(const String& name, LRootWindow* rootWindow) const;

    /// Gives a live top-level control the current skin. E_FAIL without a control or when the skin lacks its name.
    Result ApplySkinToControl(LControl* control) const;

private:
    const LControlDescriptor* GetCurrentSkinRoot() const;
    RCPtr<LStringTable> FindStringTableOf(const String& ownerClass, const String& name) const;
    RCPtr<LStringTable> CopyStringTable(const String& id) const;

    /// Reads the document for one locale after another, until it has texts for one.
    Result ReadStringTables(std::string_view document, std::initializer_list<std::int32_t> localeChoices);
    Result Parse(std::string_view document, IXmlReader& reader);

    String mApplicationName;
    String mSourcePrefix;
    std::map<String, ControlCreateFunction> mCreateFunctions;
    std::unique_ptr<SkinSet> mSkins;
    std::int32_t mCurrentSkinIndex = 0;
    std::unique_ptr<StringTableSet> mStrings;
    ParseError mLastParseError;
};

} // namespace Kio
