#pragma once

#include "kioframework/controls/Panel.h"

#include <span>

/// The widget of one parameter, whatever its width: it turns the user's changes into writes, and shows what the
/// engine reports. The skin puts a combo box "comboBox" in it, whose index is the number, or any control with a value
/// as "parameterControl", or both.
class LParameterPanel : public Kio::LPanel {
public:
    static constexpr const wchar_t* kComboBoxName = L"comboBox";
    static constexpr const wchar_t* kValueControlName = L"parameterControl";

protected:
    /// The value control gets the range from 0 to `maximum`.
    LParameterPanel(LControl* parent, const Kio::String& name, double maximum);

    Kio::Result Initialize() override;

    /// A number beyond the range shows as its nearest end, one beyond the list as a blank.
    void ShowNumber(double number);
    /// Hands the bytes of a parameter to the main control; they go nowhere in a tree that has none.
    void WriteBytes(std::int32_t paramID, std::span<const std::uint8_t> bytes);

private:
    /// The user has set one of the controls to this number.
    virtual void OnNumberChange(double number) = 0;

    void OnComboSelectionChange();
    void OnParameterControlValueChange();

    Kio::LNotificationHandler<LParameterPanel> mHandlers{*this};
    const double mMaximum;
};
