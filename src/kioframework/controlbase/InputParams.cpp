/*
 * Builds the payload objects that carry pointer and key events to controls. Each Create makes a
 * reference-counted object and then fills its public fields; the pointer payloads share one helper
 * for the fields they have in common. Key payloads also hold references to controls.
 */
#include "kioframework/controlbase/InputParams.h"

#include "kioframework/controlbase/Control.h"

namespace Kio {

namespace {

// Makes the most derived type itself, so the caller can set the remaining fields without a cast.
// Param must have the fields of LPointWithModifiersParam.
template <class Param>
RCPtr<Param> MakePointerParam(const LIntPoint& point, Modifiers modifiers, std::uint32_t pointerIndex)
{
    auto param = MakeRC<Param>();
    param->point = point;
    param->modifiers = modifiers;
    param->pointerIndex = pointerIndex;
    return param;
}

} // namespace

RCPtr<LPointWithModifiersParam> LPointWithModifiersParam::Create(const LIntPoint& point, Modifiers modifiers,
                                                                 std::uint32_t pointerIndex)
{
    return MakePointerParam<LPointWithModifiersParam>(point, modifiers, pointerIndex);
}

RCPtr<LMouseButtonParam> LMouseButtonParam::Create(MouseButton button, const LIntPoint& point, Modifiers modifiers,
                                                   bool isDoubleClick, MouseButtons buttonsDown,
                                                   std::uint32_t pointerIndex)
{
    auto param = MakePointerParam<LMouseButtonParam>(point, modifiers, pointerIndex);
    param->button = button;
    param->isDoubleClick = isDoubleClick;
    param->buttonsDown = buttonsDown;
    return param;
}

RCPtr<LMouseWheelParam> LMouseWheelParam::Create(const LIntPoint& point, Modifiers modifiers, WheelDirection direction)
{
    // A wheel step has no pointer index of its own and counts as the mouse, which is 0.
    auto param = MakePointerParam<LMouseWheelParam>(point, modifiers, 0);
    param->direction = direction;
    return param;
}

// Defined here, where Control.h is included, so that the held controls are released by code that
// knows the complete LControl.
LKeyParam::LKeyParam() = default;
LKeyParam::~LKeyParam() = default;

RCPtr<LKeyParam> LKeyParam::Create(const KeyCode& code, bool isFromKeyboard)
{
    auto param = MakeRC<LKeyParam>();
    param->code = code;
    param->isFromKeyboard = isFromKeyboard;
    return param;
}

// The last entry is the latest control to pass the key on. The plain pointer adds no reference, so
// it should not be kept beyond the payload.
LControl* LKeyParam::GetSender() const
{
    return passedControls.empty() ? nullptr : passedControls.back().Get();
}

LSiblingKeyParam::LSiblingKeyParam() = default;
LSiblingKeyParam::~LSiblingKeyParam() = default;

// The payload holds a reference to the sender for as long as it lives; `answer` stays NotHandled
// until a subscriber sets it.
RCPtr<LSiblingKeyParam> LSiblingKeyParam::Create(const KeyCode& key, LControl* sender)
{
    auto param = MakeRC<LSiblingKeyParam>();
    param->key = key;
    param->sender = sender;
    return param;
}

} // namespace Kio
