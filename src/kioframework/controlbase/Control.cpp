// LControl: creation, the tree and the end of a control's life.

#include "kioframework/controlbase/Control.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/controlbase/Look.h"
#include "kioframework/notification/NotificationCenterManager.h"
#include "kioframework/objectbase/Exception.h"

#include <algorithm>

namespace Kio {

namespace {

// Nothing means that the parameter is absent, which differs from a parameter with an empty text.
std::optional<String> FindCreateParam(const LControlDescriptor* descriptor, const String& name)
{
    String value;
    if (descriptor && descriptor->createParams && descriptor->createParams->Lookup(name, value))
        return value;
    return std::nullopt;
}

// Has three outcomes, so that callers can keep a default with value_or when the skin is silent. "
// TRUE " gives true, "yes" gives false, and a missing parameter gives nothing.
std::optional<bool> FindCreateFlag(const LControlDescriptor* descriptor, const String& name)
{
    const std::optional<String> value = FindCreateParam(descriptor, name);
    return value ? std::optional(value->Trim().EqualsIgnoreCase(L"true")) : std::nullopt;
}

} // namespace

LControl::LControl(LControl* parent, const String& name)
    : mName(name), mStringTable(LFrameworkApp::Get().GetControlFactory().FindStringTable(parent, name))
{
    // Not SetParent: a handle to a control that nothing holds yet would destroy it.
    if (parent)
        parent->mChildren.Add(this);
}

LControl::~LControl()
{
    DropMenuItemUpdater();
}

// The descriptor must not be null. The skin comes first because the later steps read their create
// parameters from it, and the children come before Initialize so that derived classes can find
// them there.
void LControl::CompleteCreation(const ConstRCPtr<LControlDescriptor>& descriptor)
{
    ApplySkin(descriptor);
    CreateSubControls(*descriptor);
    Initialize();
    OnCreateComplete();
    // Set last, because IsReadyForNotifications answers with this flag.
    mIsCreated = true;
}

Result LControl::CreateSubControls(const LControlDescriptor& descriptor)
{
    mChildren.RemoveAll();
    for (const RCPtr<LControlDescriptor>& subControl : descriptor.subControls) {
        // The new control enters mChildren through its constructor, which receives this control as
        // parent.
        if (!IsDeferredCreate(*subControl))
            LFrameworkApp::Get().GetControlFactory().CreateControl(subControl, this);
    }
    // Waits for the children, since a layout may be sized by them.
    RecalcRect();
    return S_OK;
}

Result LControl::Initialize()
{
    mNotificationCenter = LNotificationCenterManager::GetDefaultCenter();
    ApplyAttributes();
    if (mStringTable) {
        mToolTip = mStringTable->GetText(TextKey::kToolTip);
        mLocalHotKeys.LoadFromStringTable(mStringTable.Get(), HotKeyPrefix::kLocal);
    }
    // Needs the hot keys loaded above: a control without any, or without a parent, does not
    // subscribe here.
    if (mParent && !mLocalHotKeys.IsEmpty()) {
        mHandlers.AddHandler(&LControl::OnSiblingKeyNotification, mParent, NID_SIBLING_KEY);
        mHandlers.RegisterHandler(&LControl::OnSiblingKeyNotification, NID_SIBLING_KEY);
    }
    return S_OK;
}

Result LControl::ApplyAttributes()
{
    // The number is normalized, not a value within the range: the base SetValue would store 5 as
    // 1.
    if (const std::optional<String> value = GetCreateParam(CreateParam::kInitialValue))
        SetValue(value->ToDouble());
    ApplyFocusAttribute();
    mUsesParentToolTip = GetCreateFlag(CreateParam::kUseParentToolTip).value_or(mUsesParentToolTip);
    mWantsTab = GetCreateFlag(CreateParam::kWantsTab).value_or(mWantsTab);
    return S_OK;
}

void LControl::ApplyFocusAttribute()
{
    // An explicit flag outranks the tab stop. With tab stop -1 and no flag the control is barred
    // from the focus; with the flag reading "false" it is not.
    SetNotFocusable(GetCreateFlag(CreateParam::kNotFocusable).value_or(mLayout.tabStop < 0));
}

std::optional<String> LControl::GetCreateParam(const String& name) const
{
    return FindCreateParam(mDescriptor.Get(), name);
}

std::optional<bool> LControl::GetCreateFlag(const String& name) const
{
    return FindCreateFlag(mDescriptor.Get(), name);
}

bool LControl::IsDeferredCreate(const LControlDescriptor& descriptor)
{
    return FindCreateFlag(&descriptor, CreateParam::kDeferCreate).value_or(false);
}

LControl* LControl::GetRootControl()
{
    return mParent ? mParent->GetRootControl() : this;
}

LRootWindow* LControl::GetRootWindow() const
{
    // Only the top control stores the window, so moving a subtree needs no update of pointers
    // further down.
    return mParent ? mParent->GetRootWindow() : mHostWindow;
}

Result LControl::SetParent(LControl* parent)
{
    if (parent == mParent)
        return S_FALSE;

    // Leaving the old parent may drop the last reference before the new parent takes one.
    const auto self = KeepAlive();
    if (mParent)
        mParent->mChildren.Remove(this);
    else
        SetRootWindow(nullptr);
    // Choosing a descendant as parent also leaves the control detached: by now it is the root of
    // that descendant's tree, which Add refuses with E_INVALIDARG.
    return parent ? parent->mChildren.Add(this) : S_OK;
}

Result LControl::SetRootWindow(LRootWindow* window)
{
    if (mParent)
        return E_FAIL;

    // Stored before the call below, in which the whole tree looks up its window again.
    mHostWindow = window;
    OnWindowMayHaveChanged();
    if (window)
        RegisterNotificationHandlers();
    return S_OK;
}

void LControl::RegisterNotificationHandlers()
{
    // Overrides may change the list, hence the snapshot. The last child registers first.
    const ControlList children = mChildren.Snapshot();
    std::for_each(children.rbegin(), children.rend(), std::mem_fn(&LControl::RegisterNotificationHandlers));
}

// Visits the whole subtree because each control has an idle subscription of its own. The loop runs
// over the live list, so nothing called here may add or remove children.
void LControl::OnWindowMayHaveChanged()
{
    UpdateIdleSubscription();
    for (const RCPtr<LControl>& child : mChildren)
        child->OnWindowMayHaveChanged();
}

std::int32_t LControl::IndexOfChild(const LControl* child, ChildOrder order) const
{
    return mChildren.IndexOf(child, order);
}

void LControl::GetDescendants(ControlList& descendants) const
{
    for (const RCPtr<LControl>& child : mChildren) {
        descendants.push_back(child);
        child->GetDescendants(descendants);
    }
}

// Starts with this control, because the subtree being counted hangs beneath it. A negative count
// takes a subtree out again.
void LControl::AddUnclippedDescendants(std::int32_t count)
{
    for (LControl* control = this; control; control = control->mParent)
        control->mUnclippedDescendantCount += count;
}

void LControl::MarkOrderStaleInParent()
{
    if (mParent)
        mParent->mChildren.MarkOrdersStale();
}

Result LControl::RemoveChild(LControl* child)
{
    if (!child || child->mParent != this)
        return E_INVALIDARG;

    const auto self = KeepAlive();
    // Hiding can run handlers that let go of the child, which is still examined afterwards.
    const RCPtr<LControl> removed = child;
    child->ReleaseCaptureInSubtree();
    child->SetVisible(false);

    // Hiding may have reached a handler that removed the child as well.
    ControlList& pending = mIdle.pendingRemovals;
    if (child->mParent != this || std::ranges::count(pending, removed) > 0)
        return S_OK;
    pending.push_back(removed);
    // One idle request serves the whole queue: three removals in a row make one request, which
    // ClosePendingChildren gives back when it takes out the last entry.
    if (pending.size() == 1)
        RequestIdle();
    return S_OK;
}

void LControl::ClosePendingChildren()
{
    const auto self = KeepAlive();
    ControlList& pending = mIdle.pendingRemovals;

    // Closing may remove further children, which wait for the next call, or may come back here.
    for (std::size_t count = pending.size(); count > 0 && !pending.empty(); --count) {
        const RCPtr<LControl> child = std::move(pending.front());
        // Taken out before Close, so that a nested call cannot close the same child again.
        pending.erase(pending.begin());
        if (pending.empty())
            ReleaseIdle();
        child->Close();
    }
}

Result LControl::Close()
{
    const auto self = KeepAlive();
    ReleaseCaptureInSubtree();
    SetVisible(false);
    SetClipToParent(true);
    WithdrawFromInput();

    ClosePendingChildren();
    StopAutoScrolling();
    // Comes after ClosePendingChildren, which may still release the request it holds for its
    // queue. This then drops whatever other requests remain.
    mIdle.requestCount = 0;
    UpdateIdleSubscription();
    // Detaching comes last, as the steps above still need the way to the window. A top control has
    // no parent to leave and gives up its window instead.
    return mParent ? SetParent(nullptr) : SetRootWindow(nullptr);
}

// Once detached, a subtree could no longer tell its window that it has given up the capture and the focus.
void LControl::WithdrawFromInput()
{
    ReleaseCaptureInSubtree();
    if (HasOrContainsFocus())
        GetRootControl()->OnFocusLost();
}

void LControl::ReleaseCaptureInSubtree()
{
    if (HasCapture())
        OnInputReset();
    // Resetting input may reach handlers that change the children, so the loop uses a snapshot.
    for (const RCPtr<LControl>& child : mChildren.Snapshot())
        child->ReleaseCaptureInSubtree();
}

Result LControl::Detach()
{
    // Also lets go of the controls referenced here, namely scroll requesters and children waiting
    // to be closed. Those children are then merely removed below, without Close.
    mIdle = {};
    mDrag.dropTarget.Reset();
    UnsubscribeAll();
    UnregisterAll();
    DropMenuItemUpdater();
    mChildren.RemoveAll();
    return LNotificationClient::Detach();
}

RCPtr<LControl> LControl::GetEditTarget()
{
    if (CanPerformEdit())
        return this;
    return mParent ? mParent->GetEditTarget() : nullptr;
}

Result LControl::PerformEdit(EditKind /*edit*/)
{
    // A class whose CanPerformEdit can answer true must override this, because GetEditTarget then
    // offers it as the target.
    ThrowLogicError("LControl::PerformEdit must be overridden");
}

} // namespace Kio
