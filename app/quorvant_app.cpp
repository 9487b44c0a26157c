// quorvant_app: start-up of the main dialog.
#include "quorvant_app.h"

#include "dm_app_dlg.h"

bool quorvant_app::InitInstance() {
    CDMAppDlg dlg;
    dlg.DoModal();
    return false;
}
