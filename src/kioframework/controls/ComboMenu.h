#pragma once

#include "kioframework/controls/DropDownControl.h"

namespace Kio {

class LPopupMenu;

namespace ComboMenuLook {
inline constexpr std::int32_t kNormal = 0;
inline constexpr std::int32_t kHover = 1;
inline constexpr std::int32_t kOpen = 2;
inline constexpr std::int32_t kDisabled = 3;
} // namespace ComboMenuLook

/// The title of a menu, which drops down its child "popupMenu". While the menu of a sibling is open, the pointer need
/// only enter the title, as in any menu bar.
class LComboMenu : public LDropDownControl {
public:
    static constexpr const wchar_t* kPopupName = L"popupMenu";

    using LDropDownControl::LDropDownControl;

    /// Null when the skin has none; the title then never opens.
    LPopupMenu* GetPopupMenu() const;

    bool IsDropDownShown() const override;
    Result ShowDropDown(bool show) override;

protected:
    Result Initialize() override;
    Result OnCreateComplete() override;
    void OnConditionsChanged(const LConditionsParam& change) override;

private:
    void UpdateLook();
    void PlacePopup(LPopupMenu& popup);
    RCPtr<LComboMenu> FindOpenSibling() const;

    LNotificationHandler<LComboMenu> mHandlers{*this};
};

} // namespace Kio
