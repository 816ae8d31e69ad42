// tavik-snapshot OUT.png [TAB | SHOT]
// Renders the real main window into a PNG file, with tab TAB selected, or
// set up as for the manual's picture SHOT (start, subject, overall, record,
// copy, keyword, current); used to look at the window.
#include "ManualBuilder.h"
#include "framework/TabControl.h"
#include "windows/app/TavikDlg.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString which = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    bool isTab = false;
    const int tab = which.toInt(&isTab);
    if (!which.isEmpty() && !isTab) {
        const QImage shot = tavik::ManualBuilder::Shot(which);
        return !shot.isNull() && shot.save(out) ? 0 : 1;
    }
    tavik::CTavikDlg dlg;
    dlg.Create(nullptr);
    if (isTab) {
        if (auto *tabs = dlg.Item<tavik::TabControl>(tavik::CTavikDlg::kTabControl))
            tabs->SetCurSel(tab);
    }
    dlg.show();
    app.processEvents();
    return dlg.grab().save(out) ? 0 : 1;
}
