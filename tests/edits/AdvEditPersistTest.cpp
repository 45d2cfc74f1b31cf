// The enhanced edit's persistence: the field's text and lookup history written when its window
// goes and read back once a form is loaded, in an INI file or the registry.
#include "edits/AdvEdit.h"
#include "platform/core/IniFile.h"
#include "platform/system/RegIniFile.h"
#include "platform/ui/Forms.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include "tests/kit/UiInput.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Filled by position in the tests, so the order of the members matters.
struct Settings {
    AdvEdit::TPersistenceLocation location = AdvEdit::plInifile;
    String key;
    bool history = true;
};

// A form with one persistent field named CustName, built while loading as the program builds
// its forms; Fill runs before loading ends.
class PersistForm : public TForm {
public:
    PersistForm(const Settings& S, const std::function<void(TAdvEdit*)>& Fill = {})
        : TForm(nullptr) {
        // Everything up to EndLoading counts as loading, so location, key and history are in place
        // before the stored values are read.
        BeginLoading();
        field = new TAdvEdit(this);
        // The name serves as the INI section and as the name of the text's entry, as in
        // "[CustName]" followed by "CustName=North".
        field->SetName("CustName");
        field->SetParent(this);
        field->Persistence()->SetEnable(true);
        field->Persistence()->SetLocation(S.location);
        field->Persistence()->SetKey(S.key);
        field->Lookup()->SetEnabled(true);
        field->Lookup()->SetHistory(S.history);
        // Calling an empty std::function throws, and most tests pass none.
        if (Fill) {
            Fill(field);
        }
        // The stored values are read by the time this returns: tests look at the field right after
        // construction, before any window exists.
        EndLoading();
    }
    TAdvEdit* field = nullptr;
};

// Copies the list into a QStringList, which can be compared and printed as a whole.
QStringList Strings(TStrings* List) {
    QStringList items;
    for (int i = 0; i < List->Count(); ++i) {
        items << List->Get(i);
    }
    return items;
}

class AdvEditPersistTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running without its directory or registry.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(registry_.Valid());
    }
    String File() const { return dir_.filePath("fields.ini"); }
    Settings Ini() const { return {AdvEdit::plInifile, File(), true}; }
    // Saves a field holding Text with the given history, as its window goes.
    void Save(const Settings& S, const String& Text, const QStringList& Display,
              const QStringList& Values) {
        // Building the form already reads whatever is stored under S, so leftovers from an earlier
        // save would join the new history.
        PersistForm form(S);
        for (const String& entry : Display) {
            form.field->Lookup()->DisplayList()->Add(entry);
        }
        for (const String& value : Values) {
            form.field->Lookup()->ValueList()->Add(value);
        }
        // Set after loading, so that reading stored values cannot replace it.
        form.field->SetText(Text);
        // Saving is tied to the window going, so the form must have been shown. The write happens
        // when form is destroyed at the end of this method.
        UiInput::ShowForm(&form);
    }

    QTemporaryDir dir_;
    TemporaryRegistry registry_;
};

TEST_F(AdvEditPersistTest, WritesTheFileAndReadsItBack) {
    Save(Ini(), "North", {"North", "South"}, {"17", "23"});
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compares bytes, which pins the CRLF line ends, the order of entries and the numbering from
    // 1.
    EXPECT_EQ(file.readAll(), QByteArray("[CustName]\r\n"
                                         "CustName=North\r\n"
                                         "LOOKUPCOUNT=2\r\n"
                                         "LOOKUPDISPL1=North\r\n"
                                         "LOOKUPVAL1=17\r\n"
                                         "LOOKUPDISPL2=South\r\n"
                                         "LOOKUPVAL2=23\r\n"));
    // "West" is added while loading, before the stored entries, and so comes first in the result.
    PersistForm again(Ini(), [](TAdvEdit* Field) { Field->Lookup()->DisplayList()->Add("West"); });
    EXPECT_EQ(again.field->Text(), "North");
    EXPECT_EQ(Strings(again.field->Lookup()->DisplayList()),
              (QStringList{"West", "North", "South"}))
        << "loading appends";
    EXPECT_EQ(Strings(again.field->Lookup()->ValueList()), (QStringList{"17", "23"}));
}

