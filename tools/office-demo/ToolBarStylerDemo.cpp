/*
 * Sets up one toolbar styler with two panels that follow it and three buttons that change it. A
 * button writes a palette colour into the styler, and a panel hears of changes through
 * StylerChanged, which leads to TakeStylerChange and a repaint. The base panel does all the work,
 * and the two subclasses differ in the gradient they return from Gradient(). That function reads
 * through the styler, so a panel needs one before its look is taken or painted.
 */
#include "tools/office-demo/ToolBarStylerDemo.h"

#include "edits/AdvOfficeStatusDraw.h"
#include "office/glow/GlowStyles.h"
#include "office/stylers/StylerRegistration.h"
#include "office/stylers/ToolBarAppearances.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Forms.h"
#include "tools/office-demo/OfficeDemos.h"

#include <array>
#include <functional>

using AdvToolBar::TCustomAdvToolBarStyler;
using AdvToolBar::TGradientBackground;

// The glow button sits on the panel but belongs to AOwner, so it is found by name on the form. Its
// name is built from the panel's, as in "DemoDockPanelGlow", to keep the two panels' buttons
// apart.
TStylerDemoPanel::TStylerDemoPanel(TComponent* AOwner, TWinControl* Parent, const String& Name,
                                   TRect Bounds)
    : TCustomControl(AOwner), glowButton_(new TAdvGlowButton(AOwner)) {
    SetName(Name);
    SetParent(Parent);
    SetBoundsRect(Bounds);
    glowButton_->SetName(Name + QStringLiteral("Glow"));
    glowButton_->SetCaption(QStringLiteral("Glow"));
    glowButton_->SetParent(this);
    glowButton_->SetBounds(12, 10, 90, 32);
}

TStylerDemoPanel::~TStylerDemoPanel() {
    // Leaves the styler's list. With null, UseStyler never reaches the pure virtual Gradient(),
    // which the already destroyed subclass could no longer answer.
    UseStyler(nullptr);
}

void TStylerDemoPanel::UseStyler(TCustomAdvToolBarStyler* Value) {
    // The move comes first because TakeStylerChange reads the new styler through styler_. Nothing
    // is taken over when the call reports false or the panel ends up without a styler.
    if (AdvToolBar::MoveStylerRegistration(*this, styler_, Value) && Value != nullptr) {
        TakeStylerChange(AdvToolBar::kStylerGeneralChange);
    }
}

void TStylerDemoPanel::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    // The styler is going away, so the pointer is just dropped; the destructor then has no old
    // styler to leave.
    if (Operation == TOperation::opRemove && AComponent == styler_) {
        styler_ = nullptr;
    }
}

void TStylerDemoPanel::TakeStylerChange(int Code) {
    SetColor(Gradient()->Color());
    // Other codes leave the glow button alone and affect only the background colour and the
    // repaint.
    if (Code == AdvToolBar::kStylerGeneralChange || Code == AdvToolBar::kStylerGlowButtonChanged) {
        glowButton_->SetAppearance(styler_->GlowButtonAppearance());
    }
    Invalidate();
}

void TStylerDemoPanel::Paint() {
    const TGradientBackground* const gradient = Gradient();
    // Without an end colour the gradient runs from Color to Color, which gives a flat fill.
    const TColor to = gradient->ColorTo() == clNone ? gradient->Color() : gradient->ColorTo();
    AdvOfficeStatusBar::DrawGradient(*Canvas(), gradient->Color(), to, gradient->Steps(),
                                     ClientRect(),
                                     gradient->Direction() == AdvToolBar::gdHorizontal);
}

TGradientBackground* TDemoDockPanel::Gradient() const {
    return Styler()->DockColor();
}

TGradientBackground* TDemoToolBar::Gradient() const {
    return Styler()->Color();
}

namespace {

// TColor values with blue in the high byte: 0xF0C890 is red 0x90, green 0xC8, blue 0xF0.
constexpr std::array<TColor, 4> kStylerDemoPalette{0xF0C890, 0x90D0F0, 0xA0E0A0, 0xC0A0E0};

// A button that writes the next colour of the palette through Write.
void AddPaletteButton(TForm* Form, const char* Name, const char* Caption, int Top,
                      std::function<void(TColor)> Write) {
    auto* const button = new TButton(Form);
    button->SetName(QString::fromLatin1(Name));
    button->SetCaption(QString::fromLatin1(Caption));
    button->SetParent(Form);
    button->SetBounds(300, Top, 120, 26);
    // Each handler keeps its own position in next, so the buttons step independently, through 0,
    // 1, 2, 3 and back to 0. The lambda is mutable because it changes that captured counter.
    button->OnClick = [Write = std::move(Write), next = std::size_t(0)](TObject*) mutable {
        Write(kStylerDemoPalette[next]);
        next = (next + 1) % kStylerDemoPalette.size();
    };
}

}  // namespace

TForm* CreateToolBarStylerDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Toolbar styler"), 360, 60, 440, 210);
    auto* const styler = new TCustomAdvToolBarStyler(form);
    styler->SetName(QStringLiteral("DemoStyler"));
    LoadGlowStyle(*styler->GlowButtonAppearance(), tsOffice2007Luna);
    styler->DockColor()->SetColorTo(0xB08850);
    styler->DockColor()->SetSteps(16);
    styler->Color()->SetColorTo(0xD0A070);
    styler->Color()->SetSteps(8);
    styler->Color()->SetDirection(AdvToolBar::gdVertical);
    auto* const dockPanel =
        new TDemoDockPanel(form, form, QStringLiteral("DemoDockPanel"), Bounds(8, 8, 280, 72));
    auto* const toolBar =
        new TDemoToolBar(form, form, QStringLiteral("DemoToolBar"), Bounds(8, 88, 280, 72));
    // The panels join once the styler is filled in, so each takes the finished look in one go.
    dockPanel->SetToolBarStyler(styler);
    toolBar->UseStyler(styler);
    AddPaletteButton(form, "DockColorButton", "Dock colour", 8,
                     [styler](TColor c) { styler->DockColor()->SetColor(c); });
    AddPaletteButton(form, "ToolBarColorButton", "Toolbar colour", 42,
                     [styler](TColor c) { styler->Color()->SetColor(c); });
    // Both hot colours get the same value, so the two ends of that pair never differ after a
    // click.
    AddPaletteButton(form, "GlowHotButton", "Glow hot colour", 76, [styler](TColor c) {
        styler->GlowButtonAppearance()->SetColorHot(c);
        styler->GlowButtonAppearance()->SetColorHotTo(c);
    });
    return form;
}
