/*
 * Checks the property setters of the styler appearance classes: what each one stores and whether
 * it raises OnChange. Tables of WriterCase rows, built by QV_WRITER, go to ExpectWriters, which
 * writes an unchanged and then a different value to a fresh object and counts the notifications.
 * The remaining tests cover what tables of plain values cannot: reports that travel from an owned
 * object up to its owner, font and gradient copies, the system font switch and ClearValues.
 * Handlers are attached after construction, and in some tests after setup writes too, so only the
 * writes under test are counted.
 */
#include "office/stylers/AppColor.h"
#include "office/stylers/ContainerAppearance.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/VistaBackgrounds.h"
#include "platform/graphics/Font.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace AdvToolBar {
namespace {

// Notify: only a changed value fires OnChange. Silent: stored, never fires. Always: every
// write fires, the same value included.
enum class WriterKind { Notify, Silent, Always };

// One table row: a property of T reduced to a reader and a writer over long long, so that colours,
// enumerations and integers can share one vector and one checking loop. The kind states which
// notification rule the setter has to follow.
template <typename T>
struct WriterCase {
    // Used only in failure messages, where it follows the class name, as in
    // "TGradientBackground.Steps written unchanged".
    const char* property;
    std::function<long long(const T&)> read;
    std::function<void(T&, long long)> write;
    WriterKind kind;
};

// Builds a row from a naming convention: getter Property() and setter SetProperty(). QV_WRITER(G,
// Steps, Always) gives the text "Steps", a reader calling o.Steps() and a writer calling
// o.SetSteps(). The decltype cast turns the long long back into whatever type the getter returns,
// which enumeration properties need because an integer does not convert to them implicitly. A
// property lacking either half of the pair does not compile here.
#define QV_WRITER(Class, Property, Kind)                                         \
    WriterCase<Class> {                                                          \
#Property, [](const Class& o) { return (long long)o.Property(); },             \
            [](Class& o, long long v) { o.Set##Property(decltype(o.Property())(v)); }, \
            WriterKind::Kind \
    }

// Runs both checks for each row. The expected counts for the unchanged write and the changed write
// are 0 and 1 for Notify, 0 and 0 for Silent, and 1 and 1 for Always. Expectations are non-fatal,
// so one wrong property does not hide the results of the rows after it.
template <typename T>
void ExpectWriters(const char* what, const std::vector<WriterCase<T>>& cases) {
    for (const WriterCase<T>& c : cases) {
        // A new object per row keeps a value written by an earlier row from becoming the starting
        // value of the next one, so the order of rows does not matter.
        T object;
        int fired = 0;
        // The sender has to be the object that owns the handler. For classes that hold nested
        // appearances this also rules out passing on an inner object as the sender.
        object.OnChange = [&](TObject* Sender) {
            EXPECT_EQ(Sender, &object);
            ++fired;
        };
        // The default is read rather than assumed, so the unchanged write stays unchanged even if
        // a constructor default is altered later.
        const long long current = c.read(object);
        c.write(object, current);
        EXPECT_EQ(fired, c.kind == WriterKind::Always ? 1 : 0)
            << what << "." << c.property << " written unchanged";
        // Without this reset, the notification of an Always row from the first write would be
        // added to the second count, giving 2 where 1 is expected.
        fired = 0;
        // Picks a value sure to differ from the default: 0 becomes 1, and anything else, such as
        // 5, becomes 0. Both are small enough to survive the cast to an enumeration, but a setter
        // that rejects or clamps 0 or 1 would fail the read-back below and could not use this
        // table.
        const long long other = current == 0 ? 1 : 0;
        c.write(object, other);
        EXPECT_EQ(c.read(object), other) << what << "." << c.property;
        EXPECT_EQ(fired, c.kind == WriterKind::Silent ? 0 : 1) << what << "." << c.property;
    }
}

// Similar names follow different rules here. In the button, BorderHotColor and BorderDownColor are
// silent while BorderCheckedColor notifies, and GradientDirection notifies while its Hot, Down and
// Checked variants do not. Code that changes a silent property must not count on OnChange to
// trigger a repaint.
TEST(StylerAppearanceWriters, ButtonAndGradients) {
    using B = TButtonAppearance;
    ExpectWriters<B>("TButtonAppearance", {
                                              QV_WRITER(B, Color, Notify),
                                              QV_WRITER(B, ColorTo, Notify),
                                              QV_WRITER(B, ColorHot, Notify),
                                              QV_WRITER(B, ColorHotTo, Notify),
                                              QV_WRITER(B, ColorDown, Notify),
                                              QV_WRITER(B, ColorDownTo, Notify),
                                              QV_WRITER(B, ColorChecked, Notify),
                                              QV_WRITER(B, ColorCheckedTo, Notify),
                                              QV_WRITER(B, BorderColor, Notify),
                                              QV_WRITER(B, BorderCheckedColor, Notify),
                                              QV_WRITER(B, CaptionTextColor, Notify),
                                              QV_WRITER(B, CaptionTextColorHot, Notify),
                                              QV_WRITER(B, CaptionTextColorDown, Notify),
                                              QV_WRITER(B, CaptionTextColorChecked, Notify),
                                              QV_WRITER(B, GradientDirection, Notify),
                                              QV_WRITER(B, BorderHotColor, Silent),
                                              QV_WRITER(B, BorderDownColor, Silent),
                                              QV_WRITER(B, GradientDirectionHot, Silent),
                                              QV_WRITER(B, GradientDirectionDown, Silent),
                                              QV_WRITER(B, GradientDirectionChecked, Silent),
                                          });
    using G = TGradientBackground;
    // These four setters notify without comparing old and new values, so a handler that writes the
    // same gradient property again would call itself without end. The later background test relies
    // on this rule too.
    ExpectWriters<G>("TGradientBackground", {
                                                QV_WRITER(G, Color, Always),
                                                QV_WRITER(G, ColorTo, Always),
                                                QV_WRITER(G, Direction, Always),
                                                QV_WRITER(G, Steps, Always),
                                            });
    using M = TMirrorGradient;
    // The mirror gradient compares before it notifies. These rows attach a handler directly to the
    // object; the mirror inside a TVistaGradientBackground has none, as a later test shows.
    ExpectWriters<M>("TMirrorGradient", {
                                            QV_WRITER(M, Color, Notify),
                                            QV_WRITER(M, ColorTo, Notify),
                                            QV_WRITER(M, ColorMirror, Notify),
                                            QV_WRITER(M, ColorMirrorTo, Notify),
                                        });
}

// Covers 32 colours and eight gradients. All eight gradients and 25 of the colours notify; the
// seven silent ones are BorderColorHot, ShadowColor and the five HighLight colours. BorderColorHot
// is easy to misplace, because the border colours for the normal, selected, disabled and down
// states do notify.
TEST(StylerAppearanceWriters, TabAppearance) {
    using T = TTabAppearance;
    ExpectWriters<T>("TTabAppearance", {
                                           QV_WRITER(T, Color, Notify),
                                           QV_WRITER(T, ColorTo, Notify),
                                           QV_WRITER(T, ColorMirror, Notify),
                                           QV_WRITER(T, ColorMirrorTo, Notify),
                                           QV_WRITER(T, BorderColor, Notify),
                                           QV_WRITER(T, TextColor, Notify),
                                           QV_WRITER(T, ColorHot, Notify),
                                           QV_WRITER(T, ColorHotTo, Notify),
                                           QV_WRITER(T, ColorMirrorHot, Notify),
                                           QV_WRITER(T, ColorMirrorHotTo, Notify),
                                           QV_WRITER(T, TextColorHot, Notify),
                                           QV_WRITER(T, ColorSelected, Notify),
                                           QV_WRITER(T, ColorSelectedTo, Notify),
                                           QV_WRITER(T, ColorMirrorSelected, Notify),
                                           QV_WRITER(T, ColorMirrorSelectedTo, Notify),
                                           QV_WRITER(T, BorderColorSelected, Notify),
                                           QV_WRITER(T, BorderColorSelectedHot, Notify),
                                           QV_WRITER(T, TextColorSelected, Notify),
                                           QV_WRITER(T, ColorDisabled, Notify),
                                           QV_WRITER(T, ColorDisabledTo, Notify),
                                           QV_WRITER(T, ColorMirrorDisabled, Notify),
                                           QV_WRITER(T, ColorMirrorDisabledTo, Notify),
                                           QV_WRITER(T, BorderColorDisabled, Notify),
                                           QV_WRITER(T, TextColorDisabled, Notify),
                                           QV_WRITER(T, BorderColorDown, Notify),
                                           QV_WRITER(T, Gradient, Notify),
                                           QV_WRITER(T, GradientMirror, Notify),
                                           QV_WRITER(T, GradientHot, Notify),
                                           QV_WRITER(T, GradientMirrorHot, Notify),
                                           QV_WRITER(T, GradientSelected, Notify),
                                           QV_WRITER(T, GradientMirrorSelected, Notify),
                                           QV_WRITER(T, GradientDisabled, Notify),
                                           QV_WRITER(T, GradientMirrorDisabled, Notify),
                                           QV_WRITER(T, BorderColorHot, Silent),
                                           QV_WRITER(T, ShadowColor, Silent),
                                           QV_WRITER(T, HighLightColor, Silent),
                                           QV_WRITER(T, HighLightColorHot, Silent),
                                           QV_WRITER(T, HighLightColorSelected, Silent),
                                           QV_WRITER(T, HighLightColorSelectedHot, Silent),
                                           QV_WRITER(T, HighLightColorDown, Silent),
                                       });
}

// Steps in TVistaPageBackground and TQATAppearance notifies only on a real change, unlike Steps in
// TGradientBackground. ShadowColor and HighLightColor of the page background are silent, which is
// also why the PageAppearance.ShadowColor row of the group test expects 0.
TEST(StylerAppearanceWriters, RibbonBackgroundsCaptionToolBarQuickAccessAndColours) {
    using P = TVistaPageBackground;
    ExpectWriters<P>("TVistaPageBackground", {
                                                 QV_WRITER(P, Color, Notify),
                                                 QV_WRITER(P, ColorTo, Notify),
                                                 QV_WRITER(P, ColorMirror, Notify),
                                                 QV_WRITER(P, ColorMirrorTo, Notify),
                                                 QV_WRITER(P, BorderColor, Notify),
                                                 QV_WRITER(P, Gradient, Notify),
                                                 QV_WRITER(P, GradientMirror, Notify),
                                                 QV_WRITER(P, Steps, Notify),
                                                 QV_WRITER(P, ShadowColor, Silent),
                                                 QV_WRITER(P, HighLightColor, Silent),
                                             });
    using X = TVistaTextBackground;
    ExpectWriters<X>("TVistaTextBackground", {
                                                 QV_WRITER(X, TextColor, Notify),
                                                 QV_WRITER(X, TextColorExtended, Notify),
                                                 QV_WRITER(X, Color, Notify),
                                             });
    using C = TCaptionAppearance;
    ExpectWriters<C>("TCaptionAppearance", {
                                               QV_WRITER(C, CaptionColor, Notify),
                                               QV_WRITER(C, CaptionColorTo, Notify),
                                               QV_WRITER(C, CaptionColorHot, Notify),
                                               QV_WRITER(C, CaptionColorHotTo, Notify),
                                               QV_WRITER(C, CaptionBorderColor, Notify),
                                               QV_WRITER(C, CaptionBorderColorHot, Notify),
                                               QV_WRITER(C, CaptionTextColor, Notify),
                                               QV_WRITER(C, CaptionTextColorHot, Notify),
                                           });
    using R = TToolBarAppearance;
    ExpectWriters<R>("TToolBarAppearance", {
                                               QV_WRITER(R, BorderColor, Notify),
                                               QV_WRITER(R, BorderColorHot, Notify),
                                           });
    using Q = TQATAppearance;
    ExpectWriters<Q>("TQATAppearance", {
                                           QV_WRITER(Q, Color, Notify),
                                           QV_WRITER(Q, ColorTo, Notify),
                                           QV_WRITER(Q, BorderColor, Notify),
                                           QV_WRITER(Q, FullSizeColor, Notify),
                                           QV_WRITER(Q, FullSizeColorTo, Notify),
                                           QV_WRITER(Q, FullSizeBorderColor, Notify),
                                           QV_WRITER(Q, Steps, Notify),
                                       });
    using A = TAppColor;
    ExpectWriters<A>("TAppColor", {
                                      QV_WRITER(A, AppButtonColor, Notify),
                                      QV_WRITER(A, AppButtonHoverColor, Notify),
                                      QV_WRITER(A, TextColor, Notify),
                                      QV_WRITER(A, HoverColor, Notify),
                                      QV_WRITER(A, HoverTextColor, Notify),
                                      QV_WRITER(A, HoverBorderColor, Notify),
                                      QV_WRITER(A, SelectedColor, Notify),
                                      QV_WRITER(A, SelectedTextColor, Notify),
                                      QV_WRITER(A, SelectedBorderColor, Notify),
                                  });
    using K = TContainerAppearance;
    ExpectWriters<K>("TContainerAppearance", {
                                                 QV_WRITER(K, LineColor, Notify),
                                                 QV_WRITER(K, Line3D, Notify),
                                             });
}

// First checks the group's own properties through the table, then changes objects the group owns
// and counts what arrives at the group's handler. The second part needs its own rows because those
// changes go through nested accessors rather than a SetProperty call on the group.
TEST(StylerAppearanceWriters, GroupAppearanceAndWhatItsOwnedAppearancesReport) {
    using G = TGroupAppearance;
    ExpectWriters<G>("TGroupAppearance", {
                                             QV_WRITER(G, Background, Notify),
                                             QV_WRITER(G, Color, Notify),
                                             QV_WRITER(G, ColorTo, Notify),
                                             QV_WRITER(G, ColorMirror, Notify),
                                             QV_WRITER(G, ColorMirrorTo, Notify),
                                             QV_WRITER(G, BorderColor, Notify),
                                             QV_WRITER(G, TextColor, Notify),
                                             QV_WRITER(G, Gradient, Notify),
                                             QV_WRITER(G, GradientMirror, Notify),
                                         });
    // A change made somewhere below a group, with the number of times the group itself should
    // report it.
    struct Inner {
        const char* change;
        std::function<void(TGroupAppearance&)> apply;
        int fired;
    };
    // Most rows write clRed to a setter that notifies only on change, so a count of 1 also depends
    // on the default not being clRed. The BackGround.Steps row climbs two levels, from gradient to
    // tab to group, and still arrives once. A gradient setter fires on each write, so that row
    // would report 1 even if Steps already were 8.
    const Inner inner[] = {
        {"CaptionAppearance.CaptionColor",
         [](auto& g) { g.CaptionAppearance()->SetCaptionColor(clRed); }, 1},
        {"PageAppearance.Color", [](auto& g) { g.PageAppearance()->SetColor(clRed); }, 1},
        {"TabAppearance.ColorHot", [](auto& g) { g.TabAppearance()->SetColorHot(clRed); }, 1},
        {"TabAppearance.BackGround.Steps",
         [](auto& g) { g.TabAppearance()->BackGround()->SetSteps(8); }, 1},
        {"ToolBarAppearance.BorderColor",
         [](auto& g) { g.ToolBarAppearance()->SetBorderColor(clRed); }, 1},
        // Changes inside the toolbar appearance's gradients are not reported.
        {"ToolBarAppearance.Color.ColorTo",
         [](auto& g) { g.ToolBarAppearance()->Color()->SetColorTo(clRed); }, 0},
        {"ToolBarAppearance.ColorHot.Color",
         [](auto& g) { g.ToolBarAppearance()->ColorHot()->SetColor(clRed); }, 0},
        {"PageAppearance.ShadowColor", [](auto& g) { g.PageAppearance()->SetShadowColor(clRed); },
         0},
    };
    // Each row gets its own group, so the counts do not add up across rows. The sender check
    // requires the group to report itself, even when the change began two levels down.
    for (const Inner& c : inner) {
        TGroupAppearance group;
        int fired = 0;
        group.OnChange = [&](TObject* Sender) {
            EXPECT_EQ(Sender, &group);
            ++fired;
        };
        c.apply(group);
        EXPECT_EQ(fired, c.fired) << c.change;
    }
}

// Separates three paths that look alike: writing a property of the tab's background, copying a
// whole gradient into it, and writing to the mirror inside a vista gradient. Only the first of
// them reaches the owner's OnChange.
TEST(StylerAppearanceWriters, TabBackGroundReportsAndMirrorOfVistaGradientDoesNot) {
    TTabAppearance tab;
    int tabFired = 0;
    tab.OnChange = [&](TObject*) { ++tabFired; };
    // Writes back the colour just read. The count still rises to 1, because the gradient notifies
    // on every write and the tab passes that on.
    tab.BackGround()->SetColor(tab.BackGround()->Color());
    EXPECT_EQ(tabFired, 1);
    // Copying into the background is silent, as every gradient copy is.
    TGradientBackground other;
    other.SetColor(clRed);
    tab.SetBackGround(&other);
    EXPECT_EQ(tab.BackGround()->Color(), clRed);
    // Still 1 from the earlier write, so the copy added nothing although the colour did change. A
    // caller that replaces the background this way and needs a refresh has to ask for it
    // separately.
    EXPECT_EQ(tabFired, 1);

    TVistaGradientBackground vista;
    int vistaFired = 0;
    vista.OnChange = [&](TObject*) { ++vistaFired; };
    vista.Mirror()->SetColorMirror(clRed);
    EXPECT_EQ(vistaFired, 0);
    // Explains the zero above: the owner installs no handler on its mirror, so the mirror has
    // nobody to tell. Code that edits mirror colours must not wait for the vista gradient to
    // report it.
    EXPECT_FALSE(vista.Mirror()->OnChange);
}

// Checks two things for four font owners: whether copying a font notifies, and what the SystemFont
// setter does to the font already in place. The name Courier New and size 14 differ from the Segoe
// UI 9 that the switch applies, so both outcomes can be told apart.
TEST(StylerAppearanceWriters, FontsCopyAndSystemFontSwitch) {
    TFont courier;
    courier.SetName(QStringLiteral("Courier New"));
    courier.SetSize(14);

    // The button's caption font notifies its copy; the ribbon fonts copy silently.
    TButtonAppearance button;
    int buttonFired = 0;
    button.OnChange = [&](TObject*) { ++buttonFired; };
    button.SetCaptionFont(&courier);
    // One notification for the whole copy, not one for the name and another for the size.
    EXPECT_EQ(buttonFired, 1);
    EXPECT_EQ(button.CaptionFont()->Name(), QStringLiteral("Courier New"));

    TTabAppearance tab;
    TVistaTextBackground text;
    TGroupAppearance group;
    int ribbonFired = 0;
    // One counter serves the tab, text and group objects, which is enough because the expected
    // total is zero: a notification from any of the three makes the check fail.
    const auto count = [&](TObject*) { ++ribbonFired; };
    tab.OnChange = count;
    text.OnChange = count;
    group.OnChange = count;
    tab.SetFont(&courier);
    text.SetFont(&courier);
    group.SetFont(&courier);
    EXPECT_EQ(ribbonFired, 0);

    // Lets the four unrelated owners share one loop. The font pointer is borrowed from its owner
    // and fetched once, so the loop relies on the owner changing that font object in place rather
    // than replacing it.
    struct Switch {
        const char* owner;
        TFont* font;
        std::function<void(bool)> set;
    };
    const Switch switches[] = {
        {"TButtonAppearance", button.CaptionFont(), [&](bool v) { button.SetSystemFont(v); }},
        {"TTabAppearance", tab.Font(), [&](bool v) { tab.SetSystemFont(v); }},
        {"TVistaTextBackground", text.Font(), [&](bool v) { text.SetSystemFont(v); }},
        {"TGroupAppearance", group.Font(), [&](bool v) { group.SetSystemFont(v); }},
    };
    for (const Switch& s : switches) {
        // Restores Courier New 14 by assigning to the font itself, bypassing the owner's font
        // setter. That keeps the button from notifying again, which the final count of 1 depends
        // on.
        s.font->Assign(&courier);
        // Switching off must not bring back an earlier font or apply a default. Doing it first
        // also makes the later true a real change from false.
        s.set(false);
        EXPECT_EQ(s.font->Name(), QStringLiteral("Courier New")) << s.owner << " off keeps";
        EXPECT_EQ(s.font->Size(), 14) << s.owner;
        s.set(true);
        EXPECT_EQ(s.font->Name(), QStringLiteral("Segoe UI")) << s.owner << " on applies";
        EXPECT_EQ(s.font->Size(), 9) << s.owner;
    }
    // The single notification dates from SetCaptionFont. Neither the direct assignments nor the
    // off and on switches in the loop added one, for the button or for the three ribbon owners.
    EXPECT_EQ(buttonFired, 1);
    EXPECT_EQ(ribbonFired, 0);
}

// Pins down the limits of ClearValues: it sets the 32 colours to clNone without notifying, and
// leaves the gradients, the font and the owned background as they were. New colour properties of
// the tab need adding to the list below to be covered.
TEST(StylerAppearanceWriters, ClearValuesLeavesGradientsFontAndBackGround) {
    TTabAppearance tab;
    // Both writes come before the handler is attached, since each would otherwise be counted. They
    // give one gradient and the background a value of their own, so that a reset to the default
    // would show as well as a reset to clNone.
    tab.SetGradientHot(ggRadial);
    tab.BackGround()->SetColor(clRed);
    int fired = 0;
    tab.OnChange = [&](TObject*) { ++fired; };
    tab.ClearValues();
    EXPECT_EQ(fired, 0);
    for (const TColor color : {tab.Color(),
                               tab.ColorTo(),
                               tab.ColorMirror(),
                               tab.ColorMirrorTo(),
                               tab.BorderColor(),
                               tab.TextColor(),
                               tab.ColorHot(),
                               tab.ColorHotTo(),
                               tab.ColorMirrorHot(),
                               tab.ColorMirrorHotTo(),
                               tab.BorderColorHot(),
                               tab.TextColorHot(),
                               tab.ColorSelected(),
                               tab.ColorSelectedTo(),
                               tab.ColorMirrorSelected(),
                               tab.ColorMirrorSelectedTo(),
                               tab.BorderColorSelected(),
                               tab.BorderColorSelectedHot(),
                               tab.TextColorSelected(),
                               tab.ColorDisabled(),
                               tab.ColorDisabledTo(),
                               tab.ColorMirrorDisabled(),
                               tab.ColorMirrorDisabledTo(),
                               tab.BorderColorDisabled(),
                               tab.TextColorDisabled(),
                               tab.BorderColorDown(),
                               tab.ShadowColor(),
                               tab.HighLightColor(),
                               tab.HighLightColorHot(),
                               tab.HighLightColorSelected(),
                               tab.HighLightColorSelectedHot(),
                               tab.HighLightColorDown()}) {
        EXPECT_EQ(color, clNone);
    }
    EXPECT_EQ(tab.GradientHot(), ggRadial);
    // Gradient and the background's ColorTo were never written here, so these checks show that
    // defaults survive as well as values set by hand.
    EXPECT_EQ(tab.Gradient(), ggVertical);
    EXPECT_EQ(tab.BackGround()->Color(), clRed);
    EXPECT_EQ(tab.BackGround()->ColorTo(), clBtnFace);
    EXPECT_EQ(tab.Font()->Name(), QStringLiteral("Segoe UI"));
    // The size is 8, not the 9 that SetSystemFont(true) applies, so a ClearValues that went
    // through the font switch would fail here.
    EXPECT_EQ(tab.Font()->Size(), 8);
}

#undef QV_WRITER

}  // namespace
}  // namespace AdvToolBar