TEST_F(AdvEditPersistTest, HistoryEntriesStayOnTheirValues) {
    struct Case {
        const char* name;
        QStringList display;
        QStringList values;
        QStringList readValues;
    };
    const Case cases[] = {
        {"three values, the last too", {"a", "b", "c"}, {"1", "2", "3"}, {"1", "2", "3"}},
        {"an empty middle value", {"a", "b", "c"}, {"1", "", "3"}, {"1", "", "3"}},
        {"no values", {"a", "b"}, {}, {}},
    };
    for (const Case& c : cases) {
        // Without this, Save would load the previous case's history and write it again together
        // with the new one.
        QFile::remove(File());
        Save(Ini(), "a", c.display, c.values);
        TIniFile ini(File());
        // Asks whether the entry exists, since reading it could not tell an empty value from a
        // missing one. With {"1", "", "3"}, LOOKUPVAL2 must be there.
        for (int n = 1; n <= c.values.size(); ++n) {
            EXPECT_TRUE(ini.ValueExists("CustName", QStringLiteral("LOOKUPVAL%1").arg(n)))
                << c.name;
        }
        PersistForm again(Ini());
        EXPECT_EQ(Strings(again.field->Lookup()->DisplayList()), c.display) << c.name;
        EXPECT_EQ(Strings(again.field->Lookup()->ValueList()), c.readValues) << c.name;
    }
}

TEST_F(AdvEditPersistTest, AnAtSignIsNoValue) {
    Save(Ini(), "@", {}, {});
    // The text set before reading shows the difference: had "@" been read as a value, it would
    // have replaced "kept".
    PersistForm again(Ini(), [](TAdvEdit* Field) { Field->SetText("kept"); });
    EXPECT_EQ(again.field->Text(), "kept");
}

TEST_F(AdvEditPersistTest, RegistryKeepsTheSameNames) {
    const Settings registry{AdvEdit::plRegistry, "Software\\Quorvan\\Fields", true};
    Save(registry, "North", {"North"}, {"17"});
    TRegIniFile store("Software\\Quorvan\\Fields");
    // "@" as the default makes a missing entry differ from any text this test stores.
    EXPECT_EQ(store.ReadString("", "CustName", "@"), "North") << "an empty section is the key";
    EXPECT_EQ(store.ReadInteger("", "LOOKUPCOUNT", 0), 1);
    EXPECT_EQ(store.ReadString("", "LOOKUPVAL1", ""), "17");
    PersistForm again(registry);
    EXPECT_EQ(again.field->Text(), "North");
    EXPECT_EQ(Strings(again.field->Lookup()->DisplayList()), (QStringList{"North"}));
}

TEST_F(AdvEditPersistTest, PrefixAndSuffixAreKeptWithTheText) {
    PersistForm form(Ini(), [](TAdvEdit* Field) {
        Field->SetPrefix("+");
        Field->SetSuffix(" kg");
    });
    form.field->SetText("12");
    UiInput::ShowForm(&form);
    // Needs the window shown above: remaking it destroys the old one, which saves while the form
    // lives on.
    form.field->SetEditAlign(eaRight);  // the window is made again: saved
    // The stored text is the whole caption, prefix and suffix included, although SetText was given
    // just "12".
    EXPECT_EQ(TIniFile(File()).ReadString("CustName", "CustName", ""), "+12 kg");
}

TEST(AdvEditPersistInertTest, FieldAsOnTheMainWindowWritesNothing) {
    TemporaryRegistry registry;
    {
        // The inner scope destroys the form and its window before the check, as that is the moment
        // a persistent field would write.
        TForm form(nullptr);
        form.BeginLoading();
        auto* const field = new TAdvEdit(&form);
        field->SetName("CellNumber1");
        field->SetParent(&form);
        // Persistence is not touched here, so the test covers its default state.
        field->Lookup()->SetSeparator(u';');
        form.EndLoading();
        field->SetText("0821234567");
        UiInput::ShowForm(&form);
    }
    EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/qv61"));
}

}  // namespace
