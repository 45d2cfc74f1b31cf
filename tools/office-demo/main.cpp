// The Office family's demo program: a window listing the demo forms; a form's name given
// on the command line opens that form at once.
#include "gdiplus/AdvGDIPStartup.h"
#include "office/menus/MenuUnits.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/Application.h"
#include "tools/office-demo/OfficeDemoWindow.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    // The glow buttons paint with GDI+.
    const TGdiplusStartup gdiplus;
    StartAdvMenuUnits();
    // The ribbon's window messages and its link to the status bar.
    AdvToolBar::StartToolBarUnit();
    {
        TApplication application;
        application.Initialize();
        TOfficeDemoWindow* window = nullptr;
        application.CreateForm(window);
        // "qv61-office-demo NAME" opens that demo form once the list shows, so it lies on top.
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() > 1) {
            QTimer::singleShot(0, [window, name = arguments.at(1)] {
                if (!window->OpenDemo(name)) {
                    qWarning("No demo form is named \"%s\"", qPrintable(name));
                }
            });
        }
        application.Run();
    }
    EndAdvMenuUnits();
    return 0;
}
