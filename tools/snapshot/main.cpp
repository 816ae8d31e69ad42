// tavik-snapshot OUT.png [TAB]
// Renders the real main window, with tab TAB selected, into a PNG file;
// used to look at the window and for the pictures of the manual.
#include "app/TavikDlg.h"
#include "framework/TabControl.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    tavik::CTavikDlg dlg;
    dlg.Create(nullptr);
    if (argc > 2) {
        if (auto *tabs = dlg.Item<tavik::TabControl>(tavik::CTavikDlg::kTabControl))
            tabs->SetCurSel(QString(argv[2]).toInt());
    }
    dlg.show();
    app.processEvents();
    return dlg.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
