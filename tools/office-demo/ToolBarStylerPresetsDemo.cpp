/*
 * Shows one office styler on two preview panels and lets a combo box switch its preset. Choosing
 * an entry calls SetStyle on the styler; its clients hear of changes through StylerChanged, where
 * a panel hands the glow appearance to its buttons and repaints. Each panel keeps a pointer to the
 * styler, set and cleared through MoveStylerRegistration, or cleared by Notification when the
 * styler is removed. The styler gets its preset before the combo box is built, because the box
 * starts on the styler's current style.
 */
#include "tools/office-demo/ToolBarStylerPresetsDemo.h"

#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowDrawing.h"
#include "office/stylers/OfficeStyler.h"
#include "office/stylers/StylerRegistration.h"
#include "office/stylers/ToolBarAppearances.h"
#include "platform/core/StringList.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "tools/office-demo/OfficeDemos.h"

namespace {

constexpr int kPreviewMargin = 8;
constexpr int kToolBarHeight = 40;

void PaintStylerGradient(TCanvas* Canvas, const AdvToolBar::TGradientBackground& Gradient,
                         const TRect& Rect) {
    // An end colour of clNone means a single colour, so the start colour serves for both ends.
    const TColor to = Gradient.ColorTo() == clNone ? Gradient.Color() : Gradient.ColorTo();
    DrawGradient(Canvas, Gradient.Color(), to, Gradient.Direction() == AdvToolBar::gdHorizontal,
                 Rect, Gradient.Steps());
}

void AddPreviewButton(TStylerPreviewPanel* Panel, TComponent* Owner, const String& Name,
                      const String& Caption, int Left) {
    auto* const button = new TAdvGlowButton(Owner);
    button->SetName(Name);
    button->SetCaption(Caption);
    button->SetParent(Panel);
    const TRect band = Panel->ToolBarRect();
    // The button is placed in panel coordinates and centred in the band: 6 rows above, 28 for the
    // button, 6 below.
    button->SetBounds(band.Left + Left, band.Top + 6, 76, kToolBarHeight - 12);
}

TStylerPreviewPanel* AddPreview(TForm* Form, AdvToolBar::TAdvToolBarOfficeStyler* Styler, int Index,
                                int Top) {
    auto* const panel = new TStylerPreviewPanel(Form);
    panel->SetName(QStringLiteral("Preview%1").arg(Index));
    panel->SetParent(Form);
    panel->SetBounds(10, Top, 420, kToolBarHeight + 2 * kPreviewMargin);
    const char* captions[] = {"New", "Open", "Save", "Print"};
    for (int i = 0; i < 4; ++i) {
        AddPreviewButton(panel, Form, QStringLiteral("Preview%1Button%2").arg(Index).arg(i),
                         QString::fromLatin1(captions[i]), 6 + 80 * i);
    }
    // The styler comes last because TakeGlowAppearance reaches only buttons already on the panel;
    // one added later would wait for the next styler change.
    panel->SetToolBarStyler(Styler);
    return panel;
}

void AddPresetPicker(TForm* Form, AdvToolBar::TAdvToolBarOfficeStyler* Styler) {
    auto* const combo = new TComboBox(Form);
    combo->SetName(QStringLiteral("Presets"));
    combo->SetStyle(csDropDownList);
    combo->SetParent(Form);
    combo->SetBounds(10, 10, 200, 24);
    // The entries are added in the order of the style values, so an item index is also a
    // TToolBarStyle. Sorting or filtering the list would break the cast in the handler.
    for (int style = 0; style < AdvToolBar::kToolBarStyleCount; ++style) {
        combo->Items()->Add(
            QString::fromLatin1(AdvToolBar::ToolBarStyleName(AdvToolBar::TToolBarStyle(style))));
    }
    combo->SetItemIndex(Styler->Style());
    // Attached after the first selection, so filling the box cannot write back to the styler.
    combo->OnChange = [combo, Styler](TObject*) {
        // The index is -1 when nothing is selected, which is no style.
        if (combo->ItemIndex() >= 0) {
            Styler->SetStyle(AdvToolBar::TToolBarStyle(combo->ItemIndex()));
        }
    };
}

}  // namespace

TStylerPreviewPanel::~TStylerPreviewPanel() {
    // Calls the registration directly, since SetToolBarStyler would also ask for a repaint of a
    // control being destroyed.
    AdvToolBar::MoveStylerRegistration(*this, styler_, nullptr);
}

void TStylerPreviewPanel::SetToolBarStyler(AdvToolBar::TCustomAdvToolBarStyler* Value) {
    if (!AdvToolBar::MoveStylerRegistration(*this, styler_, Value)) {
        return;
    }
    // With null the buttons keep their last appearance, and the repaint below draws neither dock
    // nor band.
    if (Value != nullptr) {
        TakeGlowAppearance();
    }
    Invalidate();
}

void TStylerPreviewPanel::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == styler_) {
        styler_ = nullptr;
    }
}

void TStylerPreviewPanel::StylerChanged(int /*Code*/) {
    // The code is ignored: the appearance is handed out again on any change. This relies on
    // styler_ being set, which holds while the styler is the caller.
    TakeGlowAppearance();
    Invalidate();
}

void TStylerPreviewPanel::TakeGlowAppearance() {
    for (int i = 0; i < ControlCount(); ++i) {
        // Child controls of other types are passed over.
        if (auto* const button = dynamic_cast<TAdvGlowButton*>(Controls(i))) {
            button->SetAppearance(styler_->GlowButtonAppearance());
        }
    }
}

TRect TStylerPreviewPanel::ToolBarRect() const {
    // Bounds takes a width and a height, so a panel 420 wide gives a band from x 8 to 412 and y 8
    // to 48.
    return Bounds(kPreviewMargin, kPreviewMargin, Width() - 2 * kPreviewMargin, kToolBarHeight);
}

void TStylerPreviewPanel::Paint() {
    if (styler_ == nullptr) {
        return;
    }
    // Painted from back to front: the dock fills everything, the band covers its middle, and the
    // border goes over the band's edge.
    PaintStylerGradient(Canvas(), *styler_->DockColor(), ClientRect());
    const TRect band = ToolBarRect();
    PaintStylerGradient(Canvas(), *styler_->Color(), band);
    if (styler_->BorderColor() != clNone) {
        Canvas()->Brush()->SetColor(styler_->BorderColor());
        Canvas()->FrameRect(band);
    }
}

TForm* CreateToolBarStylerPresetsDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Office styles"), 320, 60, 460, 236);
    auto* const styler = new AdvToolBar::TAdvToolBarOfficeStyler(form);
    styler->SetName(QStringLiteral("OfficeStyler"));
    styler->SetStyle(AdvToolBar::bsOffice2003Blue);
    AddPresetPicker(form, styler);
    AddPreview(form, styler, 0, 44);
    // Starts at 110: the first preview's top of 44, its height of 56 and a gap of 10.
    AddPreview(form, styler, 1, 44 + kToolBarHeight + 2 * kPreviewMargin + 10);
    return form;
}
