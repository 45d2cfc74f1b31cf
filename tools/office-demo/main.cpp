// The Office family's demo program: a window listing the demo forms; a form's name given
// on the command line opens that form at once.
#include "gdiplus/AdvGDIPStartup.h"
#include "office/menus/MenuUnits.h"
#include "platform/ui/Application.h"
#include "tools/office-demo/OfficeDemoWindow.h"

#include <QtWidgets/QApplication>

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    // The glow buttons paint with GDI+.
    const TGdiplusStartup gdiplus;
    StartAdvMenuUnits();
    {
        TApplication application;
        application.Initialize();
        TOfficeDemoWindow* window = nullptr;
        application.CreateForm(window);
        // "qv61-office-demo NAME" opens that demo form at once.
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() > 1 && !window->OpenDemo(arguments.at(1))) {
            qWarning("No demo form is named \"%s\"", qPrintable(arguments.at(1)));
        }
        application.Run();
    }
    EndAdvMenuUnits();
    return 0;
}
