/*
 * Builds an MDI frame with an Office-styled main menu and fills it with three documents. The menu
 * is put together between BeginLoading and EndLoading, and the documents come after that. The New
 * command and the initial fill share AddOfficeDocument, so later documents look like the first
 * ones. The menu is found again by its component name.
 */
#include "tools/office-demo/OfficeMdiDemo.h"

#include "office/menus/AdvMainMenu.h"
#include "platform/graphics/ImageGraphic.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "tools/office-demo/OfficeMenusDemo.h"

#include <QtGui/QImage>

namespace {

constexpr int kOfficeMdiIconSize = 16;

// The frame owns the child and the child owns its label, so closing down the frame takes both
// along.
void AddOfficeDocument(TForm* Frame, const String& Caption) {
    auto* const child = new TForm(Frame);
    child->SetFormStyle(fsMDIChild);
    child->SetCaption(Caption);
    child->SetBounds(0, 0, 300, 200);
    child->SetColor(clWindow);
    QImage image(kOfficeMdiIconSize, kOfficeMdiIconSize, QImage::Format_ARGB32);
    // A TColor keeps red in its low byte, while QColor takes red first. 0xC06020 therefore becomes
    // red 0x20, green 0x60, blue 0xC0.
    image.fill(QColor(GetRValue(kOfficeMdiIconColor), GetGValue(kOfficeMdiIconColor),
                      GetBValue(kOfficeMdiIconColor)));
    TIcon icon;
    icon.SetImage(image);
    child->SetIcon(&icon);
    auto* const text = new TLabel(child);
    text->SetParent(child);
    text->SetBounds(12, 12, 260, 20);
    text->SetCaption(QStringLiteral("The document \"%1\".").arg(Caption));
    child->Show();
}

}  // namespace

TForm* CreateOfficeMdiDemo(TComponent* Owner) {
    auto* const frame = new TForm(Owner);
    frame->SetFormStyle(fsMDIForm);
    frame->SetCaption(QStringLiteral("Office MDI"));
    frame->SetBounds(90, 90, 640, 460);

    // Built as a loaded form: the menu's Loaded hooks its items and takes the client over.
    frame->BeginLoading();
    auto* const styler = new TAdvMenuStyler(frame);
    styler->SetName(QStringLiteral("Styler"));
    StyleOfficeMenu(*styler);
    auto* const menu = new TAdvMainMenu(frame);
    menu->SetName(QStringLiteral("Menu"));
    menu->SetMenuStyler(styler);
    TMenuItem* const file = AddOfficeMenuItem(*menu, "&File");
    // The number is the child count before the new document is added, plus one: with the three
    // initial documents open, the next is "Document 4".
    AddOfficeMenuItem(*menu, "&New", file)->OnClick = [frame](TObject*) {
        AddOfficeDocument(frame, QStringLiteral("Document %1").arg(frame->MDIChildCount() + 1));
    };
    AddOfficeMenuItem(*menu, "-", file);
    AddOfficeMenuItem(*menu, "E&xit", file)->OnClick = [frame](TObject*) { frame->Close(); };
    TMenuItem* const window = AddOfficeMenuItem(*menu, "&Window");
    window->SetName(QStringLiteral("WindowMenu"));
    AddOfficeMenuItem(*menu, "&Cascade", window)->OnClick = [frame](TObject*) { frame->Cascade(); };
    AddOfficeMenuItem(*menu, "&Tile", window)->OnClick = [frame](TObject*) { frame->Tile(); };
    frame->SetMenu(menu);
    frame->SetWindowMenu(window);
    frame->EndLoading();

    for (const char* caption : {"Report", "Budget", "Agenda"}) {
        AddOfficeDocument(frame, QString::fromUtf8(caption));
    }
    frame->Cascade();
    return frame;
}

// Null when the form has no component named "Menu" or when that component is of another type. The
// name must match the one set in CreateOfficeMdiDemo.
TAdvMainMenu* OfficeMdiMenuOf(TForm* Frame) {
    return dynamic_cast<TAdvMainMenu*>(Frame->FindComponent(QStringLiteral("Menu")));
}
