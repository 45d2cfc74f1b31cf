/*
 * Shows a popup menu whose items are measured and painted by plain functions instead of the
 * system. The add lambda gives each item the same measure, draw and click handlers, and turning on
 * owner drawing for the menu brings the first two into use. Drawing starts from the state flags:
 * they pick the row fill, the band colour and the text colour. A click writes the item's caption
 * to the label.
 */
#include "tools/office-demo/OwnerDrawnMenuDemo.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/Control.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupMenu.h"
#include "tools/office-demo/OfficeDemos.h"

namespace {

using Look = OwnerDrawnMenuLook;

// Overwrites whatever size was passed in: a separator gets 150 by 8, other items 150 by 22.
void MeasureDemoItem(TObject* Sender, TCanvas*, int& Width, int& Height) {
    Width = Look::kItemWidth;
    Height = static_cast<TMenuItem*>(Sender)->IsLine() ? Look::kSeparatorHeight : Look::kItemHeight;
}

// The order of the tests decides when several flags are set: disabled wins over selected, and
// selected over checked. The checked "Green" item therefore turns from the green band to the navy
// one while it is selected.
TColor BandColor(TOwnerDrawState State) {
    if ((State & odDisabled) != 0) {
        return Look::kDisabledBand;
    }
    if ((State & odSelected) != 0) {
        return Look::kHotBand;
    }
    return (State & odChecked) != 0 ? Look::kCheckedBand : Look::kNormalBand;
}

void DrawDemoItem(TObject* Sender, TCanvas* Canvas, TRect Rect, TOwnerDrawState State) {
    const auto* const item = static_cast<TMenuItem*>(Sender);
    // Looks at the selected flag alone, so a disabled item that is selected keeps its silver band
    // on the hot fill.
    Canvas->Brush()->SetColor((State & odSelected) != 0 ? Look::kHotFill : clMenu);
    Canvas->FillRect(Rect);
    if (item->IsLine()) {
        // Halfway down the row: a separator from 0 to 8 gets its line at y = 4. The line starts 4
        // pixels past the band and ends 4 short of the right edge.
        const int y = (Rect.Top + Rect.Bottom) / 2;
        Canvas->Pen()->SetColor(clBtnShadow);
        Canvas->MoveTo(Rect.Left + Look::kBandWidth + 4, y);
        Canvas->LineTo(Rect.Right - 4, y);
        return;
    }
    Canvas->Brush()->SetColor(BandColor(State));
    Canvas->FillRect(TRect(Rect.Left, Rect.Top, Rect.Left + Look::kBandWidth, Rect.Bottom));
    // Without the clear brush, TextOut would fill a box behind the text in the band's colour.
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Font()->SetColor((State & odDisabled) != 0 ? clGrayText : clMenuText);
    // Measures a fixed sample with a tall letter and a descender, so captions line up whatever
    // letters they hold. With a text height of 16, a 22 pixel row gives an offset of 3.
    const int textY = Rect.Top + (Rect.Height() - Canvas->TextHeight(QStringLiteral("Wg"))) / 2;
    Canvas->TextOut(Rect.Left + Look::kBandWidth + 8, textY, StripHotkey(item->Caption()));
    // Items with children get an arrow, drawn here along with the rest of the row.
    if (item->Count() > 0) {
        Canvas->TextOut(Rect.Right - 14, textY, QStringLiteral("\u25B8"));
    }
}

}  // namespace

TForm* CreateOwnerDrawnMenuDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Owner-drawn menus"), 320, 40, 360, 240);

    auto* choice = new TLabel(form);
    choice->SetName(QStringLiteral("Choice"));
    choice->SetParent(form);
    choice->SetBounds(12, 12, 320, 20);
    choice->SetCaption(QStringLiteral("Right-click the form to open the menu."));

    auto* menu = new TPopupMenu(form);
    menu->SetName(QStringLiteral("Menu"));
    menu->SetOwnerDraw(true);
    const auto add = [form, choice](TMenuItem* Parent, const char* Caption) {
        // The form owns the item, while Parent just places it in the menu tree.
        auto* item = new TMenuItem(form);
        item->SetCaption(QString::fromUtf8(Caption));
        item->OnMeasureItem = MeasureDemoItem;
        item->OnAdvancedDrawItem = DrawDemoItem;
        item->OnClick = [choice](TObject* Sender) {
            choice->SetCaption(QStringLiteral("Chosen: ") +
                               StripHotkey(static_cast<TMenuItem*>(Sender)->Caption()));
        };
        Parent->Add(item);
        return item;
    };
    add(menu->Items(), "&Open");
    add(menu->Items(), "&Save");
    add(menu->Items(), "&Print")->SetEnabled(false);
    add(menu->Items(), "-");
    TMenuItem* const colours = add(menu->Items(), "&Colours");
    add(colours, "&Red");
    add(colours, "&Green")->SetChecked(true);
    add(colours, "&Blue");
    add(menu->Items(), "&Close");
    form->SetPopupMenu(menu);
    return form;
}

// Finds the menu by the name given at creation; null when it is absent or of another type, as for
// the label below.
TPopupMenu* OwnerDrawnMenuOf(TForm* Form) {
    return dynamic_cast<TPopupMenu*>(Form->FindComponent(QStringLiteral("Menu")));
}

TLabel* OwnerDrawnChoiceOf(TForm* Form) {
    return dynamic_cast<TLabel*>(Form->FindComponent(QStringLiteral("Choice")));
}
