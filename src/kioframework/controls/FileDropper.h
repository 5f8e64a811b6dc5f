#pragma once

#include "kioframework/controlbase/Control.h"

namespace Kio {

/// A token for one drag and drop: the user carries it across the window, and it removes itself when that ends. What
/// the drop means is up to the control that accepts it. The token never takes the focus.
class LFileDropper : public LControl {
public:
    using LControl::LControl;

protected:
    Result OnCreateComplete() override;
    void OnConditionsChanged(const LConditionsParam& change) override;
    Result EndDragMove() override;
};

} // namespace Kio
