// The yardstick of the idle benchmark: a bare Qt program that shows one 1024 x 768 widget and
// waits in its event loop until it is ended.
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1024, 768);
    window.show();
    return application.exec();
}
