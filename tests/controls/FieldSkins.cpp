/*
 * Builds the skins and hot key strings declared in the header as plain descriptions, which a test
 * passes on when it opens its window.
 */
#include "controls/FieldSkins.h"

namespace Testing {

SkinControl NumberBox(const std::string& name, const Kio::LIntPoint& position)
{
    // The parts take up 40 + 16 = 56 by 20, which leaves 4 of the 60 by 24 in each direction for
    // the frame. Each button is half as high as the text.
    return {"Framework.NumericUpDown",
            name,
            {position.x, position.y, 60, 24},
            "Framed",
            {{"Framework.TextBox", "textBox", {0, 0, 40, 20}, "States"},
             {"Framework.Button", "buttonUp", {40, 0, 16, 10}, "States"},
             {"Framework.Button", "buttonDown", {40, 10, 16, 10}, "States"}}};
}

SkinControl ToolTip()
{
    return {.className = "Framework.ToolTip",
            .name = "toolTip",
            .looks = "Yellow",
            .attributes =
                R"(ClipToParent="False" Z_Order="9999" TextOverflowXType="Expand" TextOverflowYType="Expand")"};
}

StringTables EditHotKeys()
{
    return {{"|Test",
             {{"GHK.NID_EDIT_CUT_REQ", "Ctrl+VKEY_X"},
              {"GHK.NID_EDIT_COPY_REQ", "Ctrl+VKEY_C"},
              {"GHK.NID_EDIT_PASTE_REQ", "Ctrl+VKEY_V"},
              {"GHK.NID_EDIT_DELETE_REQ", "VKEY_DELETE"}}}};
}

} // namespace Testing
