#include "tools/office-demo/ToolBarPaintingDemo.h"

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarRows.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Forms.h"
#include "tools/office-demo/OfficeDemos.h"

namespace {

using AdvToolBar::TAdvToolBar;

AdvToolBar::TAdvDockPanel* NewPaintingDock(TForm* Form, AdvToolBar::TDockAlign Edge) {
    auto* const dock = new AdvToolBar::TAdvDockPanel(Form);
    dock->SetAlign(Edge);
    dock->SetParent(Form);
    return dock;
}

// A button with a square glyph in one colour; the glyph's bottom-left pixel is transparent.
void AddPaintingButton(TForm* Form, TAdvToolBar* ToolBar, int Index) {
    constexpr TColor kColors[] = {clRed, clGreen, clBlue, clOlive, clPurple, clTeal};
    constexpr int kGlyph = 16;
    auto* const button = new AdvToolBar::TAdvToolBarButton(Form);
    TBitmap glyph(kGlyph, kGlyph);
    glyph.Canvas()->Brush()->SetColor(clFuchsia);
    glyph.Canvas()->FillRect(TRect(0, 0, kGlyph, kGlyph));
    glyph.Canvas()->Brush()->SetColor(kColors[Index % 6]);
    glyph.Canvas()->FillRect(TRect(3, 3, kGlyph - 3, kGlyph - 3));
    button->SetGlyph(&glyph);
    button->SetAdvToolBar(ToolBar);
}

// A toolbar with a styler of its own, so that its grip style is its own.
TAdvToolBar* NewPaintingToolBar(TForm* Form, TWinControl* Parent, const char* Name,
                                AdvToolBar::TDragGripStyle Grip, int Buttons) {
    auto* const toolBar = new TAdvToolBar(Form);
    toolBar->SetName(QString::fromLatin1(Name));
    toolBar->SetParent(Parent);
    auto* const styler = new AdvToolBar::TCustomAdvToolBarStyler(Form);
    styler->SetDragGripStyle(Grip);
    toolBar->SetParentStyler(false);
    toolBar->SetToolBarStyler(styler);
    for (int i = 0; i < Buttons; ++i) {
        AddPaintingButton(Form, toolBar, i);
    }
    return toolBar;
}

}  // namespace

TForm* CreateToolBarPaintingDemo(TComponent* Owner) {
    TForm* const form =
        NewDemoForm(Owner, QStringLiteral("Toolbar painting"), 280, 90,
                    ToolBarPaintingDemoLayout::kFormWidth, ToolBarPaintingDemoLayout::kFormHeight);
    AdvToolBar::TAdvDockPanel* const top = NewPaintingDock(form, AdvToolBar::daTop);
    AdvToolBar::TAdvDockPanel* const bottom = NewPaintingDock(form, AdvToolBar::daBottom);
    TAdvToolBar* const dots = NewPaintingToolBar(form, top, "DotsBar", AdvToolBar::dsDots, 4);
    top->Rows()->MoveToolBarToRow(
        NewPaintingToolBar(form, top, "SingleLineBar", AdvToolBar::dsSingleLine, 4), dots->Row());
    TAdvToolBar* const doubleLine =
        NewPaintingToolBar(form, top, "DoubleLineBar", AdvToolBar::dsDoubleLine, 5);
    // Twenty buttons do not fit beside the other toolbar: this one shrinks and shows its chevron.
    top->Rows()->MoveToolBarToRow(
        NewPaintingToolBar(form, top, "FlatDotsBar", AdvToolBar::dsFlatDots, 20),
        doubleLine->Row());
    TAdvToolBar* const captioned =
        NewPaintingToolBar(form, bottom, "CaptionBar", AdvToolBar::dsDots, 6);
    captioned->SetCaption(QStringLiteral("Captioned"));
    captioned->SetShowCaption(true);

    // Torn off by the program as a user tears it off: its window belongs to the form, keeps the
    // form's activation, and comes and goes with the form (also when it is minimised).
    TAdvToolBar* const floating =
        NewPaintingToolBar(form, bottom, "FloatingBar", AdvToolBar::dsDots, 5);
    floating->SetCaption(QStringLiteral("Floating"));
    floating->MakeFloating(form->Left() + 60, form->Top() + 140, true);
    return form;
}

TAdvToolBar* PaintingDemoToolBar(TForm* Form, const char* Name) {
    return dynamic_cast<TAdvToolBar*>(Form->FindComponent(QString::fromLatin1(Name)));
}
