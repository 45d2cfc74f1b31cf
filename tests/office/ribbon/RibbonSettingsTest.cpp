// The ribbon's settings classes: tab settings with the shared glass switch, the tab scroller,
// the caption band and the pager hints.
#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/PagerHints.h"
#include "office/ribbon/TabScroller.h"
#include "office/ribbon/TabSettings.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <functional>
#include <vector>

namespace AdvToolBar {
namespace {

// Glass tabs are one switch for the whole process: every test leaves it off.
class GlassTabsOff : public ::testing::Test {
protected:
    // Cleared before the test as well as after it, so the default of false expected from Glass
    // does not depend on what ran earlier in the same process.
    GlassTabsOff() { SetGlassTabsFlag(false); }
    // gtest destroys the fixture after a failed test too, so a test that turns the switch on needs
    // no cleanup of its own.
    ~GlassTabsOff() override { SetGlassTabsFlag(false); }
};

template <typename T>
struct SettingsDefaultCase {
    const char* property;
    // Returning QVariant lets int, bool and string getters share one table type.
    std::function<QVariant(const T&)> read;
    QVariant expected;
};

// T has to be named at the call, because it cannot be deduced from a braced list of cases.
template <typename T>
void ExpectSettingsDefaults(const std::vector<SettingsDefaultCase<T>>& cases) {
    // One object serves all rows. Being const it accepts only const getters, so no row can disturb
    // the next.
    const T object;
    for (const SettingsDefaultCase<T>& c : cases) {
        EXPECT_EQ(c.read(object), c.expected) << c.property;
    }
}

// Builds one row from a getter's name, used both as the failure text and as the call.
// QV_SETTINGS_DEFAULT(S, Height, 26) becomes the text "Height", a lambda returning
// QVariant(o.Height()) and the expected value 26.
#define QV_SETTINGS_DEFAULT(Class, Property, Value)                             \
    SettingsDefaultCase<Class> {                                                \
#Property, [](const Class& o) { return QVariant(o.Property()); }, Value \
    }

using RibbonSettings = GlassTabsOff;

TEST_F(RibbonSettings, StartWithTheirDefaults) {
    using S = TATBTabSettings;
    // The Glass row reads the shared switch, so it holds only because the fixture has cleared that
    // switch first.
    ExpectSettingsDefaults<S>(
        {QV_SETTINGS_DEFAULT(S, LeftMargin, 4), QV_SETTINGS_DEFAULT(S, RightMargin, 4),
         QV_SETTINGS_DEFAULT(S, StartMargin, 60), QV_SETTINGS_DEFAULT(S, EndMargin, 0),
         QV_SETTINGS_DEFAULT(S, Height, 26), QV_SETTINGS_DEFAULT(S, Spacing, 4),
         QV_SETTINGS_DEFAULT(S, MinSpacing, 3), QV_SETTINGS_DEFAULT(S, MinMargin, 3),
         QV_SETTINGS_DEFAULT(S, Glass, false)});
    using C = TAdvPageCaption;
    ExpectSettingsDefaults<C>(
        {QV_SETTINGS_DEFAULT(C, Visible, true), QV_SETTINGS_DEFAULT(C, Height, 27),
         QV_SETTINGS_DEFAULT(C, Caption, QString()), QV_SETTINGS_DEFAULT(C, WideCaption, QString()),
         QV_SETTINGS_DEFAULT(C, Indent, 100), QV_SETTINGS_DEFAULT(C, MinWidth, 100),
         QV_SETTINGS_DEFAULT(C, RightIndent, 0)});
    using H = TPagerHints;
    ExpectSettingsDefaults<H>(
        {QV_SETTINGS_DEFAULT(H, HelpBtnHint, QStringLiteral("Help")),
         QV_SETTINGS_DEFAULT(H, MDICloseBtnHint, QStringLiteral("Close")),
         QV_SETTINGS_DEFAULT(H, MDIMaximizeBtnHint, QStringLiteral("Maximize")),
         QV_SETTINGS_DEFAULT(H, MDIMinimizeBtnHint, QStringLiteral("Minimize"))});
    using R = TATBTabScroller;
    // Min, Max and Position all start at 0, which leaves no room in either direction, so both
    // CanGo rows expect false.
    ExpectSettingsDefaults<R>(
        {QV_SETTINGS_DEFAULT(R, Min, 0), QV_SETTINGS_DEFAULT(R, Max, 0),
         QV_SETTINGS_DEFAULT(R, Position, 0), QV_SETTINGS_DEFAULT(R, Visible, false),
         QV_SETTINGS_DEFAULT(R, CanGoBack, false), QV_SETTINGS_DEFAULT(R, CanGoForward, false)});
}

#undef QV_SETTINGS_DEFAULT

// A writer given another value fires OnChange once with the object as sender, the same value
// none.
struct SettingsWriterCase {
    const char* property;
    // Takes the common base so that writers of different classes fit one type; the flag chooses
    // between a different value and the one already held.
    std::function<void(TChangeNotifier&, bool other)> write;
};

// Derives the value to write from the one the object holds, so no row has to know a default. With
// LeftMargin at 4, an unchanged write sends 4 and a changed one sends 5. The writer must accept
// the current value plus one.
template <typename T>
SettingsWriterCase IntWriter(const char* Name, int (T::*Read)() const, void (T::*Write)(int)) {
    // Captured by value, because the returned case is called after this function has ended and its
    // parameters are gone.
    return {Name, [=](TChangeNotifier& o, bool other) {
                // The downcast is valid only for a real T. ExpectNotifyingWriters creates the
                // object, so its type argument must match the one given to each writer in its
                // list.
                T& t = static_cast<T&>(o);
                (t.*Write)((t.*Read)() + (other ? 1 : 0));
            }};
}

// For types where adding one makes no sense. Other must differ from the value a new object holds,
// or the changed write would be silent and the case would fail: Visible starts true, so its row
// passes false. The member pointer types also require a getter that returns V by value and a
// writer that takes it by value.
template <typename T, typename V>
SettingsWriterCase ValueWriter(const char* Name, V (T::*Read)() const, void (T::*Write)(V),
                               V Other) {
    return {Name, [=](TChangeNotifier& o, bool other) {
                T& t = static_cast<T&>(o);
                (t.*Write)(other ? Other : (t.*Read)());
            }};
}

template <typename T>
void ExpectNotifyingWriters(const std::vector<SettingsWriterCase>& cases) {
    for (const SettingsWriterCase& c : cases) {
        // A new object for each row, so a value written by one case cannot hide or cause a
        // notification in the next.
        T object;
        std::vector<TObject*> senders;
        object.OnChange = [&](TObject* Sender) { senders.push_back(Sender); };
        c.write(object, false);
        EXPECT_TRUE(senders.empty()) << c.property << " written unchanged";
        c.write(object, true);
        // Comparing the whole list checks two things at once: that exactly one notification came,
        // and that its sender was this object.
        EXPECT_EQ(senders, std::vector<TObject*>{&object}) << c.property;
    }
}

TEST_F(RibbonSettings, WritersNotifyOnceForAChangedValueOnly) {
    using S = TATBTabSettings;
    // Glass is left out because its writer raises OnGlassChange instead of OnChange; the shared
    // glass test covers it.
    ExpectNotifyingWriters<S>({IntWriter<S>("LeftMargin", &S::LeftMargin, &S::SetLeftMargin),
                               IntWriter<S>("RightMargin", &S::RightMargin, &S::SetRightMargin),
                               IntWriter<S>("StartMargin", &S::StartMargin, &S::SetStartMargin),
                               IntWriter<S>("EndMargin", &S::EndMargin, &S::SetEndMargin),
                               IntWriter<S>("Height", &S::Height, &S::SetHeight),
                               IntWriter<S>("Spacing", &S::Spacing, &S::SetSpacing)});
    using C = TAdvPageCaption;
    // Differs from the empty captions and from all four default hints, so it counts as a change
    // for each string writer below.
    const String text = QStringLiteral("Quarterly report");
    // RightIndent is missing on purpose: its writer stays silent, which the next test checks.
    ExpectNotifyingWriters<C>(
        {IntWriter<C>("Height", &C::Height, &C::SetHeight),
         IntWriter<C>("Indent", &C::Indent, &C::SetIndent),
         IntWriter<C>("MinWidth", &C::MinWidth, &C::SetMinWidth),
         ValueWriter<C, bool>("Visible", &C::Visible, &C::SetVisible, false),
         ValueWriter<C, String>("Caption", &C::Caption, &C::SetCaption, text),
         ValueWriter<C, String>("WideCaption", &C::WideCaption, &C::SetWideCaption, text)});
    using H = TPagerHints;
    ExpectNotifyingWriters<H>(
        {ValueWriter<H, String>("HelpBtnHint", &H::HelpBtnHint, &H::SetHelpBtnHint, text),
         ValueWriter<H, String>("MDICloseBtnHint", &H::MDICloseBtnHint, &H::SetMDICloseBtnHint,
                                text),
         ValueWriter<H, String>("MDIMaximizeBtnHint", &H::MDIMaximizeBtnHint,
                                &H::SetMDIMaximizeBtnHint, text),
         ValueWriter<H, String>("MDIMinimizeBtnHint", &H::MDIMinimizeBtnHint,
                                &H::SetMDIMinimizeBtnHint, text)});
}

TEST_F(RibbonSettings, TheRightIndentIsAPlainField) {
    TAdvPageCaption caption;
    int fired = 0;
    caption.OnChange = [&](TObject*) { ++fired; };
    // 40 differs from the default 0, so the silence below cannot be put down to an unchanged
    // value.
    caption.SetRightIndent(40);
    EXPECT_EQ(caption.RightIndent(), 40);
    EXPECT_EQ(fired, 0);
}

TEST_F(RibbonSettings, GlassIsSharedByEverySettingsObjectAndNotifiesOnlyTheWrittenOne) {
    TATBTabSettings first;
    TATBTabSettings second;
    std::vector<std::pair<const char*, TObject*>> events;
    first.OnChange = [&](TObject* Sender) { events.emplace_back("first change", Sender); };
    first.OnGlassChange = [&](TObject* Sender) { events.emplace_back("first glass", Sender); };
    second.OnChange = [&](TObject* Sender) { events.emplace_back("second change", Sender); };
    second.OnGlassChange = [&](TObject* Sender) { events.emplace_back("second glass", Sender); };

    first.SetGlass(true);
    EXPECT_TRUE(second.Glass());
    EXPECT_TRUE(GetGlassTabsFlag());
    const std::vector<std::pair<const char*, TObject*>> once{{"first glass", &first}};
    EXPECT_EQ(events, once);

    first.SetGlass(true);
    // The second object was never written before, yet this is no change for it, because the writer
    // compares with the shared switch.
    second.SetGlass(true);
    EXPECT_EQ(events, once) << "True again changes nothing, on either object";

    // Goes round both objects, so the first can report the new state only by reading the switch
    // itself.
    SetGlassTabsFlag(false);
    EXPECT_FALSE(first.Glass()) << "the object keeps no copy of its own";
}

TEST_F(RibbonSettings, TabSettingsAssignCopiesMarginsAndHeightThroughTheirWriters) {
    TATBTabSettings source;
    source.SetLeftMargin(7);
    source.SetRightMargin(8);
    source.SetStartMargin(90);
    source.SetEndMargin(12);
    source.SetHeight(30);
    // Set away from the default 4, so that a copied Spacing would show in the target.
    source.SetSpacing(9);
    TATBTabSettings target;
    target.SetRightMargin(8);  // already equal: no notification for it
    int changes = 0;
    int glassChanges = 0;
    // Attached after the target's own setup, so only notifications raised by Assign are counted.
    target.OnChange = [&](TObject*) { ++changes; };
    target.OnGlassChange = [&](TObject*) { ++glassChanges; };

    target.Assign(&source);
    EXPECT_EQ(target.LeftMargin(), 7);
    EXPECT_EQ(target.RightMargin(), 8);
    EXPECT_EQ(target.StartMargin(), 90);
    EXPECT_EQ(target.EndMargin(), 12);
    EXPECT_EQ(target.Height(), 30);
    EXPECT_EQ(target.Spacing(), 4) << "Spacing is not copied";
    // The four are LeftMargin 4 to 7, StartMargin 60 to 90, EndMargin 0 to 12 and Height 26 to 30.
    // RightMargin is 8 on both sides and adds nothing.
    EXPECT_EQ(changes, 4) << "one per changed value";
    EXPECT_EQ(glassChanges, 0);
}

TEST_F(RibbonSettings, CaptionAssignNotifiesOnlyThroughVisibleIndentAndMinWidth) {
    TAdvPageCaption source;
    source.SetCaption(QStringLiteral("Sales"));
    source.SetWideCaption(QStringLiteral("Sales (wide)"));
    source.SetHeight(31);
    source.SetVisible(false);
    source.SetIndent(20);
    source.SetMinWidth(150);
    source.SetRightIndent(44);

    TAdvPageCaption captionOnly;
    int fired = 0;
    captionOnly.OnChange = [&](TObject*) { ++fired; };
    // Keeps the default Visible, Indent and MinWidth. Their writers then see equal values, and any
    // notification would have to come from Caption or Height.
    TAdvPageCaption textSource;
    textSource.SetCaption(QStringLiteral("Sales"));
    textSource.SetHeight(31);
    captionOnly.Assign(&textSource);
    EXPECT_EQ(captionOnly.Caption(), QStringLiteral("Sales"));
    EXPECT_EQ(captionOnly.Height(), 31);
    EXPECT_EQ(fired, 0) << "Caption and Height are stored without notification";

    TAdvPageCaption target;
    // Neither the default 0 nor the source's 44, so both a copy and a reset by Assign would be
    // noticed.
    target.SetRightIndent(5);
    target.OnChange = [&](TObject*) { ++fired; };
    target.Assign(&source);
    EXPECT_FALSE(target.Visible());
    EXPECT_EQ(target.Indent(), 20);
    EXPECT_EQ(target.MinWidth(), 150);
    EXPECT_EQ(target.WideCaption(), QString()) << "not copied";
    EXPECT_EQ(target.RightIndent(), 5) << "not copied";
    // The counter is shared with the first half, which left it at 0. The three are Visible true to
    // false, Indent 100 to 20 and MinWidth 100 to 150; Caption and Height change as well but stay
    // silent.
    EXPECT_EQ(fired, 3);
}

TEST_F(RibbonSettings, PagerHintsAssignCopiesTheirOwnClassSilentlyAndIgnoresOthers) {
    TPagerHints source;
    source.SetHelpBtnHint(QStringLiteral("Hilfe"));
    source.SetMDICloseBtnHint(QStringLiteral("Schliessen"));
    source.SetMDIMaximizeBtnHint(QStringLiteral("Maximieren"));
    source.SetMDIMinimizeBtnHint(QStringLiteral("Minimieren"));
    TPagerHints target;
    int fired = 0;
    target.OnChange = [&](TObject*) { ++fired; };
    // All four texts change here, yet nothing fires, although each hint's own writer notifies when
    // called directly.
    target.Assign(&source);
    EXPECT_EQ(target.HelpBtnHint(), QStringLiteral("Hilfe"));
    EXPECT_EQ(target.MDICloseBtnHint(), QStringLiteral("Schliessen"));
    EXPECT_EQ(target.MDIMaximizeBtnHint(), QStringLiteral("Maximieren"));
    EXPECT_EQ(target.MDIMinimizeBtnHint(), QStringLiteral("Minimieren"));
    EXPECT_EQ(fired, 0);

    TPagerHints untouched;
    TAdvPageCaption other;
    // Unlike the tab settings and the caption, the hints accept a foreign or null source without
    // throwing and keep their values.
    EXPECT_NO_THROW(untouched.Assign(&other));
    EXPECT_NO_THROW(untouched.Assign(nullptr));
    EXPECT_EQ(untouched.HelpBtnHint(), QStringLiteral("Help"));
}

TEST_F(RibbonSettings, SettingsAndCaptionRefuseASourceOfAnotherClass) {
    TATBTabSettings settings;
    TAdvPageCaption caption;
    TPagerHints hints;
    EXPECT_THROW(settings.Assign(&hints), EConvertError);
    EXPECT_THROW(caption.Assign(&settings), EConvertError);
    EXPECT_EQ(settings.LeftMargin(), 4);
    // Both classes have a Height, 26 in the settings and 27 here, so a partial copy before the
    // exception would show.
    EXPECT_EQ(caption.Height(), 27);
}

TEST(RibbonTabScroller, IgnoresBoundsThatCrossAndStoresThePositionUnchecked) {
    TATBTabScroller scroller;
    scroller.SetMax(-1);
    EXPECT_EQ(scroller.Max(), 0) << "below Min: ignored";
    // Max has to be raised before Min: both start at 0, and a Min above Max is ignored.
    scroller.SetMax(2);
    scroller.SetMin(3);
    EXPECT_EQ(scroller.Min(), 0) << "above Max: ignored";
    // Position is not clamped to the range 0 to 2. Going back is possible because 10 is above Min,
    // going forward is not because 10 is not below Max.
    scroller.SetPosition(10);
    EXPECT_EQ(scroller.Position(), 10);
    EXPECT_TRUE(scroller.CanGoBack());
    EXPECT_FALSE(scroller.CanGoForward());
    scroller.SetPosition(1);
    EXPECT_TRUE(scroller.CanGoBack());
    EXPECT_TRUE(scroller.CanGoForward());
    // Min moves up to meet the Position of 1. The comparison is strict, so equality already rules
    // out going back.
    scroller.SetMin(1);
    EXPECT_FALSE(scroller.CanGoBack()) << "at Min";
    scroller.SetVisible(true);
    EXPECT_TRUE(scroller.Visible());
}

}  // namespace
}  // namespace AdvToolBar
