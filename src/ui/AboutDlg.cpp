/*
 * Fills the dialog's two labels from Version once the base class has initialized, stopping at the
 * first failure and returning it.
 */
#include "ui/AboutDlg.h"

#include "ui/RequireChild.h"
#include "ui/Version.h"

using namespace Kio;

Result LAboutDlg::Initialize()
{
    Result result = LDialog::Initialize();
    if (Succeeded(result))
        result = RequireChild(*this, L"labelProduct").SetText(Version::GetProductVersion());
    if (Succeeded(result))
        result = RequireChild(*this, L"labelCopyright").SetText(Version::GetLegalCopyright());
    return result;
}
