// The Office family's demo program: a window listing the demo forms.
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
        application.Run();
    }
    EndAdvMenuUnits();
    return 0;
}
