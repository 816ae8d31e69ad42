// tavik-bench-text-floor: what start-up costs any window that shows text in
// the program's fonts: a window of the main window's size with one line of
// Japanese in the dialog font, ending at its first painted frame like
// tavik-bench-startup. Loading and shaping a Japanese font is a cost that no
// program showing these texts can avoid; the empty floor leaves it out.
#include "FirstPaintExit.h"
#include "framework/Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(kMainWindowWidth, kMainWindowHeight);
    // The dialog font is set on the window, as every dialog of the program does.
    window.setFont(tavik::Fonts::Dialog());
    auto *line =
        new QLabel(QStringLiteral("教科別文例　総合所見文例　指導要録・調査書所見文例"), &window);
    line->move(8, 8);
    new FirstPaintExit(&window);
    window.show();
    return app.exec();
}
