#pragma once

#include "kioframework/controlbase/ChildControlList.h"
#include "kioframework/controlbase/ControlNotifications.h"
#include "kioframework/controlbase/ControlParams.h"
#include "kioframework/controlbase/HotKeyMap.h"
#include "kioframework/controlbase/Popups.h"
#include "kioframework/controlbase/UITarget.h"
#include "kioframework/controlbase/skin/ControlDescriptor.h"
#include "kioframework/notification/NotificationHandler.h"
#include "kioframework/objectbase/TaggableObject.h"
#include "kioframework/renderer/ResizeType.h"
#include "kioframework/system/EditKind.h"
#include "platform/window/Cursor.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Kio {

class LBitmap;
class LFont;
class LLook;
class LMenuDescriptor;
class LNotificationCenter;
class LRenderer;
class LRootWindow;
class LVisualPart;
class RectRegion;
struct LMenuItemState;

/// The outcome of a hit test: a control, or null, and the point in its coordinates.
struct ControlHit {
    RCPtr<LControl> control;
    LIntPoint point;
};

/// What a layout is measured against when there is no parent.
struct TopLayoutReferences {
    LRect screen;       ///< For `Parent` references.
    LPoint clientSize;  ///< For `Client` references.
    LPoint namedOrigin; ///< Where every `Named` reference lies; it has no size.
};

