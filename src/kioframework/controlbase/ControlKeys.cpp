// LControl: the way of a key from the focus control to the global hot keys.

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/GlobalHotKeyManager.h"
#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"

#include <algorithm>
#include <numeric>

namespace Kio {

InputResult LControl::OnKey(const RCPtr<LKeyParam>& key)
{
    if (!key)
        return InputResult::Invalid;
    if (!IsInteractive())
        return InputResult::NotHandled;

    const auto self = KeepAlive();
    const RCPtr<LSiblingKeyParam> offer = LSiblingKeyParam::Create(key->code, this);
    Distribute(NID_SIBLING_KEY, offer);
    if (offer->answer == InputResult::Handled)
        return InputResult::Handled;
    if (const InputResult result = HandleKey(*key); result != InputResult::NotHandled)
        return result;

    key->passedControls.push_back(self);
    if (key->code.IsPress() && key->code.GetVirtualKey() == VirtualKey::Tab)
        return mWantsTab ? InputResult::Handled : PassFocusKeyUp(*key);
    return mParent ? mParent->HandleHotKey(*key) : OfferToGlobalHotKeys(key->code);
}

InputResult LControl::HandleHotKey(LKeyParam& key)
{
    const auto self = KeepAlive();
    const InputResult result = OnSiblingKey(key);
    return result == InputResult::NotHandled ? OfferToGlobalHotKeys(key.code) : result;
}

InputResult LControl::OfferToGlobalHotKeys(const KeyCode& key) const
{
    LRootWindow* window = GetRootWindow();
    if (window && window->GetHotKeyManager().OnHotKey(key) == S_OK)
        return InputResult::Handled;
    return OfferToApplicationHotKeys(key);
}

InputResult LControl::OfferToApplicationHotKeys(const KeyCode& key)
{
    return LFrameworkApp::Get().GetHotKeyManager().OnHotKey(key) == S_OK ? InputResult::Handled
                                                                         : InputResult::NotHandled;
}

InputResult LControl::HandleFocusKey(LKeyParam& key)
{
    const bool backward = key.code.HasShift();
    if (key.code.HasCtrl()) {
        const Modifiers modifiers = backward ? ModifierState::kShift : ModifierState::kNone;
        const RCPtr<LKeyParam> plainTab = LKeyParam::Create(KeyCode::Press(VirtualKey::Tab, modifiers), false);
        plainTab->passedControls.emplace_back(this);
        return PassFocusKeyUp(*plainTab);
    }

    const LControl* origin = key.GetSender();
    LControl* next = FindNextFocusChild(origin, backward);
    if (next && (key.isFromKeyboard || !WrapsRound(*origin, *next, backward))) {
        next->TakeFocus(!backward);
        return InputResult::Handled;
    }
    if (key.isFromKeyboard)
        return InputResult::NotHandled;
    key.passedControls.emplace_back(this);
    return PassFocusKeyUp(key);
}

bool LControl::WrapsRound(const LControl& from, const LControl& to, bool backward) const
{
    const std::int32_t distance = IndexOfChild(&to, ChildOrder::Tab) - IndexOfChild(&from, ChildOrder::Tab);
    return backward ? distance >= 0 : distance <= 0;
}

InputResult LControl::PassFocusKeyUp(LKeyParam& key)
{
    if (mParent)
        return mParent->HandleFocusKey(key);
    if (!mHostWindow)
        return InputResult::NotHandled;
    mHostWindow->MoveFocusToNextWindow(key);
    return InputResult::Handled;
}

InputResult LControl::OnSiblingKey(LKeyParam& key)
{
    const RCPtr<LNotificationClientPool> pool = FindClientPool(NID_SIBLING_KEY);
    if (!pool || pool->GetCount() == 0)
        return InputResult::NotHandled;

    std::vector<RCPtr<LNotificationReceiver>> receivers;
    ControlList controls;
    for (int i = 0; i < pool->GetCount(); ++i) {
        receivers.push_back(pool->GetClient(i));
        controls.push_back(RCPtrDynamicCast<LControl>(receivers.back()));
    }

    const auto self = KeepAlive();
    const RCPtr<LSiblingKeyParam> offer = LSiblingKeyParam::Create(key.code, key.GetSender());
    const RCPtr<LNotification> notification = LNotification::Create(NID_SIBLING_KEY, offer);
    const std::vector<std::size_t> order = SortChildren(key, controls);
    for (auto index = order.rbegin(); index != order.rend(); ++index) {
        if (offer->sender && controls[*index] == offer->sender)
            continue;
        pool->DeliverAt(self, pool->IndexOfClient(receivers[*index].Get()), notification);
        if (offer->answer == InputResult::Handled)
            return InputResult::Handled;
    }
    return InputResult::NotHandled;
}

std::vector<std::size_t> LControl::SortChildren(const LKeyParam& key, std::span<const RCPtr<LControl>> subscribers)
{
    // A subscriber that is no child has no tab position, which sorts it to the front.
    const auto position = [&](std::size_t index) { return IndexOfChild(subscribers[index].Get(), ChildOrder::Tab); };
    std::vector<std::size_t> order(subscribers.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, position);

    // From the first focusable child on, those after the sender go to the front and so are asked late.
    const std::int32_t senderPosition = IndexOfChild(key.GetSender(), ChildOrder::Tab);
    const auto firstFocusable = std::ranges::find_if(
        order, [&](std::size_t index) { return position(index) != kNotFound && !subscribers[index]->mIsNotFocusable; });
    const auto afterSender =
        std::find_if(firstFocusable, order.end(), [&](std::size_t index) { return position(index) > senderPosition; });
    std::rotate(firstFocusable, afterSender, order.end());
    return order;
}

void LControl::OnSiblingKeyNotification(const RCPtr<LNotification>& notification)
{
    LSiblingKeyParam* offer = notification->GetParameterAs<LSiblingKeyParam>();
    if (!offer || !IsInteractive())
        return;
    if (const NotificationId id = mLocalHotKeys.Find(offer->key)) {
        offer->answer = InputResult::Handled;
        SendNotificationTo(this, id, offer);
    }
}

} // namespace Kio
