// Program entry: the main window of the configuration tool.
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget mainWindow;
    mainWindow.setWindowTitle(
        QStringLiteral("QV61K7u-M Configuration Tool - Quorvan Version: 3 July 2015"));
    mainWindow.resize(1024, 768);
    mainWindow.show();
    return application.exec();
}
