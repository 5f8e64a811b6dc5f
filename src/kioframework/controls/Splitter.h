#pragma once

#include "kioframework/controlbase/Control.h"

namespace Kio {

/// A bar between panes. It has the first seven looks of a button.
///
/// The skin places it, along the axis on which it moves, against the pane before it, which has a fixed size there;
/// panes that are later in layout order are placed or sized against the splitter. Dragging the bar resizes the pane
/// before it, as far as the size limits of all these panes allow. When the parent's size changes, the bar gives way
/// as much as those limits demand.
class LSplitterBase : public LControl {
public:
    Result OnLayoutChanged(const LIntPoint& newSize) override;

protected:
    /// `axis` is the one on which the bar moves.
    LSplitterBase(LControl* parent, const String& name, Axis axis) : LControl(parent, name), mAxis(axis) {}

    Result Initialize() override;
    void OnConditionsChanged(const LConditionsParam& change) override;
    void BeginDragMove() override;
    void GetDragLimits(LRect& limits) const override;
    void OnDragMove(const LIntPoint& point) override;
    Result EndDragMove() override;

private:
    /// How far the bar may go.
    struct Limits {
        double lower = 0;
        double upper = kUnlimitedExtent;
    };

    /// A pane whose size changes with the position of the bar.
    struct Pane {
        RCPtr<LControl> control;
        bool grows; ///< As the bar moves right or down.
    };

    /// The pane before the bar, which the bar does not follow for as long as it is dragged.
    struct Attachment {
        RCPtr<LControl> pane;
        double paneSize;
        PositionSpec position; ///< The bar's own.
    };

    double GetPlace() const { return GetPosition().Axis(mAxis); }
    RCPtr<LControl> FindAttachedPane() const;
    std::vector<Pane> FindLaterPanes() const;
    void Restrict(Limits& limits, const Pane& pane, double size) const;
    double GetFixedSize(const LControl& pane) const;
    void SetFixedSize(LControl& pane, double size) const;
    void SetPositionSpec(const PositionSpec& position);
    DragMode ChooseDragMode() const;
    void UpdateLook();

    Axis mAxis;
    Limits mDragLimits; ///< For the pressed point.
    std::optional<Attachment> mAttachment;
};

/// A horizontal bar, which moves up and down.
class LSplitterH : public LSplitterBase {
public:
    LSplitterH(LControl* parent, const String& name) : LSplitterBase(parent, name, Axis::Y) {}
};

/// A vertical bar, which moves left and right.
class LSplitterV : public LSplitterBase {
public:
    LSplitterV(LControl* parent, const String& name) : LSplitterBase(parent, name, Axis::X) {}
};

} // namespace Kio
