#pragma once

#include "kioframework/controlbase/InputParams.h"

// The payloads that describe a control's own state. Make them with `Create`, on the UI thread only.

namespace Kio {

/// A change of conditions. Each question is true when it holds for any of the given conditions.
struct LConditionsParam : LRefCountedObject, Pooled<LConditionsParam, kPayloadPoolStep> {
    static RCPtr<LConditionsParam> Create(Conditions previous, Conditions conditions, const LPoint& point);

    bool Has(Conditions asked) const { return (conditions & asked) != 0; }
    bool Changed(Conditions asked) const { return ((previous ^ conditions) & asked) != 0; }
    bool Gained(Conditions asked) const { return (~previous & conditions & asked) != 0; }
    bool Lost(Conditions asked) const { return (previous & ~conditions & asked) != 0; }

    Conditions previous = 0;
    Conditions conditions = 0;
    LPoint point; ///< Where the control was last pressed, in its parent's content coordinates.
};

/// The payload of NID_VALUE_CHANGE.
struct LValueParam : LRefCountedObject, Pooled<LValueParam, kPayloadPoolStep> {
    static RCPtr<LValueParam> Create(double normalized, double value);

    double normalized = 0;
    double value = 0; ///< In the control's range.
};

/// How a menu reaches the control that decides the state of its items, without keeping that control alive.
class LMenuItemUpdater : public LRefCountedObject {
public:
    explicit LMenuItemUpdater(LControl& control) : mControl(&control) {}

    /// Null once the control is gone.
    LControl* GetControl() const { return mControl; }

private:
    friend class LControl;

    LControl* mControl;
};

} // namespace Kio
