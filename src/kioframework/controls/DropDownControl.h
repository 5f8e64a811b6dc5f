#pragma once

#include "kioframework/controlbase/Control.h"

namespace Kio {

/// The looks of a box with a drop-down panel.
namespace DropDownLook {
inline constexpr std::int32_t kClosed = 0;
inline constexpr std::int32_t kClosedFocused = 1;
inline constexpr std::int32_t kClosedHover = 2;
inline constexpr std::int32_t kClosedHoverFocused = 3;
inline constexpr std::int32_t kOpenFocused = 4;
inline constexpr std::int32_t kOpenHoverFocused = 5;
inline constexpr std::int32_t kDisabled = 6;
} // namespace DropDownLook

/// The base of the controls that own a drop-down panel. A left press opens the panel and the next one closes it, as
/// does losing the focus. What the panel is and where it goes is up to the derived class.
class LDropDownControl : public LControl {
public:
    using LControl::LControl;

    virtual bool IsDropDownShown() const = 0;
    virtual Result ShowDropDown(bool show) = 0;

    Result TakeFocus(bool forward) override;
    bool OnFocusLost() override;

protected:
    Result Initialize() override;
    void OnConditionsChanged(const LConditionsParam& change) override;

    /// The DropDownLook that fits the present state.
    std::int32_t GetDropDownLook() const;

private:
    bool OnPress(const RCPtr<LNotification>& notification);

    LNotificationHandler<LDropDownControl> mHandlers{*this};

    // A press takes the focus before it arms the button, so the press that closes the panel would open it again.
    bool mClosedOnFocus = false;
    bool mSwallowsPress = false;
};

} // namespace Kio
