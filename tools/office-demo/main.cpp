// The Office family's demo program: a window listing the demo forms.
#include "platform/ui/Application.h"
#include "tools/office-demo/OfficeDemoWindow.h"

#include <QtWidgets/QApplication>

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    TApplication application;
    application.Initialize();
    TOfficeDemoWindow* window = nullptr;
    application.CreateForm(window);
    application.Run();
    return 0;
}
