#include "kioframework/controls/StockControls.h"

#include "kioframework/controlbase/CreateControl.h"
#include "kioframework/controls/Button.h"
#include "kioframework/controls/CheckedComboBox.h"
#include "kioframework/controls/CheckedListBox.h"
#include "kioframework/controls/ComboMenu.h"
#include "kioframework/controls/ComboSlider.h"
#include "kioframework/controls/FileDropper.h"
#include "kioframework/controls/Knob.h"
#include "kioframework/controls/Label.h"
#include "kioframework/controls/LevelMeter.h"
#include "kioframework/controls/MainMenu.h"
#include "kioframework/controls/MultiColumnListBox.h"
#include "kioframework/controls/NumericUpDown.h"
#include "kioframework/controls/Panel.h"
#include "kioframework/controls/PopupMenu.h"
#include "kioframework/controls/ProgressBar.h"
#include "kioframework/controls/Scrollbar.h"
#include "kioframework/controls/Slider.h"
#include "kioframework/controls/Splitter.h"
#include "kioframework/controls/StatusBar.h"
#include "kioframework/controls/TabControl.h"
#include "kioframework/controls/TextBox.h"
#include "kioframework/controls/ToolTip.h"
#include "kioframework/controls/TreeView.h"

namespace Kio {

std::span<const ControlClass> GetStockControlClasses()
{
    static constexpr ControlClass kClasses[] = {
        {L"Framework.Button", &CreateControlOf<LButton>},
        {L"Framework.OverlayButton", &CreateControlOf<LListBoxItem>},
        {L"Framework.ListBox", &CreateControlOf<LListBox>},
        {L"Framework.listboxNoScroll", &CreateControlOf<LListBox>},
        {L"Framework.ListBoxItem", &CreateControlOf<LListBoxItem>},
        {L"Framework.CheckedListBox", &CreateControlOf<LCheckedListBox>},
        {L"Framework.CheckedListBoxItem", &CreateControlOf<LCheckedListBoxItem>},
        {L"Framework.ListBoxWithIcons", &CreateControlOf<LCheckedListBox>},
        {L"Framework.listbox2ColumnSortable", &CreateControlOf<LMultiColumnListBox>},
        {L"Framework.ScrollBar", &CreateControlOf<LScrollbar>},
        {L"Framework.ScrollChannel", &CreateControlOf<LPanel>},
        {L"Framework.ComboBox", &CreateControlOf<LComboBox>},
        {L"Framework.ComboTextBox", &CreateControlOf<LComboBox>},
        {L"Framework.CheckedComboBox", &CreateControlOf<LCheckedComboBox>},
        {L"Framework.ComboBoxWithIcons", &CreateControlOf<LCheckedComboBox>},
        {L"Framework.ComboSlider", &CreateControlOf<LComboSlider>},
        {L"Framework.ComboSlider.DropDownPanel", &CreateControlOf<LPanel>},
        {L"Framework.Slider", &CreateControlOf<LSlider>},
        {L"Framework.Knob", &CreateControlOf<LKnob>},
        {L"Framework.TabControl", &CreateControlOf<LTabControl>},
        {L"Framework.Label", &CreateControlOf<LLabel>},
        {L"Framework.TextBox", &CreateControlOf<LTextBox>},
        {L"Framework.NumericUpDown", &CreateControlOf<LNumericUpDown>},
        {L"Framework.Panel", &CreateControlOf<LPanel>},
        {L"Framework.ToolTip", &CreateControlOf<LToolTip>},
        {L"Framework.PopupMenu", &CreateControlOf<LPopupMenu>},
        {L"Framework.MenuItem", &CreateControlOf<LMenuListBoxItem>},
        {L"Framework.ComboMenu", &CreateControlOf<LComboMenu>},
        {L"Framework.MainMenu", &CreateControlOf<LMainMenu>},
        {L"Framework.FileDropper", &CreateControlOf<LFileDropper>},
        {L"Framework.StatusBar", &CreateControlOf<LStatusBar>},
        {L"Framework.SplitterH", &CreateControlOf<LSplitterH>},
        {L"Framework.SplitterV", &CreateControlOf<LSplitterV>},
        {L"Framework.LevelMeter", &CreateControlOf<LLevelMeter>},
        {L"Framework.ProgressBar", &CreateControlOf<LProgressBar>},
        {L"Framework.TreeView", &CreateControlOf<LTreeView>},
        {L"Framework.TreeViewItem", &CreateControlOf<LTreeViewItem>},
    };
    return kClasses;
}

} // namespace Kio
