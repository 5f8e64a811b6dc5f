#pragma once

#include "kioframework/controls/Dialog.h"

/// Shows the program's version in its child "labelProduct" and the legal notice in "labelCopyright".
class LAboutDlg final : public Kio::LDialog {
public:
    using LDialog::LDialog;

protected:
    Kio::Result Initialize() override;
};
