// tavik-bench-startup: the program's real main window, created and shown;
// the process ends at its first painted frame.
#include "FirstPaintExit.h"
#include "windows/app/TavikDlg.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tavik::CTavikDlg dlg;
    dlg.Create(nullptr);
    new FirstPaintExit(&dlg);
    dlg.show();
    return app.exec();
}
