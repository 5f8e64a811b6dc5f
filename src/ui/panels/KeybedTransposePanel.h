#pragma once

#include "ui/panels/ModulePanel.h"

namespace Kio {
class LComboBox;
}

/// The keybed's transposition, chosen from -12 to 12. Its child "label" names the note that a C then plays.
class LKeybedTransposePanel final : public LModulePanel<IKeybedTranspose> {
public:
    using LModulePanel::LModulePanel;

    void RegisterNotificationHandlers() override;

protected:
    Kio::Result Initialize() override;

private:
    Kio::LComboBox& GetTransposeComboBox() const;
    void OnTransposeSelectionChange();

    Kio::LNotificationHandler<LKeybedTransposePanel> mHandlers{*this};
};
