/*
 * Builds a narrow form with a docked toolbar that has more buttons than fit. Each button gets a
 * glyph painted on the spot, and the option menu is a popup with two plain items. The toolbar
 * joins the dock panel as the last step, after its buttons. The form owns the panel, the toolbar,
 * the buttons and the menu.
 */
#include "tools/office-demo/OptionDropDownDemo.h"

#include "office/menus/AdvPopupMenu.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuItem.h"
#include "tools/office-demo/OfficeDemos.h"

namespace {

constexpr int kDropDownDemoGlyph = 16;

// A coloured square whose fuchsia corner is the glyph's transparent key.
void SetSquareGlyph(AdvToolBar::TAdvToolBarButton& Button, TColor Color) {
    TBitmap glyph(kDropDownDemoGlyph, kDropDownDemoGlyph);
    TCanvas* const canvas = glyph.Canvas();
    canvas->Brush()->SetColor(clFuchsia);
    // The whole bitmap is filled with the key colour first, then the square goes on top with a 3
    // pixel margin. FillRect leaves out the right and bottom edges, so the square covers pixels 3
    // to 12, 10 by 10.
    canvas->FillRect(TRect(0, 0, kDropDownDemoGlyph, kDropDownDemoGlyph));
    canvas->Brush()->SetColor(Color);
    canvas->FillRect(TRect(3, 3, kDropDownDemoGlyph - 3, kDropDownDemoGlyph - 3));
    Button.SetGlyph(&glyph);
}

// The form owns the menu and the menu owns its items. The items have no click handlers.
TAdvPopupMenu* NewToolBarOptionMenu(TForm* Form) {
    auto* const menu = new TAdvPopupMenu(Form);
    for (const char* caption : {"Reset toolbar", "Customize..."}) {
        auto* const item = new TMenuItem(menu);
        item->SetCaption(QString::fromLatin1(caption));
        menu->Items()->Add(item);
    }
    return menu;
}

}  // namespace

TForm* CreateOptionDropDownDemo(TComponent* Owner) {
    TForm* const form =
        NewDemoForm(Owner, QStringLiteral("Option drop-down"), 340, 120,
                    OptionDropDownDemoLayout::kFormWidth, OptionDropDownDemoLayout::kFormHeight);
    auto* const dock = new AdvToolBar::TAdvDockPanel(form);
    dock->SetAlign(AdvToolBar::daTop);
    dock->SetParent(form);
    auto* const toolBar = new AdvToolBar::TAdvToolBar(form);
    toolBar->SetName(QStringLiteral("StandardToolBar"));
    toolBar->SetCaption(QStringLiteral("Standard"));
    toolBar->SetAutoOptionMenu(true);
    toolBar->SetOptionMenu(NewToolBarOptionMenu(form));
    // One colour for each button, indexed by the loop below, so the array needs at least
    // kButtonCount entries; raising the count means adding colours here.
    static constexpr TColor kColors[] = {0x00C08040, 0x0040A040, 0x004040C0, 0x00303030,
                                         0x0000A0C0, 0x00A000A0, 0x00808000, 0x00006080,
                                         0x00408000, 0x00800040};
    for (int i = 0; i < OptionDropDownDemoLayout::kButtonCount; ++i) {
        auto* const button = new AdvToolBar::TAdvToolBarButton(form);
        // Numbered from 1, so i = 0 gives "Button1" and i = 9 gives "Button10". Component names
        // must be unique within the form that owns them.
        const QString name = QStringLiteral("Button%1").arg(i + 1);
        button->SetName(name);
        button->SetCaption(name);
        SetSquareGlyph(*button, kColors[i]);
        button->SetAdvToolBar(toolBar);
    }
    // Docked with all its buttons, so that the dock panel's row hides those that do not fit.
    toolBar->SetParent(dock);
    return form;
}

// Null when the form has no toolbar under the name set above.
AdvToolBar::TAdvToolBar* OptionDropDownDemoToolBar(TForm* Form) {
    return dynamic_cast<AdvToolBar::TAdvToolBar*>(
        Form->FindComponent(QStringLiteral("StandardToolBar")));
}
