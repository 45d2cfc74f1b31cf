#include "tools/office-demo/RibbonAppButton.h"

#include "office/glow/GlowKeyTip.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ParentUnder.h"
#include "platform/ui/PopupMenu.h"

namespace OfficeDemo {

namespace {

// The application colours the ribbon's styler starts with.
constexpr TColor kAppButtonColor = TColor(0x00C67200);
constexpr TColor kAppButtonHoverColor = TColor(0x00FFAC3C);

void PublishAppButtonShortCutHint() {
    static const bool published = [] {
        RegisterStrProp<ZAreRavirUduvev>(QStringLiteral("ShortCutHint"),
                                         &ZAreRavirUduvev::ShortCutHint);
        return true;
    }();
    (void)published;
}

}  // namespace

ZAreRavirUduvev::ZAreRavirUduvev(TComponent* AOwner) : TCustomControl(AOwner) {
    PublishAppButtonShortCutHint();
    SetBounds(0, 0, 30, 30);
}

void ZAreRavirUduvev::WndProc(TMessage& Message) {
    // The ribbon's messages are registered at the toolbar unit's start; before, they are 0.
    const auto ribbonMessage = [&Message](std::uint16_t Registered) {
        return Registered != 0 && Message.Msg == Registered;
    };
    if (Message.Msg == CM_HINTSHOW && Message.WParam == 1) {
        ShowKeyTip(Message.LParam != 0);
        return;
    }
    if (ribbonMessage(AdvToolBar::WM_TBSHOWSHORTCUTHINT)) {
        ShowKeyTip(false);
        return;
    }
    if (ribbonMessage(AdvToolBar::WM_TBSETMETRO) || ribbonMessage(AdvToolBar::WM_TBSETOFFICE2013)) {
        // The last look the ribbon told of holds: leaving the tones or the Office 2013 look
        // tells only one of the two, whichever way the look was left.
        flat_ = Message.WParam != 0;
        Invalidate();
        return;
    }
    if (Message.Msg == CM_MOUSEENTER || Message.Msg == CM_MOUSELEAVE) {
        hot_ = Message.Msg == CM_MOUSEENTER;
        Invalidate();
    }
    TCustomControl::WndProc(Message);
}

void ZAreRavirUduvev::Click() {
    ShowKeyTip(false);
    TCustomControl::Click();
    if (menu_ != nullptr) {
        const TPoint below = ClientToScreen(TPoint(0, Height()));
        menu_->Popup(below.X, below.Y);
    }
}

void ZAreRavirUduvev::Paint() {
    TCanvas& canvas = *Canvas();
    // The ribbon's caption band shows round the face, whatever look the ribbon is in.
    PaintParentUnder(*this, canvas.Handle());
    canvas.Brush()->SetStyle(bsSolid);
    const TColor face = hot_ ? kAppButtonHoverColor : kAppButtonColor;
    canvas.Brush()->SetColor(face);
    canvas.Pen()->SetColor(face);
    // Round in the classic looks, square under tones and the Office 2013 look.
    if (Flat()) {
        canvas.Rectangle(0, 0, Width(), Height());
    } else {
        canvas.Ellipse(0, 0, Width(), Height());
    }
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->SetColor(clWhite);
    canvas.Font()->SetStyle(TFontStyles{fsBold});
    const String letter = QStringLiteral("F");
    canvas.TextOut((Width() - canvas.TextWidth(letter)) / 2,
                   (Height() - canvas.TextHeight(letter)) / 2, letter);
}

void ZAreRavirUduvev::ShowKeyTip(bool Show) {
    if (!Show) {
        if (keyTip_ != nullptr) {
            keyTip_->Hide();
        }
        return;
    }
    if (keyTip_ == nullptr) {
        keyTip_ = new TShortCutHintWindow(this);
        keyTip_->SetColorTo(kAppButtonHoverColor);
    }
    keyTip_->SetCaption(shortCutHint_);
    const TPoint size = keyTip_->SizeFor(shortCutHint_);
    const TPoint at = ShortCutHintPlace(shpCenter, ClientToScreen(TPoint(0, 0)), Width(), Height(),
                                        size.X, size.Y);
    keyTip_->SetBounds(at.X, at.Y, size.X, size.Y);
    keyTip_->Show();
}

}  // namespace OfficeDemo
