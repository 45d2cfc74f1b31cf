// Program entry: the application object runs the main window until it closes.
#include "app/QV61umM.h"
#include "gdiplus/AdvGDIPStartup.h"
#include "platform/ui/Application.h"

#include <QtWidgets/QApplication>

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    // Declared before the application, so GDI+ outlives every form the application frees.
    const TGdiplusStartup gdiplus;
    TApplication application;
    application.Initialize();
    application.MainFormOnTaskBar = true;
    TQV61umM* mainForm = nullptr;
    application.CreateForm(mainForm);
    application.Run();
    return 0;
}
