// What holds on the whole built form, whichever page a control stands on: every lamp group shows
// one word on every member, mirrors included; on every page nothing visible is cut by its
// parent or overlaps a visible sibling; no shown caption or placeholder is cut by its own
// control; and a lamp without a caption stands level with the label beside it.
#include "edits/AdvEdit.h"
#include "gdiplus/GDIPButton.h"
#include "instruments/AbLED.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/app/PageChecks.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>

#include <algorithm>

namespace {

using FormInvariantsTest = MainFormFixture;

TEST_F(FormInvariantsTest, EveryGroupHoldsOneWordOnEveryMemberAndEachLampShowsItsBit) {
    for (const auto& [group, lamps] : page_checks::LampsByGroup(SharedForm())) {
        SCOPED_TRACE(group);
        for (const TAbLED* lamp : lamps) {
            EXPECT_EQ(lamp->StatusInt(), lamps.front()->StatusInt());
            EXPECT_EQ(lamp->Checked(), (lamp->StatusInt() >> lamp->StatusBit() & 1) != 0);
        }
    }
}

// A page's visible controls, and theirs in turn, inside their parent's client area and apart.
void ExpectPlacedApart(TWinControl* page) {
    std::vector<TWinControl*> parents{page};
    for (std::size_t p = 0; p < parents.size(); ++p) {
        TWinControl* const parent = parents[p];
        std::vector<TRect> placed;
        for (int i = 0; i < parent->ControlCount(); ++i) {
            TControl* const child = parent->Controls(i);
            if (!child->Visible()) {
                continue;
            }
            SCOPED_TRACE(child->Name().toStdString());
            const TRect box = child->BoundsRect();
            EXPECT_GE(box.Left, 0);
            EXPECT_GE(box.Top, 0);
            EXPECT_LE(box.Right, parent->ClientWidth());
            EXPECT_LE(box.Bottom, parent->ClientHeight());
            for (const TRect& other : placed) {
                const bool apart = box.Right <= other.Left || other.Right <= box.Left ||
                                   box.Bottom <= other.Top || other.Bottom <= box.Top;
                EXPECT_TRUE(apart);
            }
            placed.push_back(box);
            // A pager's pages are checked one by one; an edit's own parts (a spin edit's buttons)
            // lie where the control puts them.
            if (auto* const holder = dynamic_cast<TWinControl*>(child);
                holder != nullptr && dynamic_cast<TAdvSmoothTabPager*>(child) == nullptr &&
                dynamic_cast<TCustomEdit*>(child) == nullptr) {
                parents.push_back(holder);
            }
        }
    }
}

TEST_F(FormInvariantsTest, VisibleControlsOfEveryPageStayInsideTheirParentAndDoNotOverlap) {
    TQV61umM& form = SharedForm();
    int pages = 0;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* const page = dynamic_cast<TAdvSmoothTabPage*>(form.Components(i));
        // The top pages hold a sub-pager (checked page by page) or their own controls.
        if (page == nullptr) {
            continue;
        }
        SCOPED_TRACE(page->Name().toStdString());
        ExpectPlacedApart(page);
        ++pages;
    }
    EXPECT_GT(pages, 0);
}

// Whether the control would show when its page is shown: it and every parent up to its page
// (or up to the form, for the controls around the pages) are visible.
bool ShownOnItsPage(const TControl* control) {
    if (!control->Visible()) {
        return false;
    }
    for (const TWinControl* parent = control->Parent(); parent != nullptr;
         parent = parent->Parent()) {
        if (dynamic_cast<const TAdvSmoothTabPage*>(parent) != nullptr) {
            return true;
        }
        if (!parent->Visible()) {
            return false;
        }
    }
    return true;
}

// The width of a caption as drawn in `font`, its accelerator mark left out.
int TextWidth(const TFont* font, String caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&');
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return QFontMetrics(font->ToQFont()).horizontalAdvance(caption);
}

// The height of one line of text in `font`.
int TextHeight(const TFont* font) {
    return QFontMetrics(font->ToQFont()).height();
}

// The y of the middle of a label's text in its parent.
int TextMiddle(const TLabel* label) {
    const int height = label->AutoSize() ? label->Height() : TextHeight(label->Font());
    switch (label->Layout()) {
        case tlTop:
            return label->Top() + height / 2;
        case tlCenter:
            return label->Top() + label->Height() / 2;
        case tlBottom:
            return label->BoundsRect().Bottom - height / 2;
    }
    return 0;
}

