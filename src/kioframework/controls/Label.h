#pragma once

#include "kioframework/controlbase/Control.h"

namespace Kio {

/// A static text, which never takes the focus. One that is cut off offers itself, whole, as the tooltip.
class LLabel : public LControl {
public:
    using LControl::LControl;

    String GetToolTip() const override { return IsTextClipped() ? GetText() : LControl::GetToolTip(); }

protected:
    Result OnCreateComplete() override
    {
        SetNotFocusable(true);
        return S_OK;
    }
};

} // namespace Kio