/// The base of everything in a window: a named node of a tree that is laid out and drawn as its skin says, carries a
/// value, takes pointer and key input, and tells its subscribers about all of it (see ControlNotifications.h).
/// For the UI thread only.
///
/// **Creation.** The factory makes a control with CreateControlOf: constructor, `ApplySkin`, `CreateSubControls`,
/// `Initialize` (which calls `ApplyAttributes`) and `OnCreateComplete`. Only then does it receive notifications. A
/// derived class finds its parts and subscribes to them in `Initialize`, through a handler table of its own:
///
///     LNotificationHandler<LSpinner> mHandlers{*this};
///     ...
///     mUp = FindChild<LButton>(L"buttonUp");
///     mHandlers.AddHandler(&LSpinner::OnUp, mUp, NID_LEFT_CLICK);
///
/// **Ownership.** A parent owns its children and a root window its top control; the links upwards are plain pointers
/// and become null on detaching. Any notification may reach a handler that closes the sender, so code that goes on
/// after sending one holds `KeepAlive()`.
///
/// **Coordinates.** A control's *own* coordinates start at its top left corner. Its children are placed in its
/// *content* coordinates, which start at the client part of its current look and are shifted by its scroll offset.
/// A control whose layout does not clip it to its parent *floats*: it is drawn and hit above the rest of the window.
///
/// **Looks.** A control shows those of its looks that have a weight, and its children only with them. It is hit only
/// where such a look is opaque.
class LControl : public virtual LNotificationClient,
                 public virtual LNotificationDistributor,
                 public virtual LTaggableObject,
                 public virtual UITarget {
public:
    using ChildControlList = Kio::ChildControlList;

    static constexpr std::int32_t kLowestZOrder = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kDefaultInputMode = 1;
    static constexpr std::int32_t kNoTextInputMode = 0;

    /// Stays detached when the parent has a child of that name already.
    LControl(LControl* parent, const String& name);
    ~LControl() override;

    // ---- Creation and skin ----

    /// Runs the creation steps that follow the constructor, whatever they answer.
    void CompleteCreation(const ConstRCPtr<LControlDescriptor>& descriptor);
    bool IsCreated() const { return mIsCreated; }

    /// Takes layout, looks, font and label from the descriptor. A created control keeps its state and hands each of
    /// its children the descriptor of the same name, through `AddSubControl`; `OnCreateComplete` then runs again.
    virtual Result ApplySkin(const ConstRCPtr<LControlDescriptor>& descriptor);

    /// Null until the first skin has been applied.
    const ConstRCPtr<LControlDescriptor>& GetDescriptor() const { return mDescriptor; }

    /// A create parameter of the skin, if it is there. A flag is true when it reads "true" in any case.
    std::optional<String> GetCreateParam(const String& name) const;
    std::optional<bool> GetCreateFlag(const String& name) const;
    static bool IsDeferredCreate(const LControlDescriptor& descriptor);

    /// The control's own texts; null when it has none.
    virtual RCPtr<LStringTable> GetStringTable() const { return mStringTable; }

    /// The default center, from `Initialize` on.
    LNotificationCenter* GetNotificationCenter() const { return mNotificationCenter.Get(); }

    /// Hides the control, ends its input and its idle requests, and detaches it, all at once. From inside a handler
    /// of the control, use its parent's `RemoveChild`.
    virtual Result Close();

    /// Ends all subscriptions, in both directions, and lets go of the children.
    Result Detach() override;

    // ---- Tree ----

    const String& GetName() const { return mName; }
    LControl* GetParent() const { return mParent; }
    LControl* GetRootControl();

    /// The window that shows this control's tree, or null.
    LRootWindow* GetRootWindow() const;

    /// Null detaches. S_FALSE for the present parent; E_FAIL, leaving the control detached, when the name is taken.
    Result SetParent(LControl* parent);

    /// For a top control only, else E_FAIL. The window must close the control before it goes away itself.
    Result SetRootWindow(LRootWindow* window);

    /// Called on a whole tree when it gets its window, possibly twice. The base passes the call on to the children.
    virtual void RegisterNotificationHandlers();

    ChildControlList& GetChildren() { return mChildren; }
    const ChildControlList& GetChildren() const { return mChildren; }
    std::int32_t IndexOfChild(const LControl* child, ChildOrder order = ChildOrder::Insertion) const;

    /// The direct child of that name; null when there is none or it is no T.
    template <class T = LControl>
    T* FindChild(const String& name) const
    {
        return dynamic_cast<T*>(mChildren.Find(name));
    }

    /// Appends each child, followed by its own descendants.
    void GetDescendants(ControlList& descendants) const;

    /// Hides the child now and closes it in the next idle step. E_INVALIDARG for a control that is no child.
    Result RemoveChild(LControl* child);

    /// Closes the removed children now, which frees their names.
    void ClosePendingChildren();

    // ---- Geometry ----

    /// In the parent's content coordinates.
    const LRect& GetRect() const { return mRect; }
    LPoint GetPosition() const { return mRect.Origin(); }
    LPoint GetSize() const { return mRect.Size(); }
    double GetWidth() const { return mRect.width; }
    double GetHeight() const { return mRect.height; }

    /// The whole control in its own coordinates.
    LRect GetLocalRect() const { return {0, 0, mRect.width, mRect.height}; }

    /// The client part of a look in own coordinates. An empty slot has that of the current look; without any look,
    /// it is the whole control.
    LRect GetClientRect(std::int32_t lookIndex = LookIndex::kCurrent) const;

    /// The room for the content: here the size of the client part, at (0, 0).
    virtual LRect GetClientArea() const;

    /// The part of the content that shows, in content coordinates.
    virtual LRect GetVisibleClientRect() const;

    /// The whole parent, or the window's client area, in own coordinates.
    LRect GetVisibleRectInParent() const;

    /// The control's top left corner in the parent's own coordinates, and in those of the window.
    LPoint ToParentCoordinates() const;
    LPoint GetAbsolutePosition() const;

    /// What turns window coordinates into own coordinates when added.
    LPoint GetRootOffset() const { return -GetAbsolutePosition(); }

    /// Converts a point from the own coordinates of `source` into those of this control.
    [[nodiscard]] LPoint MapPointBetween(const LControl& source, const LPoint& point) const;

    /// Where the pointer is, in own coordinates; nothing without a window.
    std::optional<LIntPoint> GetPointerPosition() const;

    /// Widens `bounds` to include this control, unless it is docked.
    void AddToChildBounds(LIntRect& bounds) const;

    const LPoint& GetScrollOffset() const { return mScrollOffset; }

    /// Rounds to whole pixels; a change sends NID_SCROLL_OFFSET_CHANGE.
    virtual const LPoint& SetScrollOffset(const LPoint& offset);

    /// The scroll offsets that make sense; here all that are not negative.
    virtual LRect GetScrollLimits() const { return {0, 0, kUnlimitedExtent, kUnlimitedExtent}; }

    // ---- Layout ----

    /// The control's private copy of its skin's layout. To move a control, change a copy of an axis and set it.
    const Layout& GetLayout() const { return mLayout; }
    bool IsDocked(Axis axis) const { return mLayout.GetAxis(axis).position.docked; }
    std::int32_t GetDockedAxisCount() const { return IsDocked(Axis::X) + IsDocked(Axis::Y); }
    bool IsFullyDocked() const { return IsDocked(Axis::X) && IsDocked(Axis::Y); }

    /// Each of these lays the control out again; S_FALSE when a hook changed the values once more meanwhile.
    Result SetAxisLayout(Axis axis, const PositionSpec& position, const SizeSpec& size);
    Result SetAxisSizeLimits(Axis axis, const LimitSpec& minimum, const LimitSpec& maximum);
    Result SetPlacement(const PositionSpec& xPosition, const SizeSpec& xSize, const PositionSpec& yPosition,
                        const SizeSpec& ySize);

    /// Makes the control cover the client area of its parent or window, within its size limits.
    Result FillClientArea();

    /// Returns the flag as it then stands.
    virtual bool SetClipToParent(bool clip);

    /// With `inherited`, also when an ancestor floats.
    bool IsUnclipped(bool inherited) const;
    std::int32_t GetUnclippedDescendantCount() const { return mUnclippedDescendantCount; }

    /// The highest Z order among the control and its ancestors that float, else kLowestZOrder.
    std::int32_t GetEffectiveZOrder() const;

    /// Solves the layout and sets the rectangle. E_FAIL without a skin or anything to measure against.
    Result RecalcRect();

    /// Stores a solved rectangle, and lets children, later siblings and the parent (or the window) follow. S_FALSE
    /// for the present one. It lasts only until the next recalculation: to move a control, set its layout.
    Result SetRect(const LRect& rect);

    /// The smallest size that the layout allows.
    virtual LPoint GetSelfSize();

    /// The fixed maximum size, with 0 on an axis that has none.
    virtual LPoint GetMaxSelfSize() const;

    /// The rectangle that a layout asks for, before its size limits.
    static LRect SolveLayout(const Layout& layout, const LControl& parent);
    static LRect SolveLayout(const Layout& layout, const TopLayoutReferences& references);

    /// Grows `rect` to this control's minimum size and to its text. S_FALSE when that changed it; E_FAIL when the
    /// anchor does not allow it.
    Result SolveLayoutPart3(LRect& rect);

    /// Shrinks `rect` to this control's maximum size, which comes last. S_FALSE when that changed it.
    Result SolveLayoutPart2(LRect& rect) const;

    Result OnLayoutChanged(const LIntPoint& newSize) override;

    // ---- Hit testing: points are in own coordinates ----

    virtual bool ContainsPoint(const LIntPoint& point) const;
    virtual bool IsTransparentAt(const LIntPoint& point) const;

    /// As 0xAARRGGBB.
    virtual std::uint32_t GetLookColorAt(const LIntPoint& point, std::int32_t lookIndex) const;

    /// The topmost control of this subtree at the point. `reach` says whether the point lies in all ancestors;
    /// `bestZ`, at first kLowestZOrder, is the effective Z order that a floating control has to beat.
    virtual ControlHit HitTest(const LIntPoint& point, bool reach, std::int32_t& bestZ);

    // ---- Looks ----

    std::int32_t GetLookCount() const { return static_cast<std::int32_t>(mLooks.size()); }

    bool HasLookAt(std::int32_t index) const { return index >= 0 && index < GetLookCount() && mLooks[index].look; }

    /// Null for an empty slot. An index outside the list gives the first weighted look, else the first look.
    LLook* GetLook(std::int32_t index = LookIndex::kCurrent) const;

    /// -1 when no look has a weight.
    std::int32_t GetFirstWeightedLookIndex() const;

    /// Shows that look alone.
    virtual Result SetLookIndex(std::int32_t index);

    /// A weight outside 0..1 is ignored; `exclusive` clears all others. E_INVALIDARG for an index outside the list.
    Result SetLookWeight(std::int32_t index, float weight, bool exclusive);

    /// Appends a look, or an empty slot.
    virtual void AddLook(const RCPtr<LLook>& look);

    /// Lays a bitmap over a look's client part, or in its place; null takes it off. E_FAIL without the look.
    Result SetLookImage(const ConstRCPtr<LBitmap>& bitmap, ResizeType resizeType, std::int32_t index,
                        bool hideClientPart);

    /// Replace a look's client part, or the part that colours its text. E_FAIL without the look, E_INVALIDARG
    /// without a part.
    Result SetLookClientPart(const ConstRCPtr<LVisualPart>& part, std::int32_t index);
    Result SetLookTextPart(const ConstRCPtr<LVisualPart>& part, std::int32_t index);

    /// A look with a region is drawn only there. All of these answer E_INVALIDARG without the look.
    Result SetLookRegion(std::int32_t index, const RectRegion& region);
    Result ClearLookRegion(std::int32_t index);
    void ClearLookRegions();

    /// Limits the target look to what the region of the source look leaves free.
    Result UpdateLookRegion(std::int32_t target, std::int32_t source);

    // ---- Text and font ----

    const String& GetText() const { return mText; }

    /// S_FALSE for the present text. The text of a top control is its window's title.
    virtual Result SetText(const String& text);

    /// True when the text changed. With `recalc`, a control that is sized by its text is laid out again.
    bool ApplyText(const String& text, bool recalc);

    /// Whether the text is wider than the room that the current look gives it.
    bool IsTextClipped() const;

    const ConstRCPtr<LFont>& GetFontDescriptor() const { return mFont.font; }

    /// An empty name, a size of 0 and SkinFont::kNoStyle take the value of the base font: the parent's if the skin
    /// says so, else the application's. A relative size is a factor. S_FALSE for the present font.
    Result SetFont(const String& name, float size, std::int32_t style, bool sizeIsRelative);

    /// S_FALSE for the present font, E_INVALIDARG for null.
    Result ApplyFont(const ConstRCPtr<LFont>& font);

    // ---- Drawing: the dirty region is in window coordinates ----

    /// Draws the control and its descendants, except those that float. The renderer's origin is that of the parent's
    /// content, or of the window for a top control.
    virtual void Draw(LRenderer& renderer, const RectRegion& dirty);

    /// Draws a floating control where it lies in the window, clipped by no ancestor.
    void DrawFloating(LRenderer& renderer, const RectRegion& dirty);

    /// Appends, in paint order, the floating descendants that `Draw` leaves out. Those that float within them are
    /// theirs to report.
    void CollectUnclippedDescendants(ControlList& floating) const;

    /// Has a rectangle in own coordinates repainted; with `clip`, only as far as the ancestors show it.
    /// S_FALSE when nothing of it shows.
    virtual Result InvalidateInParent(const LRect& rect, bool clip);

    /// Where children report their areas: `clip` also cuts to this control. Does nothing while the control scrolls.
    virtual Result Invalidate(const LRect& rect, bool clip);

    Result InvalidateWhole();
    Result InvalidateClientRect(const LRect& rect);

    /// Has everything in this subtree that floats repainted.
    void InvalidateFloating();

    // ---- Value ----

    /// Normalized, that is within 0..1.
    double GetValue() const { return mValue.normalized; }

    /// Clamps to 0..1, ignores NaN and returns the stored value. A change sends NID_VALUE_CHANGE.
    virtual double SetValue(double normalized);

    /// Keeps the normalized value and sends nothing. E_INVALIDARG for an exponential range that is not positive.
    virtual Result SetRange(double minimum, double maximum, Taper taper);

    /// The range is 0..0 at first, and may be reversed.
    double GetMinimum() const { return mValue.minimum; }
    double GetMaximum() const { return mValue.maximum; }

    double NormalizedToValue(double normalized) const;

    /// Clamps to the range; 0 for an empty one.
    double ValueToNormalized(double value) const;

    // ---- Conditions ----

    Conditions GetConditions() const;

    /// Whether any of the given conditions holds.
    bool HasCondition(Conditions conditions) const { return (GetConditions() & conditions) != 0; }

    bool HasFocus() const { return HasInputFlag(Condition::kHasFocus); }
    bool ContainsFocus() const { return HasInputFlag(Condition::kContainsFocus); }
    bool HasOrContainsFocus() const { return HasInputFlag(Condition::kAnyFocus); }
    bool HasCapture() const { return HasInputFlag(Condition::kCapture); }
    bool IsPointerInside() const { return HasInputFlag(Condition::kPointerInside); }

    /// Not hidden and not empty; with `inherited`, the same goes for every ancestor.
    bool IsVisible(bool inherited) const;
    bool IsEnabled(bool inherited) const;

    /// Returns `IsVisible(true)`.
    virtual bool SetVisible(bool visible);
    virtual void SetEnabled(bool enabled);

    /// Holds the hover condition whether or not the pointer is inside.
    void SetForcedHover(bool forced);

    /// Announces whatever conditions have changed since the last call.
    void UpdateConditions();

    // ---- Pointer ----

    InputResult OnMouseEnter() override;
    InputResult OnMouseMove(const RCPtr<LPointWithModifiersParam>& move) override;
    InputResult OnMouseDown(const RCPtr<LMouseButtonParam>& press) override;
    InputResult OnMouseUp(const RCPtr<LMouseButtonParam>& release) override;
    InputResult OnMouseLeave() override;
    InputResult OnDragStart(MouseButton button, const LIntPoint& point) override;
    InputResult OnInputReset() override;

    /// The wheel goes up the ancestors, or from a floating control to what lies beneath, until it is handled.
    InputResult OnMouseWheel(const RCPtr<LMouseWheelParam>& wheel) override;
    InputResult OnMouseHWheel(const RCPtr<LMouseWheelParam>& wheel) override;

    /// A button was released over the control on which it was pressed. Each button's operation calls its double-click
    /// hook and sends its notification; the right one then shows the context menu.
    virtual InputResult OnClick(const RCPtr<LMouseButtonParam>& click);
    virtual InputResult OnLeftClick(const RCPtr<LMouseButtonParam>& click);
    virtual InputResult OnMiddleClick(const RCPtr<LMouseButtonParam>& click);
    virtual InputResult OnRightClick(const RCPtr<LMouseButtonParam>& click);

    /// The shape of the pointer over this control; `None` leaves it alone.
    void SetCursor(Platform::Cursor cursor);

    /// Where the running press began, in the parent's content coordinates.
    const LPoint& GetPressPoint() const { return mInput.pressPoint; }

    /// Null once the capture has ended.
    const RCPtr<LMouseButtonParam>& GetLastLeftPress() const { return mInput.lastLeftPress; }

    /// A number that the control keeps for its owner. E_INVALIDARG when negative.
    Result SetInputMode(std::int32_t mode);
    std::int32_t GetInputMode() const { return mInput.mode; }

    // ---- Dragging ----

    virtual Result SetDragMode(DragMode mode, DragEdges edges);

    /// How far the running drag has moved the control or its edge.
    const LPoint& GetDragMovement() const { return mDrag.movement; }

    /// Makes the running drag count from where it is now.
    virtual void DragStep();

    /// The control that would take `dragged` at a point of the window: this one, an ancestor, or what lies beneath a
    /// floating one. Null when none accepts it.
    virtual RCPtr<LControl> FindDropTarget(LControl& dragged, const LPoint& windowPoint);

    /// Scrolls at `speed` pixels a second between the two offsets. The requester, if any, is a dragged control that
    /// has to follow the content.
    Result BeginAutoScroll(Axis axis, double speed, double highEdge, double lowEdge, LControl* requester);

    /// S_FALSE when the axis was not scrolling.
    Result EndAutoScroll(Axis axis);

    // ---- Focus ----

    /// Gives the focus to this control or, if it `CanReceiveFocus`, to its first or last child that takes it. A
    /// control that can do neither leaves it to the top control, or answers S_FALSE when the tree has no focus.
    /// E_FAIL when the present holder refuses or nothing takes it.
    virtual Result TakeFocus(bool forward);

    /// Bars the control and its subtree, down to any focus boundary, from the focus. The tab stop's sign follows.
    virtual void SetNotFocusable(bool notFocusable);

    /// With `inherited`, also when an ancestor up to the nearest focus boundary is.
    bool IsNotFocusable(bool inherited) const;

    /// A boundary stays focusable under an ancestor that is not.
    void SetFocusBoundary(bool isBoundary) { mIsFocusBoundary = isBoundary; }

    /// Whether the focus can land on the control itself, and whether on a descendant. Never both.
    bool IsFocusTarget() const;
    virtual bool CanReceiveFocus() const;

    /// The next visible and enabled child in tab order, wrapping round; it may still refuse the focus.
    virtual LControl* FindFocusableChild(const LControl* current, bool backward) const;
    LControl* FirstFocusableChild() const;
    LControl* LastFocusableChild() const;

    /// The child that has or contains the focus.
    LControl* GetFocusedChild() const;

    bool CanReleaseFocus() override { return true; }
    bool OnFocusLost() override;

    // ---- Keys ----

    /// Offers the key to the subscribers of NID_SIBLING_KEY, then to `HandleKey`, then to the parent: Tab to its
    /// `HandleFocusKey`, any other key to its `HandleHotKey`.
    InputResult OnKey(const RCPtr<LKeyParam>& key) override;

    /// A key that a child left: tries `OnSiblingKey`, then the hot keys of the window and of the application.
    virtual InputResult HandleHotKey(LKeyParam& key);

    /// A Tab that a child left: moves the focus round the children. With Ctrl it moves on to the next sibling.
    virtual InputResult HandleFocusKey(LKeyParam& key);

    /// Offers a key to one subscriber of NID_SIBLING_KEY after the other, going backwards from the child it came from.
    virtual InputResult OnSiblingKey(LKeyParam& key);

    /// The "LHK" keys of the control's string table, which work while the focus is on it or on a sibling. Such a key
    /// sends its notification to the control itself, without a sender.
    bool HasLocalHotKey(NotificationId id) const { return mLocalHotKeys.Contains(id); }
    KeyCode GetLocalHotKey(NotificationId id) const { return mLocalHotKeys.Lookup(id); }

    // ---- Edit commands ----

    virtual bool CanPerformEdit() const { return false; }

    /// The nearest control, from this one up, that can perform edits.
    virtual RCPtr<LControl> GetEditTarget();
    virtual bool IsEditEnabled(EditKind /*edit*/) { return false; }

    /// Throws a logic error unless overridden.
    virtual Result PerformEdit(EditKind edit);

    // ---- Tooltip and menus ----

    virtual String GetToolTip() const { return mToolTip; }
    bool UsesParentToolTip() const { return mUsesParentToolTip; }
    void SetUsesParentToolTip(bool uses) { mUsesParentToolTip = uses; }

    /// Starts or hides the tooltip, which is a child made from the skin's descriptor "toolTip".
    virtual Result SetToolTip(bool show);

    virtual RCPtr<IMenuDescriptor> GetContextMenu() const { return mContextMenu; }

    /// Choosing an item whose notification has a global hot key will act like that key.
    Result SetContextMenuDescriptor(const RCPtr<IMenuDescriptor>& menu);

    /// Opens the menu at the pointer, as a child made from the skin's descriptor "contextMenu".
    Result ShowContextMenu(const RCPtr<IMenuDescriptor>& menu);

    /// The entries of each menu in the control's string table, their keys less "CONTEXT_MENU<number>.". The menus are
    /// ordered by that prefix as text; a menu without a number hides all others.
    std::vector<LStringTable::Entries> GetStringTableMenus() const;

    /// Lets a menu ask this control's `QueryCommandState`.
    const RCPtr<LMenuItemUpdater>& GetMenuItemUpdater();

    /// Asked for every item of a menu that is about to show. An override may change `state` and answers S_OK.
    virtual Result QueryCommandState(const LMenuDescriptor& menu, std::int32_t index, NotificationId id,
                                     LMenuItemState& state);

    // ---- Idle time ----

    /// `OnIdle` runs in every idle step of the window while there are more requests than releases.
    Result RequestIdle();
    Result ReleaseIdle();
    std::int32_t GetIdleRequestCount() const { return mIdle.requestCount; }

protected:
    [[nodiscard]] RCPtr<LControl> KeepAlive() { return this; }
    bool IsReadyForNotifications() const override { return mIsCreated; }

    // ---- Hooks: creation ----

    /// Replaces the children by those of the descriptor, except the ones marked "DEFER_CREATE".
    virtual Result CreateSubControls(const LControlDescriptor& descriptor);

    /// Applies the attributes and reads the tooltip and the local hot keys. The children exist by now.
    virtual Result Initialize();

    /// Reads the create parameters.
    virtual Result ApplyAttributes();
    virtual Result OnCreateComplete() { return S_OK; }

    /// During a change of skin, attaches a former child again and gives it its new descriptor. The child is null for
    /// a descriptor that is new, the descriptor for a child that the skin lacks; the base then answers E_FAIL, and a
    /// child that stays detached is let go.
    virtual Result AddSubControl(const RCPtr<LControl>& child, const ConstRCPtr<LControlDescriptor>& descriptor);

    /// During a change of skin, a top control is asked whether its window should take this client rectangle.
    virtual bool AcceptsWindowRect(const LIntRect& /*rect*/) { return false; }

    // ---- Hooks: state ----

    virtual void OnValueChanged() {}

    /// Runs before the subscribers are told. This is where a control chooses its look.
    virtual void OnConditionsChanged(const LConditionsParam& /*change*/) {}
    virtual void OnFontChanged() {}

    /// The parent's font has changed: takes from it again what was taken from the old one.
    virtual void ResolveFont();
    virtual void OnIdle() {}

    // ---- Hooks: geometry ----

    /// These two enclose every change of the rectangle.
    virtual void GetLookInsets();
    virtual void UpdateVisibleRect();
    bool IsChangingRect() const { return mClientRectBeforeChange.has_value(); }

    /// Called on the *parent* of a control whose rectangle has changed: lays it out again, as it may be sized by its
    /// children, and calls `OnParentResized`.
    virtual Result OnParentRectChanged(LControl& child);
    virtual void OnParentResized(LControl& /*child*/) {}

    /// A child has been taken out of the list, where it had that index.
    virtual void OnChildLayoutChanged(LControl& /*child*/, std::int32_t /*index*/) {}

    /// The scroll offset of this control, or that of its parent, has changed.
    virtual void ScrollContent(const LPoint& /*oldOffset*/, const LPoint& /*newOffset*/) {}
    virtual Result OnParentScrolled(const LPoint& oldOffset, const LPoint& newOffset);

    // ---- Hooks: drawing ----

    /// Called once for each dirty rectangle and clipped to it, in own coordinates: the first beneath the label and
    /// the children, the second above them.
    virtual void DrawContent(LRenderer& /*renderer*/) {}
    virtual void DrawOverlay(LRenderer& /*renderer*/) {}

    /// Whether the label moves with the scroll offset.
    void SetLabelScrolls(bool scrolls) { mLabelScrolls = scrolls; }

    // ---- Hooks: input ----

    /// A child that cannot take the focus was pressed: takes it, or asks the parent in turn.
    virtual Result OnChildMouseDown(LControl& child);

    virtual void OnLeftButtonDown(const LMouseButtonParam& /*press*/) {}
    virtual void OnLeftButtonUp(const LMouseButtonParam& /*release*/) {}
    virtual void OnMiddleButtonDown(const LMouseButtonParam& /*press*/) {}
    virtual void OnMiddleButtonUp(const LMouseButtonParam& /*release*/) {}
    virtual void OnRightButtonDown(const LMouseButtonParam& /*press*/) {}
    virtual void OnRightButtonUp(const LMouseButtonParam& /*release*/) {}
    virtual void OnPointerMove(const LPointWithModifiersParam& /*move*/) {}

    /// Called on *every* click, before its notification; `isDoubleClick` tells a double one.
    virtual void OnLeftDoubleClick(const LMouseButtonParam& /*click*/) {}
    virtual void OnMiddleDoubleClick(const LMouseButtonParam& /*click*/) {}
    virtual void OnRightDoubleClick(const LMouseButtonParam& /*click*/) {}

    virtual InputResult HandleMouseWheel(const LMouseWheelParam& /*wheel*/) { return InputResult::NotHandled; }
    virtual InputResult HandleMouseHWheel(const LMouseWheelParam& /*wheel*/) { return InputResult::NotHandled; }

    /// A key-down, a typed character or a key-up while the control has the focus.
    virtual InputResult HandleKey(LKeyParam& /*key*/) { return InputResult::NotHandled; }

    /// The order in which `OnSiblingKey` offers a key, last first, as indexes into `subscribers`. A subscriber that
    /// is no control is null.
    virtual std::vector<std::size_t> SortChildren(const LKeyParam& key, std::span<const RCPtr<LControl>> subscribers);

    /// The first child after `origin`, going by `FindFocusableChild`, that takes the focus or lets it in.
    LControl* FindNextFocusChild(const LControl* origin, bool backward) const;

    /// Whether getting from one child to another in tab order means passing the end, or going backward the start.
    bool WrapsRound(const LControl& from, const LControl& to, bool backward) const;

    static InputResult OfferToApplicationHotKeys(const KeyCode& key);

    /// The popup has its menu and is about to show.
    virtual void PrepareContextMenu(IPopupMenu& /*popup*/) {}

    // ---- Hooks: the dragged control ----

    virtual void BeginDragMove();

    /// Moves, resizes or scrolls for a pointer at `point`, in own coordinates, and then calls `OnDragMove`.
    virtual void ComputeDragMove(const LIntPoint& point);
    virtual void OnDragMove(const LIntPoint& /*point*/) {}
    virtual Result EndDragMove();

    /// May change the area, in the parent's content coordinates, within which the pressed point moves. It comes as
    /// the part of the parent that shows.
    virtual void GetDragLimits(LRect& /*limits*/) const {}

    // ---- Hooks: the drop target ----

    virtual bool AcceptsDrop(const LControl& /*dragged*/) const { return false; }

    /// The edges near which a dragged control makes this one scroll.
    virtual DragEdges GetAutoScrollEdges(const LControl& /*dragged*/) const { return 0; }
    virtual void OnDragEnter(LControl& /*dragged*/) {}
    virtual void OnDragOver(LControl& /*dragged*/, const LPoint& /*windowPoint*/) {}

    /// Also follows a drop.
    virtual void OnDragLeave(LControl& /*dragged*/) {}
    virtual Result OnDrop(LControl& /*dragged*/) { return E_FAIL; }

private:
    friend class Kio::ChildControlList;

    struct LookSlot {
        RCPtr<LLook> look;
        float weight = 0;
    };

    struct FontRequest {
        String name;
        float size;
        std::int32_t style;
        bool sizeIsRelative;
    };

    struct FontState {
        ConstRCPtr<LFont> font;
        std::optional<FontRequest> request; ///< What the font was made from, unless it was applied ready-made.
        bool inheritsFromParent = false;
    };

    struct ValueState {
        double normalized = 0;
        double minimum = 0;
        double maximum = 0;
        Taper taper = Taper::Linear;
    };

    struct InputState {
        Conditions flags = 0; ///< The conditions that are stored; `kHover` here is the forced hover.
        Conditions announced = 0;
        LPoint pressPoint;
        RCPtr<LMouseButtonParam> lastLeftPress;
        std::uint32_t lastMoveTime = 0; ///< In milliseconds, like the next two.
        std::uint32_t previousMoveTime = 0;
        std::uint32_t releaseTime = 0;
        Platform::Cursor cursor = Platform::Cursor::None;
        Platform::Cursor replacedCursor = Platform::Cursor::None;
        std::int32_t mode = kDefaultInputMode;
    };

    struct DragState {
        DragMode mode = DragMode::None;
        DragEdges edges = 0;
        LPoint movement;
        LPoint velocity;
        // As they were when the drag began.
        LPoint startSize;
        LPoint startPositionSpec;
        LPoint startSizeSpec;
        LPoint startParentScroll;
        // What drag and drop has changed for its duration.
        bool mustClipAgain = false;
        PointT<bool> mustUndock;
        RCPtr<LControl> dropTarget;
    };

    struct AutoScroll {
        bool isActive = false;
        bool isGliding = false;
        double lastStepTime = 0;
        double speed = 0;
        double lowEdge = 0;
        double highEdge = 0;
        RCPtr<LControl> requester;
    };

    struct IdleState {
        std::int32_t requestCount = 0;
        LRootWindow* subscribedWindow = nullptr;
        std::array<AutoScroll, kAxes.size()> autoScroll;
        ControlList pendingRemovals;
    };

    /// Per axis, the signed speed at which a drag wants a control to scroll, or 0.
    using ScrollSpeeds = LPoint;

    // Tree
    void AddUnclippedDescendants(std::int32_t count);
    void OnWindowMayHaveChanged();
    void ReleaseCaptureInSubtree();
    void WithdrawFromInput();
    void MarkOrderStaleInParent();

    // Skin
    void PrepareForNewSkin(const LControlDescriptor& descriptor);
    void AdoptLayout(const Layout& layout);
    void KeepWindowInPlace();
    void CreateLooks(const LSkinDescriptor& skin);
    void ReskinChildren(ControlList formerChildren);
    void ApplyFocusAttribute();

    // Geometry
    std::optional<LRect> SolveBaseRect() const;
    std::optional<LRect> SolveLimitedRect();
    double GetSmallestLength(Axis axis);
    LPoint GetContentOrigin() const;
    void StoreAxisLayout(Axis axis, const PositionSpec& position, const SizeSpec& size);
    void StoreRect(const LRect& rect);
    void LayOutChildren();
    void LayOutLaterSiblings();
    void MoveWindowToRect();
    ControlHit HitTestChildren(const LIntPoint& point, bool reach, std::int32_t& bestZ);
    bool IsCutOffByParent(const LIntPoint& point) const;
    RCPtr<LControl> FindControlBeneath(const ControlList& excluded, const LIntPoint& windowPoint) const;

    // Drawing
    template <class Paint>
    void ForEachWeightedLook(LRenderer& renderer, Paint paint);
    void DrawInDirtyRects(LRenderer& renderer, const RectRegion& dirty, void (LControl::*hook)(LRenderer&));
    void DrawChildren(LRenderer& renderer, const RectRegion& dirty, std::int32_t lookIndex);
    bool ShowsChildrenInSeveralPlaces() const;
    void InvalidateWithFloating();
    template <class Change>
    Result ChangeLook(std::int32_t index, Change change);

    // Conditions, focus and keys
    bool HasInputFlag(Conditions flags) const { return (mInput.flags & flags) != 0; }
    void SetInputFlags(Conditions flags, bool on);
    bool IsInteractive() const { return IsVisible(true) && IsEnabled(true); }
    void SendConditionNotifications(const LConditionsParam& change);
    RCPtr<LConditionsParam> DescribeChangeSince(Conditions previous) const;
    void UpdateCursor(const LConditionsParam& change);
    void UpdateHover();
    bool TakesFocusOrLetsItIn() const;
    void TakeFocusFromParent();
    void HandFocusToParent();
    Result PassFocusToChild(bool forward);
    Result BecomeFocusControl();
    void PropagateContainsFocus(const LControl& child);
    LControl* FindOutermostFocusChild(bool backward) const;
    InputResult PassFocusKeyUp(LKeyParam& key);
    InputResult OfferToGlobalHotKeys(const KeyCode& key) const;
    void OnSiblingKeyNotification(const RCPtr<LNotification>& notification);

    // Pointer and dragging
    Result FocusOnPress();
    void StartDragPastThreshold(const LPointWithModifiersParam& move);
    void SwitchArmedToDragging();
    bool IsClickingWith(MouseButton button) const;
    InputResult RouteWheel(const RCPtr<LMouseWheelParam>& wheel);
    InputResult SendClick(const RCPtr<LMouseButtonParam>& click, void (LControl::*hook)(const LMouseButtonParam&),
                          NotificationId id);
    void RecordDragStart();
    LPoint GetParentScrollOffset() const;
    void LiftForDragAndDrop();
    void SettleAfterDragAndDrop();
    ScrollSpeeds MoveWithinParent(const LIntPoint& point, const LPoint& wanted);
    void ApplyDragMovement(const LPoint& movement);
    void ScrollByDrag(const LPoint& wanted);
    void StartGlide();
    void UpdateDropTarget(const LPoint& windowPoint);
    void ShowCursorInWindow(const String& cursorName) const;
    ScrollSpeeds GetDropScrollSpeeds(const LControl& dragged, const LPoint& windowPoint) const;
    void SetAutoScrollSpeeds(const ScrollSpeeds& speeds, LControl& requester);
    void StopAutoScrolling();

    // Idle time and menus
    AutoScroll& GetAutoScroll(Axis axis) { return mIdle.autoScroll[static_cast<std::size_t>(axis)]; }
    Result UpdateIdleSubscription();
    void OnIdleNotification();
    void StepAutoScroll(Axis axis);
    RCPtr<LControl> CreatePopupChild(const String& name);
    void SubscribeMenuCommands(const IMenuDescriptor& menu, bool subscribe);
    void DropMenuItemUpdater();
    void ForwardMenuCommand(const RCPtr<LNotification>& notification);

    String mName;
    LControl* mParent = nullptr;
    LRootWindow* mHostWindow = nullptr; ///< Of a top control only.
    ConstRCPtr<LControlDescriptor> mDescriptor;
    RCPtr<LStringTable> mStringTable;
    RCPtr<LNotificationCenter> mNotificationCenter;
    LNotificationHandler<LControl> mHandlers{*this};

    Layout mLayout;
    LRect mRect;
    LPoint mScrollOffset;
    std::optional<LRect> mClientRectBeforeChange;
    std::int32_t mUnclippedDescendantCount = 0;

    std::vector<LookSlot> mLooks;
    FontState mFont;
    String mText;
    String mToolTip;
    RCPtr<IMenuDescriptor> mContextMenu;
    RCPtr<LMenuItemUpdater> mMenuItemUpdater;
    LHotKeyMap mLocalHotKeys;

    ValueState mValue;
    InputState mInput;
    DragState mDrag;
    IdleState mIdle;

    bool mIsCreated = false;
    bool mIsArrangingChildren = false; ///< Their changes must not make this control recalculate.
    bool mIsScrolling = false;
    bool mIsExcludedFromHitTest = false;
    bool mIsNotFocusable = true;
    bool mIsFocusBoundary = false;
    bool mWantsTab = false;
    bool mUsesParentToolTip = false;
    bool mLabelScrolls = false;

    ChildControlList mChildren{*this};
};

} // namespace Kio