// The shown label that names a lamp without a caption: the nearest one on the lamp's row, at
// most kBesideGap before or after the lamp's box; null when there is none.
constexpr int kBesideGap = 12;
const TLabel* LabelBeside(const TAbLED* lamp) {
    const TRect box = lamp->BoundsRect();
    const TLabel* nearest = nullptr;
    int nearestGap = kBesideGap + 1;
    const TWinControl* const parent = lamp->Parent();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        const auto* const label = dynamic_cast<const TLabel*>(parent->Controls(i));
        if (label == nullptr || !label->Visible()) {
            continue;
        }
        const TRect text = label->BoundsRect();
        if (text.Bottom <= box.Top || box.Bottom <= text.Top) {
            continue;
        }
        const int gap = text.Left >= box.Right ? text.Left - box.Right : box.Left - text.Right;
        if (gap >= 0 && gap < nearestGap) {
            nearest = label;
            nearestGap = gap;
        }
    }
    return nearest;
}

// A lamp without a caption has its middle on the middle of the text of the label beside it.
void ExpectLevelWithItsLabel(TAbLED* lamp) {
    const TLabel* const label = LabelBeside(lamp);
    if (label == nullptr) {
        return;
    }
    SCOPED_TRACE("beside \"" + label->Caption().toStdString() + "\"");
    const TRect led = lamp->LampRect();
    const int lampMiddle = lamp->Top() + (led.Top + led.Bottom) / 2;
    EXPECT_NEAR(TextMiddle(label), lampMiddle, 1);
}

// A lamp's caption beside or across its lamp, within the lamp's bounds.
void ExpectCaptionFitsItsLamp(TAbLED* lamp) {
    if (lamp->Caption().isEmpty()) {
        ExpectLevelWithItsLabel(lamp);
        return;
    }
    UiPixels::Render(lamp);  // the caption is measured as it is painted
    const TRect led = lamp->LampRect();
    switch (lamp->LED_Position()) {
        case lpLeft:
            EXPECT_LE(led.Right + lamp->Spacing() + lamp->CaptionWidth(), lamp->Width());
            break;
        case lpRight:
            EXPECT_GE(led.Left - lamp->Spacing() - lamp->CaptionWidth(), 0);
            break;
        case lpTop:
        case lpBottom:
            EXPECT_LE(lamp->CaptionWidth(), lamp->Width());
            break;
    }
}

// The room a push button's frame and margins take from its caption on either side.
constexpr int kButtonMargin = 4;

// Where an enhanced edit starts its placeholder: inside a sunken frame, or a flat one.
constexpr int kPlaceholderLeft = 3;
constexpr int kPlaceholderLeftFlat = 6;

// The placeholder an empty enhanced edit shows, drawn in its own style, within the field.
void ExpectPlaceholderFits(const TAdvEdit* edit) {
    if (edit->EmptyText().isEmpty()) {
        return;
    }
    SCOPED_TRACE("placeholder \"" + edit->EmptyText().toStdString() + "\"");
    TFont font;
    font.Assign(edit->Font());
    font.SetStyle(edit->EmptyTextStyle());
    const int left = edit->Ctl3D() ? kPlaceholderLeft : kPlaceholderLeftFlat;
    EXPECT_LE(left + TextWidth(&font, edit->EmptyText()), edit->ClientWidth());
}

TEST_F(FormInvariantsTest, EveryShownCaptionAndPlaceholderFitsItsControl) {
    TQV61umM& form = BuildForm({}, true);
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* const control = dynamic_cast<TControl*>(form.Components(i));
        if (control == nullptr || !ShownOnItsPage(control)) {
            continue;
        }
        SCOPED_TRACE(control->Name().toStdString() + " \"" + control->Caption().toStdString() +
                     "\"");
        if (auto* const lamp = dynamic_cast<TAbLED*>(control)) {
            ExpectCaptionFitsItsLamp(lamp);
        } else if (auto* const edit = dynamic_cast<TAdvEdit*>(control)) {
            ExpectPlaceholderFits(edit);
        } else if (auto* const button = dynamic_cast<TButton*>(control)) {
            EXPECT_LE(TextWidth(button->Font(), button->Caption()) + 2 * kButtonMargin,
                      button->Width());
        } else if (auto* const smooth = dynamic_cast<TAdvSmoothButton*>(control)) {
            // A smooth button that wraps its caption needs room for its longest word only.
            const TGDIPButton* const face = smooth->Appearance();
            const QStringList parts = face->WordWrapping()
                                          ? smooth->Caption().split(u' ', Qt::SkipEmptyParts)
                                          : QStringList{smooth->Caption()};
            for (const String& part : parts) {
                EXPECT_LE(TextWidth(face->Font(), part) + 2 * kButtonMargin, smooth->Width());
            }
        } else if (auto* const label = dynamic_cast<TLabel*>(control)) {
            const TWinControl* const parent = label->Parent();
            const int textRight =
                label->Left() +
                (label->WordWrap() ? label->Width() : TextWidth(label->Font(), label->Caption()));
            EXPECT_GE(label->Left(), 0);
            EXPECT_GE(label->Top(), 0);
            EXPECT_LE(std::max(label->BoundsRect().Right, textRight), parent->ClientWidth());
            EXPECT_LE(label->BoundsRect().Bottom, parent->ClientHeight());
        }
    }
}

}  // namespace
