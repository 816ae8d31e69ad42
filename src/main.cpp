/*
 * Builds the Qt application, then runs the app's initialisation and exits.
 */
#include "windows/app/TavikApp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tavik::CTavikApp theApp;
    theApp.InitInstance();
    return 0;
}
