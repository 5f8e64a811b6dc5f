// LControl: what comes from the skin, that is layout, looks, font and text.

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/Look.h"
#include "kioframework/controlbase/ScopedFlag.h"

#include <algorithm>

namespace Kio {

namespace {

bool IsSizedByText(const AxisLayout& axis)
{
    return axis.minimum.reference == LimitReference::Self && axis.overflow != TextOverflowType::Clip;
}

bool HasSubControl(const LControlDescriptor& descriptor, const String& name)
{
    return std::ranges::any_of(descriptor.subControls, [&](const auto& sub) { return sub->name == name; });
}

} // namespace

Result LControl::ApplySkin(const ConstRCPtr<LControlDescriptor>& descriptor)
{
    if (!descriptor)
        return E_INVALIDARG;

    const auto self = KeepAlive();
    if (mIsCreated)
        PrepareForNewSkin(*descriptor);
    mDescriptor = descriptor;
    AdoptLayout(*descriptor->layout);

    const LSkinDescriptor& skin = descriptor->GetSkin();
    CreateLooks(skin);
    mFont.inheritsFromParent = skin.font.inheritsFromParent;
    SetFont(skin.font.name, skin.font.size, skin.font.style, skin.font.sizeIsRelative);
    if (!mIsCreated && mStringTable)
        ApplyText(mStringTable->GetText(TextKey::kLabel), false);

    ControlList formerChildren = mChildren.Snapshot();
    mChildren.RemoveAll();
    InvalidateWhole();
    StoreRect({});
    RecalcRect();

    if (mIsCreated) {
        ReskinChildren(std::move(formerChildren));
        OnCreateComplete();
        if (mHostWindow)
            FillClientArea();
    } else {
        SetLookIndex(LookIndex::kNormal);
        mInput.announced = GetConditions();
    }
    return S_OK;
}

void LControl::PrepareForNewSkin(const LControlDescriptor& descriptor)
{
    InvalidateWithFloating();
    ClosePendingChildren();
    for (const RCPtr<LControl>& child : mChildren.Snapshot()) {
        if (!HasSubControl(descriptor, child->GetName()))
            child->WithdrawFromInput();
    }
}

void LControl::AdoptLayout(const Layout& layout)
{
    const Layout former = std::exchange(mLayout, layout);
    MarkOrderStaleInParent();
    if (mParent)
        mParent->AddUnclippedDescendants(former.clipToParent - mLayout.clipToParent);
    if (mHostWindow)
        mLayout.visible = true;
    if (!mIsCreated)
        return;

    // A control in use stays enabled or disabled, and is shown or hidden with all that this entails.
    mLayout.enabled = former.enabled;
    const bool visible = std::exchange(mLayout.visible, former.visible);
    if (mHostWindow)
        KeepWindowInPlace();
    SetVisible(visible);
    ApplyFocusAttribute();
}

// The skin's placement of a top control is meant for a window that is yet to open.
void LControl::KeepWindowInPlace()
{
    const LPoint size = GetSize();
    const LIntRect windowRect = LIntRect::FromOriginAndSize(mHostWindow->GetClientRect().Origin(), size.Round());
    for (const Axis axis : kAxes)
        StoreAxisLayout(axis, {}, {.absolute = size.Axis(axis)});
    if (AcceptsWindowRect(windowRect))
        mHostWindow->SetClientRect(windowRect);
    RecalcRect();
}

// The weights stay, so that a control keeps the state it shows.
void LControl::CreateLooks(const LSkinDescriptor& skin)
{
    const std::vector<LookSlot> former = std::exchange(mLooks, {});
    const bool wrap = mLayout.x.overflow == TextOverflowType::Wrap;
    for (const RCPtr<LLookDescriptor>& look : skin.GetLooks())
        AddLook(look ? LLook::Create(look, wrap) : nullptr);
    for (std::size_t i = 0; i < std::min(former.size(), mLooks.size()); ++i)
        mLooks[i].weight = former[i].weight;
}

void LControl::ReskinChildren(ControlList formerChildren)
{
    {
        const ScopedFlag arranging(mIsArrangingChildren);
        for (const RCPtr<LControlDescriptor>& descriptor : mDescriptor->subControls) {
            RCPtr<LControl> child;
            const auto found = std::ranges::find(formerChildren, descriptor->name, &LControl::GetName);
            if (found != formerChildren.end()) {
                child = *found;
                formerChildren.erase(found);
            }
            AddSubControl(child, descriptor);
        }
        for (const RCPtr<LControl>& child : formerChildren)
            AddSubControl(child, nullptr);
    }
    if (!mChildren.IsEmpty())
        RecalcRect();
    UpdateConditions();
}

Result LControl::AddSubControl(const RCPtr<LControl>& child, const ConstRCPtr<LControlDescriptor>& descriptor)
{
    if (!child || !descriptor)
        return E_FAIL;
    const Result result = child->SetParent(this);
    if (Succeeded(result))
        child->ApplySkin(descriptor);
    return result;
}

Result LControl::SetText(const String& text)
{
    return ApplyText(text, true) ? S_OK : S_FALSE;
}

bool LControl::ApplyText(const String& text, bool recalc)
{
    if (text == mText)
        return false;

    mText = text;
    if (IWindowOSServices* services = mHostWindow ? mHostWindow->GetWindowServices() : nullptr)
        services->SetTitle(mText);
    for (const LookSlot& slot : mLooks) {
        if (slot.look)
            slot.look->SetText(mText);
    }
    if (recalc && (IsSizedByText(mLayout.x) || IsSizedByText(mLayout.y)))
        RecalcRect();
    InvalidateWhole();
    return true;
}

bool LControl::IsTextClipped() const
{
    const LLook* look = GetLook();
    if (!look || mText.IsEmpty())
        return false;
    const LFontText* text = look->GetFontText();
    if (!text)
        return true;
    const LPointF size = GetSize().ToFloat();
    return text->MeasureLines().x > RoundToInt(look->GetDescriptor().GetTextRect(size.x, size.y).width);
}

Result LControl::SetFont(const String& name, float size, std::int32_t style, bool sizeIsRelative)
{
    const ConstRCPtr<LFont> base =
        mFont.inheritsFromParent && mParent ? mParent->mFont.font : LFrameworkApp::Get().GetDefaultFont();
    if (!base)
        return E_FAIL;

    const FontRequest request{name, size, style, sizeIsRelative};
    const String face = name.IsEmpty() ? base->GetFaceName() : name;
    const float points = size <= 0 ? base->GetSize() : sizeIsRelative ? base->GetSize() * size : size;
    const Result result = ApplyFont(LFont::Get(face, points, style == SkinFont::kNoStyle ? base->GetStyle() : style));
    if (Failed(result))
        return E_FAIL;
    mFont.request = request;
    return result;
}

Result LControl::ApplyFont(const ConstRCPtr<LFont>& font)
{
    if (!font)
        return E_INVALIDARG;
    for (const LookSlot& slot : mLooks) {
        if (slot.look)
            slot.look->SetFont(font);
    }
    if (font == mFont.font)
        return S_FALSE;

    const auto self = KeepAlive();
    mFont.font = font;
    mFont.request.reset();
    OnFontChanged();
    for (const RCPtr<LControl>& child : mChildren.Snapshot())
        child->ResolveFont();
    RecalcRect();
    InvalidateWhole();
    return S_OK;
}

void LControl::ResolveFont()
{
    if (const std::optional<FontRequest> request = mFont.request; request && mFont.inheritsFromParent)
        SetFont(request->name, request->size, request->style, request->sizeIsRelative);
}

} // namespace Kio
