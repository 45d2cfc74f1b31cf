/*
 * Checks that a form's text dump is exact and repeatable, working from small pieces up to a whole
 * form. The first tests pin how strings, numbers and sets are written. A small hand-built form
 * then fixes the layout of the full dump: control tree, other components, bindings and totals.
 * Finally the main form's dump is compared with a stored text file, and with the dump of a second
 * build.
 */
#include "app/BuiltForm.h"
#include "app/DumpText.h"
#include "app/FormBuild.h"
#include "app/FormDump.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Timer.h"
#include "tests/kit/MainFormFixture.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <cmath>
#include <limits>

namespace {

// Blanks and non-ASCII letters pass through unchanged, quotes and backslashes gain a backslash,
// and control characters become \x with two uppercase hex digits, so a carriage return reads \x0D.
TEST(DumpTextTest, TextsAreQuotedWithEscapesAndBlanksKept) {
    const struct {
        const char16_t* text;
        const char16_t* quoted;
    } cases[] = {
        {u"", u"\"\""},
        {u"Request  Names 1-4", u"\"Request  Names 1-4\""},
        {u"say \"hi\"", u"\"say \\\"hi\\\"\""},
        {u"C:\\qv61", u"\"C:\\\\qv61\""},
        {u"tab\there\r\n", u"\"tab\\x09here\\x0D\\x0A\""},
        {u"\x7f\x1f", u"\"\\x7F\\x1F\""},
        {u"Grüße", u"\"Grüße\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuotedText(QString::fromUtf16(c.text)), QString::fromUtf16(c.quoted))
            << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(DumpTextTest, NumbersAreCLocaleShortestRoundTrip) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {100.0, "100"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {-2.5e-7, "-2.5e-07"},
        {1e21, "1e+21"},
        {123456.789, "123456.789"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value).toStdString(), c.text);
        // The text must parse back to the identical double, hence the exact comparison. Since -0.0
        // equals 0.0, a lost sign is caught only by the text check above.
        EXPECT_EQ(NumberText(c.value).toDouble(), c.value);
    }
    EXPECT_EQ(NumberText(-42LL), "-42");
}

// Bit v stands for the name at index v: 5 is binary 101, which gives [a,c]. Bit 3 has no name, so
// 8 prints as an empty set.
TEST(DumpTextTest, SetsListTheirMembersInValueOrder) {
    const std::initializer_list<const char*> names{"a", "b", "c"};
    const struct {
        unsigned bits;
        const char* text;
    } cases[] = {{0u, "[]"}, {1u, "[a]"}, {5u, "[a,c]"}, {7u, "[a,b,c]"}, {8u, "[]"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SetText([&c](int v) { return (c.bits >> v) & 1u; }, names).toStdString(), c.text);
    }
}

// A form with named and unnamed controls, non-visual components and a menu.
class SampleForm : public TBuiltForm {
public:
    explicit SampleForm(TComponent* owner) : TBuiltForm(owner) {
        BeginLoading();
        SetName(QStringLiteral("Sample"));
        SetBounds(0, 0, 400, 300);
        auto* panel = new TCustomControl(this);
        panel->SetName(QStringLiteral("Panel"));
        panel->SetParent(this);
        panel->SetBounds(8, 5, 200, 100);
        // Both children stay unnamed, so the dump has to label them by parent, class and a number
        // from 1; x is 0 and then 20, which shows their order.
        for (int i = 0; i < 2; ++i) {
            auto* unnamed = new TCustomControl(this);
            unnamed->SetParent(panel);
            unnamed->SetBounds(i * 20, 0, 10, 10);
        }
        auto* hidden = new TCustomControl(this);
        hidden->SetName(QStringLiteral("Hidden"));
        hidden->SetParent(this);
        hidden->SetBounds(0, 200, 5, 5);
        hidden->SetVisible(false);
        hidden->SetHint(QStringLiteral("tab\t\"q\""));
        auto* timer = new TTimer(this);
        timer->SetName(QStringLiteral("SendSMSTimer"));
        timer->SetEnabled(false);
        timer->SetInterval(250);
        // Left unnamed and unchanged: its expected line shows no properties, and its number is #1
        // because the named timer is not counted.
        new TTimer(this);
        auto* popup = new TPopupMenu(this);
        popup->SetName(QStringLiteral("NamePopup"));
        for (const char* caption : {"SMS Names 1-4", "Request  Names 1-4"}) {
            auto* item = new TMenuItem(this);
            item->SetCaption(QLatin1String(caption));
            popup->Items()->Add(item);
        }
        // Only the first item gets a name, so the second is expected as NamePopup/TMenuItem#1.
        popup->Items()->Items(0)->SetName(QStringLiteral("SMSNames141"));
        // FormCreate appears twice, so the summary expects 4 bindings but 3 handlers.
        BindEvents({{"Sample", "OnCreate", "FormCreate"},
                    {"SendSMSTimer", "OnTimer", "SendSMSTimerTimer"},
                    {"SMSNames141", "OnClick", "SMSNames141Click"},
                    {"Sample", "OnDestroy", "FormCreate"}});
        EndLoading();
    }
};

TEST(FormDumpTest, TreeThenOtherComponentsThenSections) {
    const HandlerTable none;
    // Declared before the form, so it is still alive while the form is built and is destroyed
    // after it. The handler table is empty and the callback ignores its binding.
    const FormBuildScope scope({&none, [](const EventBinding&) {}});
    SampleForm form(nullptr);
    // The closing empty string makes the joined text end with a newline.
    const QStringList expected{
        "Sample: SampleForm 0,0,400,300",
        "  Panel: TCustomControl 8,5,200,100",
        "    Panel/TCustomControl#1: TCustomControl 0,0,10,10",
        "    Panel/TCustomControl#2: TCustomControl 20,0,10,10",
        "  Hidden: TCustomControl 0,200,5,5 Visible=False Hint=\"tab\\x09\\\"q\\\"\"",
        "SendSMSTimer: TTimer Enabled=False Interval=250",
        "Sample/TTimer#1: TTimer",
        "NamePopup: TPopupMenu",
        "  SMSNames141: TMenuItem \"SMS Names 1-4\"",
        "  NamePopup/TMenuItem#1: TMenuItem \"Request  Names 1-4\"",
        "[groups]",
        "[bindings]",
        "Sample.OnCreate -> FormCreate",
        "SendSMSTimer.OnTimer -> SendSMSTimerTimer",
        "SMSNames141.OnClick -> SMSNames141Click",
        "Sample.OnDestroy -> FormCreate",
        "[summary]",
        "class SampleForm 1",
        "class TCustomControl 4",
        "class TMenuItem 2",
        "class TPopupMenu 1",
        "class TTimer 2",
        "pages 0",
        "hidden tabs 0",
        "bindings 4",
        "handlers 3",
        "",
    };
    EXPECT_EQ(DumpForm(form).toStdString(), expected.join(u'\n').toStdString());
}

// The golden file is what a reviewer reads as the form; QV_UPDATE_GOLDEN=1 rewrites it.
class MainFormDumpTest : public MainFormFixture {};

// The lines of `expected` and `actual` that differ, between their common head and tail.
std::string DiffOf(const QStringList& expected, const QStringList& actual) {
    qsizetype head = 0;
    while (head < expected.size() && head < actual.size() && expected[head] == actual[head]) {
        ++head;
    }
    // Stopping at size minus head keeps a line from counting in both head and tail. With "a, a"
    // against "a", head is 1 and tail stays 0, so one removed "a" is reported.
    qsizetype tail = 0;
    while (tail < expected.size() - head && tail < actual.size() - head &&
           expected[expected.size() - 1 - tail] == actual[actual.size() - 1 - tail]) {
        ++tail;
    }
    std::string diff = "@@ line " + std::to_string(head + 1) + " @@\n";
    for (qsizetype i = head; i < expected.size() - tail; ++i) {
        diff += "- " + expected[i].toStdString() + "\n";
    }
    for (qsizetype i = head; i < actual.size() - tail; ++i) {
        diff += "+ " + actual[i].toStdString() + "\n";
    }
    return diff;
}

TEST_F(MainFormDumpTest, MatchesTheGoldenFile) {
    const QString dump = DumpForm(SharedForm());
    QFile golden(QStringLiteral(QV_GOLDEN_DIR "/main-form.txt"));
    // An unset or non-numeric variable reads as 0 and leads to the comparison. In update mode the
    // test returns after writing, so that run compares nothing.
    if (qEnvironmentVariableIntValue("QV_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(dump.toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << "no golden file; run with QV_UPDATE_GOLDEN=1";
    const QString expected = QString::fromUtf8(golden.readAll());
    // Comparing inside EXPECT_TRUE keeps a failure down to the differing lines instead of printing
    // both dumps whole.
    EXPECT_TRUE(expected == dump) << "the form differs from the golden file:\n"
                                  << DiffOf(expected.split(u'\n'), dump.split(u'\n'));
}

// Guards against anything in the dump that varies between builds of the same form, which would
// make the golden comparison unstable.
TEST_F(MainFormDumpTest, TwoBuildsDumpAlike) {
    EXPECT_EQ(DumpForm(BuildForm()), DumpForm(SharedForm()));
}

}  // namespace
