#pragma once

#include "kioframework/controlbase/skin/SkinSet.h"
#include "kioframework/controlbase/skin/XmlParser.h"

#include <string>

namespace Kio {

/// Reads one skin document into a skin set, element by element.
///
/// A name refers to what was read before it. Unknown elements, attributes and names are ignored, and so is an element
/// that lacks a required attribute; only a "SubControl" that cannot be placed in the tree is an error.
class SkinReader final : public IXmlReader {
public:
    /// `sourcePrefix` goes in front of image file names; `localeId` selects the font substitutions.
    SkinReader(SkinSet& skins, String& applicationName, String sourcePrefix, std::int32_t localeId)
        : mSkins(skins), mApplicationName(applicationName), mSourcePrefix(std::move(sourcePrefix)), mLocaleId(localeId)
    {
    }

    void XMLStartElement(std::string_view name, const XmlAttributes& attributes) override;
    void XMLEndElement(std::string_view name) override;
    void XMLCharacterData(std::string_view piece) override;

    /// What was read depends on the locale given: the document has font substitutions.
    bool DependsOnLocale() const { return mMetFontLocale; }
    /// What was read depends on the application name given: a skin was named by it, or it is the name still.
    bool DependsOnApplicationName() const { return mNamedSkinByGivenName || !mMetApplicationName; }

private:
    // Parts and looks
    void StartColorizer(const XmlAttributes& attributes);
    void StartPart(const XmlAttributes& attributes);
    void StartLooks(const XmlAttributes& attributes);
    void StartLook(const XmlAttributes& attributes);
    void DefineLook(const XmlAttributes& attributes);
    void PutLookInList(const XmlAttributes& attributes);
    void StartClientPart(const XmlAttributes& attributes);
    void StartNonClientPart(const XmlAttributes& attributes);
    void StartTextProperties(const XmlAttributes& attributes);
    void StartLookLists(const XmlAttributes& attributes);
    void StartLookList(const XmlAttributes& attributes);
    RCPtr<LDockedPart> ReadDockedPart(const XmlAttributes& attributes) const;

    // The control tree
    void StartApplication(const XmlAttributes& attributes);
    void StartSkin(const XmlAttributes& attributes);
    void EndSkin();
    void StartSubControl(const XmlAttributes& attributes);
    void EndSubControl();
    void StartCreateParamList(const XmlAttributes& attributes);
    void EndCreateParamList();
    void StartCreateParam(const XmlAttributes& attributes);
    void EndCreateParam();
    void StartFontLocale(const XmlAttributes& attributes);
    void StartFontXLat(const XmlAttributes& attributes);
    LControlDescriptor* GetCurrentControl() const { return mOpenControls.empty() ? nullptr : mOpenControls.back(); }

    struct CreateParam {
        String key;
        std::string text;
    };

    SkinSet& mSkins;
    String& mApplicationName;
    const String mSourcePrefix;
    const std::int32_t mLocaleId;

    bool mIsInLooks = false; ///< There a "Look" defines a look; anywhere else it refers to one.
    RCPtr<LLookDescriptor> mLook;
    RCPtr<LookList> mLookList;

    std::vector<LControlDescriptor*> mOpenControls; ///< From the skin's root down to the current control.
    SkinFont mPendingFont;                          ///< Of the last "SubControl", for its "Skin".
    RCPtr<LStringTable> mCreateParams;
    std::optional<CreateParam> mCreateParam;
    std::optional<std::int32_t> mFontLocale;
    bool mMetFontLocale = false;
    bool mMetApplicationName = false;
    bool mNamedSkinByGivenName = false;
};

} // namespace Kio
