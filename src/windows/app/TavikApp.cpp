/*
 * Runs the main window modally, then returns false so the program ends.
 */
#include "TavikApp.h"

#include "TavikDlg.h"

namespace tavik {

bool CTavikApp::InitInstance()
{
    CTavikDlg dlg;
    dlg.DoModal();
    return false;
}

} // namespace tavik
