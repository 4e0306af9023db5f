// SPDX-License-Identifier: MIT
#include "main_window/main_window.h"
#include "main_window/qt_desktop_services.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rowstaking"));

    // The services outlive the window that uses them.
    rowstaking::QtDesktopServices services;
    rowstaking::MainWindow window(services);
    services.setWindow(&window);
    window.show();
    return QApplication::exec();
}
