/*
 * Lays out a sheet of glow buttons and runs its key-tip badges. CreateGlowButtonDemo2 makes a
 * TGlowKeyTipDemoForm and fills it row by row through four helpers, which create their buttons
 * with AddButton and draw glyphs in memory with GlyphPng. The form then handles the keys itself:
 * WndProc turns Alt and Escape into calls of ShowKeyTips, which shows or hides the badge of each
 * owned button that has a hint. The flag keyTipsShown_ links these steps, telling WndProc whether
 * Escape is its business and whether a move must place the badges again.
 */
#include "tools/office-demo/GlowButtonDemo2.h"

#include "gdiplus/GDIPicture.h"
#include "office/glow/GlowDrawing.h"
#include "platform/core/StringList.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "tools/office-demo/GlowButtonDemo.h"
#include "tools/office-demo/OfficeDemos.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

constexpr int kGradientSteps = 32;

// A 24 x 24 glyph: a rounded square in Colour on a transparent ground.
QByteArray GlyphPng(const QColor& Colour) {
    QImage image(24, 24, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels, so it has to be filled before painting; the
    // transparent fill keeps the glyph's corners clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Colour);
    painter.setPen(Colour.darker(150));
    // The half-pixel offset puts the one-pixel outline on whole pixels: the rectangle runs from
    // 2.5 to 21.5, so the stroke covers pixels 2 to 21 and leaves a margin of two on each side.
    painter.drawRoundedRect(QRectF(2.5, 2.5, 19, 19), 4, 4);
    // Painting has to be finished before the image is encoded below.
    painter.end();
    QByteArray bytes;
    // The buffer writes into bytes through a pointer, so bytes is declared first and outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Parent is where the button is shown and Owner is who frees it and lists it. They differ for the
// button on the gradient panel, which the form still owns, so that the form's component list and
// name lookup reach it.
TAdvGlowButton* AddButton(TWinControl* Parent, TComponent* Owner, const String& Name,
                          const String& Caption, TRect Bounds) {
    auto* button = new TAdvGlowButton(Owner);
    button->SetName(Name);
    button->SetCaption(Caption);
    button->SetParent(Parent);
    button->SetBoundsRect(Bounds);
    button->SetComponentStyle(tsOffice2007Luna);
    return button;
}

void SetGlyph(TAdvGlowButton* Button, const QColor& Colour) {
    // The glyph passes through PNG bytes in memory, so the demo needs no image files.
    TGDIPPicture picture;
    picture.LoadFromBytes(GlyphPng(Colour));
    Button->SetPicture(&picture);
}

void AddLayouts(TForm* Form) {
    const char* captions[] = {"Left",     "Top",       "Right",   "Bottom",
                              "Left adj", "Right adj", "Top adj", "Bottom adj"};
    for (int i = 0; i < 8; ++i) {
        // A step of 78 with a width of 74 leaves gaps of 4; the last button runs from 556 to 630,
        // inside the form's width of 650.
        TAdvGlowButton* button =
            AddButton(Form, Form, QStringLiteral("Layout%1").arg(i),
                      QString::fromLatin1(captions[i]), Bounds(10 + 78 * i, 10, 74, 64));
        // The index becomes the enum value directly, so captions must keep the order of
        // TButtonLayout.
        button->SetLayout(TButtonLayout(i));
        // Red climbs from 60 to 200 while blue falls from 220 to 80, so the components stay within
        // 0 to 255 for all eight buttons.
        SetGlyph(button, QColor(60 + 20 * i, 120, 220 - 20 * i));
        // Gives the badges "1" to "8". Adding to the character works for single digits only, so a
        // tenth button would need another scheme.
        button->SetShortCutHint(QString(QChar(u'1' + i)));
    }
}

void AddGroupAndDisabled(TForm* Form) {
    const char* names[] = {"GroupLeft", "GroupMiddle", "GroupRight"};
    const char* captions[] = {"Bold", "Italic", "Underline"};
    const TButtonPosition positions[] = {bpLeft, bpMiddle, bpRight};
    for (int i = 0; i < 3; ++i) {
        TAdvGlowButton* button =
            AddButton(Form, Form, QString::fromLatin1(names[i]), QString::fromLatin1(captions[i]),
                      Bounds(10 + 74 * i, 86, 74, 28));
        button->SetGroupIndex(1);
        button->SetPosition(positions[i]);
    }
    // The lookup works because AddButton has already set the name and made the form the owner.
    GlowDemoButton(Form, QStringLiteral("GroupLeft"))->SetDown(true);
    TAdvGlowButton* disabled = AddButton(Form, Form, QStringLiteral("Disabled"),
                                         QStringLiteral("Disabled"), Bounds(250, 86, 110, 28));
    SetGlyph(disabled, QColor(200, 60, 60));
    disabled->SetEnabled(false);
}

void AddDropDownsAndNotes(TForm* Form) {
    TAdvGlowButton* right = AddButton(Form, Form, QStringLiteral("SplitRight"),
                                      QStringLiteral("Paste"), Bounds(10, 126, 110, 41));
    right->SetDropDownButton(true);
    right->SetDropDownMenu(CreateGlowDemoMenu(Form));
    // A hint is what brings a button into ShowKeyTips; the other buttons of this helper are given
    // none and are passed over there.
    right->SetShortCutHint(QStringLiteral("V"));
    TAdvGlowButton* bottom = AddButton(Form, Form, QStringLiteral("SplitBottom"),
                                       QStringLiteral("Paste"), Bounds(130, 126, 64, 70));
    bottom->SetDropDownButton(true);
    bottom->SetDropDownPosition(dpBottom);
    bottom->SetLayout(blGlyphTop);
    bottom->SetDropDownMenu(CreateGlowDemoMenu(Form));
    SetGlyph(bottom, QColor(80, 160, 80));
    TAdvGlowButton* notes = AddButton(Form, Form, QStringLiteral("Notes"), QStringLiteral("Format"),
                                      Bounds(204, 126, 170, 48));
    notes->Notes()->Add(QStringLiteral("Painter and styles"));
    SetGlyph(notes, QColor(220, 160, 40));
}

void AddTransparentAndStyles(TForm* Form) {
    auto* panel = new TGlowDemoGradientPanel(Form);
    panel->SetName(QStringLiteral("Gradient"));
    panel->SetParent(Form);
    panel->SetBounds(10, 206, 240, 70);
    // The bounds count from the panel's corner, not the form's.
    TAdvGlowButton* clear = AddButton(panel, Form, QStringLiteral("Transparent"),
                                      QStringLiteral("Clear"), Bounds(20, 14, 100, 41));
    clear->SetTransparent(true);
    const TAdvStyle styles[] = {tsOffice2007Luna, tsOffice2010Blue, tsWindows7, tsOffice2013White};
    const char* captions[] = {"2007", "2010", "Win 7", "2013"};
    for (int i = 0; i < 4; ++i) {
        TAdvGlowButton* button =
            AddButton(Form, Form, QStringLiteral("Style%1").arg(i),
                      QString::fromLatin1(captions[i]), Bounds(270 + 84 * i, 220, 78, 41));
        // Replaces the 2007 style that AddButton gives each button.
        button->SetComponentStyle(styles[i]);
    }
}

}  // namespace

void TGlowDemoGradientPanel::Paint() {
    DrawGradient(Canvas(), kTop, kBottom, false, ClientRect(), kGradientSteps);
}

TForm* CreateGlowButtonDemo2(TComponent* Owner) {
    // The form is created here and then set up, rather than made by NewDemoForm, because the key
    // handling lives in this form class.
    TForm* const form = SetUpDemoForm(new TGlowKeyTipDemoForm(Owner),
                                      QStringLiteral("Glow buttons II"), 300, 40, 650, 320);
    AddLayouts(form);
    AddGroupAndDisabled(form);
    AddDropDownsAndNotes(form);
    AddTransparentAndStyles(form);
    return form;
}

void TGlowKeyTipDemoForm::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case CM_DIALOGKEY:
            // Alt is taken in either state, but Escape only while badges are shown; otherwise it
            // goes on to TForm and keeps its usual meaning.
            if (Message.WParam == VK_MENU || (Message.WParam == VK_ESCAPE && keyTipsShown_)) {
                // Alt with badges hidden gives true and shows them, Alt with badges shown gives
                // false, and Escape gives false whatever the flag says.
                ShowKeyTips(Message.WParam == VK_MENU && !keyTipsShown_);
                // A nonzero result marks the key as handled, and returning here keeps TForm from
                // acting on it too.
                Message.Result = 1;
                return;
            }
            break;
        case WM_MOVE:
        case WM_SIZE:
            // The badges stand beside their buttons wherever the form goes.
            if (keyTipsShown_) {
                ShowKeyTips(true);
            }
            break;
        default:
            break;
    }
    TForm::WndProc(Message);
}

void TGlowKeyTipDemoForm::DoHide() {
    // Clears the flag along with the badges, so the form comes back without them and the next Alt
    // shows them.
    ShowKeyTips(false);
    TForm::DoHide();
}

void TGlowKeyTipDemoForm::ShowKeyTips(bool Show) {
    keyTipsShown_ = Show;
    // Goes over owned components rather than child controls, so a button on a nested panel is
    // included as long as the form owns it.
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* const button = dynamic_cast<TAdvGlowButton*>(Components(i));
        if (button == nullptr || button->ShortCutHint().isEmpty()) {
            continue;
        }
        if (Show) {
            button->ShowShortCutHint();
        } else {
            button->HideShortCutHint();
        }
    }
}
