// tavik-bench-floor: what start-up costs in Qt alone, an empty window of the
// main window's size, ending at its first painted frame like
// tavik-bench-startup.
#include "FirstPaintExit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(kMainWindowWidth, kMainWindowHeight);
    new FirstPaintExit(&window);
    window.show();
    return app.exec();
}
