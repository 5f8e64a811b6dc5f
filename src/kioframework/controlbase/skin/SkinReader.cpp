/*
 * Turns the events of a skin document into trees of control descriptors. `mOpenControls` holds the
 * path to the innermost open control: an outer "Skin" creates a root and starts the path, a
 * "SubControl" extends it, and their end tags shorten it again. A "Skin" met while a control is
 * open describes that control instead, using the font that its "SubControl" element left in
 * `mPendingFont`. Creation parameters are gathered on the side and handed to the current control
 * when their list ends.
 */
#include "kioframework/controlbase/skin/SkinReader.h"

#include "kioframework/controlbase/skin/LayoutAttributes.h"
#include "kioframework/controlbase/skin/XmlAttributes.h"
#include "kioframework/objectbase/Exception.h"

#include <algorithm>

namespace Kio {

namespace {

constexpr const wchar_t* kRootClass = L"Application";

SkinFont ReadFont(const XmlAttributes& attributes)
{
    return {.name = attributes.GetText("FontName").value_or(String()),
            .size = attributes.GetFloat("FontSize").value_or(0),
            .style = attributes.GetHexOrDecimal("FontStyle").value_or(SkinFont::kNoStyle)};
}

SkinFont ReadControlFont(const XmlAttributes& attributes)
{
    SkinFont font = ReadFont(attributes);
    font.inheritsFromParent = attributes.GetBool("FontInheritsFromParent").value_or(false);
    // A factor without a size would be a factor of 0, so the flag counts only together with
    // "FontSize".
    font.sizeIsRelative = attributes.GetBool("FontSizeIsRelative").value_or(false) && attributes.HasAll({"FontSize"});
    return font;
}

} // namespace

void SkinReader::XMLStartElement(std::string_view name, const XmlAttributes& attributes)
{
    // Built on the first call and shared by all readers. The keys view string literals, so they
    // stay valid.
    static const std::unordered_map<std::string_view, void (SkinReader::*)(const XmlAttributes&)> handlers{
        {"Application", &SkinReader::StartApplication},
        {"Colorizer", &SkinReader::StartColorizer},
        {"Part", &SkinReader::StartPart},
        {"Looks", &SkinReader::StartLooks},
        {"Look", &SkinReader::StartLook},
        {"ClientPart", &SkinReader::StartClientPart},
        {"NonClientPart", &SkinReader::StartNonClientPart},
        {"TextProperties", &SkinReader::StartTextProperties},
        {"LookLists", &SkinReader::StartLookLists},
        {"LookList", &SkinReader::StartLookList},
        {"Skin", &SkinReader::StartSkin},
        {"SubControl", &SkinReader::StartSubControl},
        {"CreateParamList", &SkinReader::StartCreateParamList},
        {"CreateParam", &SkinReader::StartCreateParam},
        {"FontLocale", &SkinReader::StartFontLocale},
        {"FontXLat", &SkinReader::StartFontXLat},
    };
    if (const auto handler = handlers.find(name); handler != handlers.end())
        (this->*handler->second)(attributes);
}

void SkinReader::XMLEndElement(std::string_view name)
{
    if (name == "SubControl")
        EndSubControl();
    else if (name == "Skin")
        EndSkin();
    else if (name == "CreateParam")
        EndCreateParam();
    else if (name == "CreateParamList")
        EndCreateParamList();
    else if (name == "Looks")
        mIsInLooks = false;
}

void SkinReader::XMLCharacterData(std::string_view piece)
{
    // Text may arrive in several pieces. It is converted only at the end tag, so a character split
    // between two pieces stays whole.
    if (mCreateParam)
        mCreateParam->text += piece;
}

void SkinReader::StartApplication(const XmlAttributes& attributes)
{
    if (std::optional<String> name = attributes.GetText("Name")) {
        // This writes to the caller's string, and roots created from here on take the new name.
        mApplicationName = std::move(*name);
        mMetApplicationName = true;
    }
}

void SkinReader::StartSkin(const XmlAttributes& attributes)
{
    const auto skin = MakeRC<LSkinDescriptor>();
    skin->name = attributes.GetText("Name").value_or(String());

    // An open control means a nested skin; otherwise this one starts a new tree.
    if (GetCurrentControl()) {
        skin->font = mPendingFont;
        skin->font.name = mSkins.TranslateFont(mPendingFont.name);
        skin->lookList = mSkins.lookLists.Find(attributes.GetText("LookList"));
    } else {
        skin->font = ReadFont(attributes);
        // Font substitutions last for one outer skin. They must be read after its start tag and
        // before the nested skins that use them.
        mSkins.fontTranslations.clear();
        // Once a root has been named before any name was read, the result depends on the given
        // name for good, even if the document supplies one later.
        mNamedSkinByGivenName = mNamedSkinByGivenName || !mMetApplicationName;
        mSkins.roots.push_back(MakeRC<LControlDescriptor>(kRootClass, mApplicationName, nullptr));
        mOpenControls.push_back(mSkins.roots.back().Get());
    }
    GetCurrentControl()->skin = skin;
}

void SkinReader::EndSkin()
{
    // With more than the root open, a nested skin has ended and its control must stay open for its
    // children.
    if (mOpenControls.size() == 1)
        mOpenControls.clear();
}

void SkinReader::StartSubControl(const XmlAttributes& attributes)
{
    LControlDescriptor* const parent = GetCurrentControl();
    // Both attributes are dereferenced untested below, so they must be present.
    if (!parent || !attributes.HasAll({"Class", "Name"}))
        ThrowRuntimeError("Bad Subcontrol Element");

    const auto control = MakeRC<LControlDescriptor>(*attributes.GetText("Class"), *attributes.GetText("Name"), parent);
    ReadLayout(attributes, parent->className == kRootClass, *control->layout);
    // Kept until the control's own "Skin" arrives. A child overwrites it, so that "Skin" has to
    // come before any child "SubControl".
    mPendingFont = ReadControlFont(attributes);
    parent->subControls.push_back(control);
    mOpenControls.push_back(control.Get());
}

void SkinReader::EndSubControl()
{
    // The root is not a "SubControl"; closing it is left to `EndSkin`.
    if (mOpenControls.size() <= 1)
        return;
    // Sorting waits until all children are in. It is stable, so orders 2, 0, 0 put the two zeros
    // first, in document order.
    std::ranges::stable_sort(GetCurrentControl()->subControls, {},
                             [](const RCPtr<LControlDescriptor>& child) { return child->layout->layoutOrder; });
    mOpenControls.pop_back();
}

void SkinReader::StartCreateParamList(const XmlAttributes&)
{
    mCreateParams = LStringTable::Create();
}

void SkinReader::EndCreateParamList()
{
    // Outside a skin there is no control to take the list, and it is not attached.
    if (LControlDescriptor* const control = GetCurrentControl())
        control->createParams = mCreateParams;
}

void SkinReader::StartCreateParam(const XmlAttributes& attributes)
{
    if (const std::optional<String> key = attributes.GetText("ID"))
        mCreateParam = CreateParam{*key, {}};
}

void SkinReader::EndCreateParam()
{
    // An empty text sets no entry at all. The reset then keeps text between elements from being
    // collected.
    if (mCreateParams && mCreateParam && !mCreateParam->text.empty())
        mCreateParams->SetString(mCreateParam->key, String(mCreateParam->text));
    mCreateParam.reset();
}

void SkinReader::StartFontLocale(const XmlAttributes& attributes)
{
    mMetFontLocale = true;
    if (const std::optional<std::int32_t> localeId = attributes.GetHexOrDecimal("LCID"))
        mFontLocale = localeId;
}

void SkinReader::StartFontXLat(const XmlAttributes& attributes)
{
    // Before any locale is read, `mFontLocale` is empty and equals no id, so substitutions are
    // skipped. A repeated name takes the later substitute.
    if (mFontLocale == mLocaleId && attributes.HasAll({"Name", "XLat"}))
        mSkins.fontTranslations[*attributes.GetText("Name")] = *attributes.GetText("XLat");
}

} // namespace Kio
