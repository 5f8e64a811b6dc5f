#include "kioframework/controls/FileDropper.h"

namespace Kio {

Result LFileDropper::OnCreateComplete()
{
    SetNotFocusable(true);
    SetVisible(true);
    return S_OK;
}

void LFileDropper::OnConditionsChanged(const LConditionsParam& change)
{
    if (change.Gained(Condition::kLeftArmed)) {
        SetDragMode(DragMode::DragAndDrop, DragEdge::kAlongBoth);
        SetInputMode(kNoTextInputMode);
    }
}

Result LFileDropper::EndDragMove()
{
    const Result result = LControl::EndDragMove();
    if (LControl* parent = GetParent())
        parent->RemoveChild(this);
    return result;
}

} // namespace Kio
