// The yardstick: a bare Qt program that shows one 1024 x 768 widget up to its first paint.
#include "bench/app/PaintProbe.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1024, 768);
    const FirstPaintProbe probe([] { QCoreApplication::quit(); });
    window.show();
    return application.exec();
}
