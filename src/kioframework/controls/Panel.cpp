/*
 * Moves focus and keys through nested panels. HandleHotKey and HandleFocusKey look among this
 * panel's own children first, then add the panel to key.passedControls and pass the key to the
 * parent. Keys also come down: a panel with a parent subscribes to that parent's NID_SIBLING_KEY
 * and offers the key to its own children.
 */
#include "kioframework/controls/Panel.h"

#include "kioframework/objectbase/Exception.h"

namespace Kio {

Result LPanel::Initialize()
{
    const Result result = LScrollView::Initialize();
    if (Succeeded(result) && GetParent())
        ThrowIfFailed(mHandlers.AddHandler(&LPanel::OnKeyFromParent, GetParent(), NID_SIBLING_KEY));
    return result;
}

void LPanel::OnKeyFromParent(const RCPtr<LNotification>& notification)
{
    // Finding no taker here must not undo what another subscriber has answered.
    LSiblingKeyParam* offer = notification->GetParameterAs<LSiblingKeyParam>();
    if (offer && offer->answer != InputResult::Handled)
        offer->answer = OnSiblingKey(*LKeyParam::Create(offer->key));
}

LControl* LPanel::FindFocusableChild(const LControl* current, bool backward) const
{
    LControl* child = LScrollView::FindFocusableChild(current, backward);
    // Null means the search has run past this panel's last child, so the focus can move on in the
    // parent instead of starting over here.
    return child && GetParent() && WrapsRound(*current, *child, backward) ? nullptr : child;
}

InputResult LPanel::HandleHotKey(LKeyParam& key)
{
    const auto self = KeepAlive();
    if (const InputResult result = OnSiblingKey(key); result != InputResult::NotHandled)
        return result;
    if (!GetParent())
        return OfferToApplicationHotKeys(key.code);
    key.passedControls.push_back(self);
    return GetParent()->HandleHotKey(key);
}

InputResult LPanel::HandleFocusKey(LKeyParam& key)
{
    const bool backward = key.code.HasShift();
    if (LControl* next = key.code.HasCtrl() ? nullptr : FindNextFocusChild(key.GetSender(), backward)) {
        next->TakeFocus(!backward);
        return InputResult::Handled;
    }
    key.passedControls.emplace_back(this);
    return GetParent() ? GetParent()->HandleFocusKey(key) : InputResult::NotHandled;
}

} // namespace Kio
