/*
 * Ties each demo's listed name to the function that builds its form, and gives plain demo forms a
 * common setup. The demo window fills its list from this table and later calls create by the same
 * index, so an entry's place here is its place in the list. NewDemoForm makes a plain form and
 * passes it to SetUpDemoForm, which also serves forms of a derived class.
 */
#include "tools/office-demo/OfficeDemos.h"

#include "tools/office-demo/CustomizerDemo.h"
#include "tools/office-demo/DockingDemo.h"
#include "tools/office-demo/GlowButtonDemo.h"
#include "tools/office-demo/GlowButtonDemo2.h"
#include "tools/office-demo/MdiFrameDemo.h"
#include "tools/office-demo/MdiMenuBarDemo.h"
#include "tools/office-demo/MenuBarDemo.h"
#include "tools/office-demo/MenuStylerDemo.h"
#include "tools/office-demo/OfficeMdiDemo.h"
#include "tools/office-demo/OfficeMenusDemo.h"
#include "tools/office-demo/OptionDropDownDemo.h"
#include "tools/office-demo/OwnerDrawnMenuDemo.h"
#include "tools/office-demo/RibbonDemo.h"
#include "tools/office-demo/RibbonPartsDemo.h"
#include "tools/office-demo/ThemeFilesDemo.h"
#include "tools/office-demo/ToolBarButtonsDemo.h"
#include "tools/office-demo/ToolBarContainerDemo.h"
#include "tools/office-demo/ToolBarDemo.h"
#include "tools/office-demo/ToolBarFacesDemo.h"
#include "tools/office-demo/ToolBarHelpersDemo.h"
#include "tools/office-demo/ToolBarPaintingDemo.h"
#include "tools/office-demo/ToolBarStylerDemo.h"
#include "tools/office-demo/ToolBarStylerPresetsDemo.h"

#include "platform/ui/Forms.h"

const std::vector<TOfficeDemo>& OfficeDemos() {
    // Built on the first call and kept until the program ends, so the returned reference and the
    // indexes taken from it stay valid. Names need to differ, because OpenDemo finds a demo by its
    // name and can reach just one row for it.
    static const std::vector<TOfficeDemo> demos{
        {QStringLiteral("Menu styler"), CreateMenuStylerDemo},
        {QStringLiteral("Owner-drawn menus"), CreateOwnerDrawnMenuDemo},
        {QStringLiteral("Office menus"), CreateOfficeMenusDemo},
        {QStringLiteral("Glow buttons I"), CreateGlowButtonDemo},
        {QStringLiteral("Glow buttons II"), CreateGlowButtonDemo2},
        {QStringLiteral("MDI frame"), CreateMdiFrameDemo},
        {QStringLiteral("Office MDI"), CreateOfficeMdiDemo},
        {QStringLiteral("Toolbar helpers"), CreateToolBarHelpersDemo},
        {QStringLiteral("Toolbar styler"), CreateToolBarStylerDemo},
        {QStringLiteral("Toolbar faces"), CreateToolBarFacesDemo},
        {QStringLiteral("Office styles"), CreateToolBarStylerPresetsDemo},
        {QStringLiteral("Ribbon parts"), CreateRibbonPartsDemo},
        {QStringLiteral("Toolbar"), CreateToolBarDemo},
        {QStringLiteral("Theme files"), CreateThemeFilesDemo},
        {QStringLiteral("Toolbar container"), CreateToolBarContainerDemo},
        {QStringLiteral("Toolbar buttons"), CreateToolBarButtonsDemo},
        {QStringLiteral("Docking"), CreateDockingDemo},
        {QStringLiteral("Toolbar painting"), CreateToolBarPaintingDemo},
        {QStringLiteral("Option drop-down"), CreateOptionDropDownDemo},
        {QStringLiteral("Ribbon"), CreateRibbonDemo},
        {QStringLiteral("Ribbon MDI"), CreateRibbonMdiDemo},
        {QStringLiteral("Menu bar"), CreateMenuBarDemo},
        {QStringLiteral("MDI menu bar"), CreateMdiMenuBarDemo},
        {QStringLiteral("Customizer"), CreateCustomizerDemo},
    };
    return demos;
}

// The form belongs to Owner from its construction on, so the caller must not hold it in an owning
// pointer of its own.
TForm* NewDemoForm(TComponent* Owner, const String& Caption, int Left, int Top, int Width,
                   int Height) {
    return SetUpDemoForm(new TForm(Owner), Caption, Left, Top, Width, Height);
}

// Returns the form it was given, so that a caller can create and set up in one expression. The
// form is not shown here; the demo window does that after create returns.
TForm* SetUpDemoForm(TForm* Form, const String& Caption, int Left, int Top, int Width, int Height) {
    Form->SetCaption(Caption);
    Form->SetBounds(Left, Top, Width, Height);
    Form->SetColor(clBtnFace);
    return Form;
}
