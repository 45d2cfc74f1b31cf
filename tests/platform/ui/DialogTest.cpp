/*
 * Drives the file dialogs, message boxes and input boxes without a user. Most tests install a hook
 * scope whose lambda answers in place of the dialog, then compare what the caller gets back: the
 * return value, the file name and the recorded message texts. The lambdas capture the tests'
 * locals by reference, so those are declared before the scope and outlive it. The last two tests
 * install no hook; a zero-delay timer operates the real Qt widget while the call under test
 * blocks.
 */
#include "platform/ui/FileDialogs.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

namespace {

// Must outlive the scope that RecordMessages returns, which keeps writing to it. The two lists
// grow together, so texts[i] and captions[i] belong to the same box.
struct MessageLog {
    QStringList texts;
    QStringList captions;
    int answer = IDYES;
};

// Records every message box and answers with log.answer.
TMessageBoxHookScope RecordMessages(MessageLog& log) {
    // The log is captured by reference, so the answer is read when a box appears and may be
    // changed after the hook is installed. The style argument is ignored: the answer is given even
    // where the box has no such button.
    return TMessageBoxHookScope([&log](const String& text, const String& caption, std::uint32_t) {
        log.texts << text;
        log.captions << caption;
        return log.answer;
    });
}

// A save dialog as the configuration file uses it.
struct SaveFixture {
    SaveFixture() : dialog(nullptr) {
        dialog.SetTitle(QStringLiteral("Save Configuration File QV61K7u-M Logger"));
        dialog.SetFilter(QStringLiteral("QuorvanDataFile|*.qxd"));
        dialog.SetDefaultExt(QStringLiteral("qxd"));
        // The tests lean on two of these: ofPathMustExist refuses a missing folder, and
        // ofOverwritePrompt asks about an existing file.
        dialog.SetOptions(ofOverwritePrompt | ofHideReadOnly | ofPathMustExist | ofEnableSizing);
        dialog.SetInitialDir(dir.path());
    }
    String Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Declared before the dialog, so it is destroyed after it. QTemporaryDir deletes the folder
    // with its files, which gives each fixture an empty place to start from.
    QTemporaryDir dir;
    TSaveDialog dialog;
};

TEST(DialogTest, SaveDialogAnsweredByTheHookAddsTheDefaultExtension) {
    struct Case {
        const char* typed;
        const char* expected;
    };
    // A name without an extension gets "qxd", and one that has its own keeps it. In
    // "with.dot/inside" the dot belongs to the folder, so the file still counts as having none.
    const Case cases[] = {
        {"site_DT_20150703", "site_DT_20150703.qxd"},
        {"plain.txt", "plain.txt"},
        {"with.dot/inside", "with.dot/inside.qxd"},
    };
    for (const Case& c : cases) {
        SaveFixture f;
        // The fixture asks for an existing path, so the third case would be refused without this
        // folder.
        QDir(f.dir.path()).mkdir(QStringLiteral("with.dot"));
        const TFileDialogHookScope scope([&](TOpenDialog&, String& name) {
            name = QString::fromLatin1(c.typed);  // relative: taken from InitialDir
            return true;
        });
        EXPECT_TRUE(f.dialog.Execute()) << c.typed;
        EXPECT_EQ(f.dialog.FileName(), f.Path(c.expected));
    }
}

TEST(DialogTest, CancelledDialogReturnsFalseAndChangesNothing) {
    SaveFixture f;
    f.dialog.SetFileName(QStringLiteral("proposed"));
    String offered;
    const TFileDialogHookScope scope([&](TOpenDialog& dialog, String& name) {
        // Taken before the name is overwritten below, since the hook gets one string for both the
        // proposal and the answer.
        offered = name;
        EXPECT_EQ(dialog.Title(), QStringLiteral("Save Configuration File QV61K7u-M Logger"));
        // Written although the hook then cancels, to show that the dialog drops the text instead
        // of storing it.
        name = QStringLiteral("typed then cancelled");
        return false;
    });
    EXPECT_FALSE(f.dialog.Execute());
    EXPECT_EQ(offered, QStringLiteral("proposed")) << "the hook sees the proposed name";
    EXPECT_EQ(f.dialog.FileName(), QStringLiteral("proposed"));
}

TEST(DialogTest, OverwritePromptDecidesAboutAnExistingFile) {
    struct Case {
        TOpenOptions options;
        int answer;
        bool accepted;
        int prompts;
    };
    // In the last row the answer would be No, but with the option off nobody is asked: the name is
    // accepted and no prompt is counted.
    const Case cases[] = {
        {ofOverwritePrompt, IDYES, true, 1},
        {ofOverwritePrompt, IDNO, false, 1},
        {0, IDNO, true, 0},
    };
    for (const Case& c : cases) {
        SaveFixture f;
        // The hook answers "old" while the file on disk is "old.qxd", so the prompt appears only
        // if the default extension is added before the check for an existing file.
        QFile existing(f.Path("old.qxd"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.close();
        f.dialog.SetOptions(c.options);
        MessageLog log;
        log.answer = c.answer;
        const auto messages = RecordMessages(log);
        const TFileDialogHookScope scope([](TOpenDialog&, String& name) {
            name = QStringLiteral("old");
            return true;
        });
        EXPECT_EQ(f.dialog.Execute(), c.accepted);
        EXPECT_EQ(log.texts.size(), c.prompts);
        // No name was set beforehand, so a refused one must leave FileName empty.
        EXPECT_EQ(f.dialog.FileName().isEmpty(), !c.accepted);
        // Without a prompt the lists are empty and have no element 0 to read.
        if (c.prompts > 0) {
            EXPECT_TRUE(log.texts[0].startsWith(f.Path("old.qxd") + " already exists."));
            EXPECT_EQ(log.captions[0], QStringLiteral("Confirm Save As"));
        }
    }
}

TEST(DialogTest, NamesTheDialogWouldRefuseAreReportedAndNotTaken) {
    SaveFixture f;
    MessageLog log;
    const auto messages = RecordMessages(log);
    const TFileDialogHookScope scope([&](TOpenDialog&, String& name) {
        name = f.Path("missing-folder/file");
        return true;
    });
    EXPECT_FALSE(f.dialog.Execute()) << "path must exist";
    // An assertion that ends the test, because the next line reads the first entry.
    ASSERT_EQ(log.texts.size(), 1);
    EXPECT_TRUE(log.texts[0].contains(QStringLiteral("Path does not exist")));

    // The same hook and log serve this dialog too, so it is offered the same missing file, and the
    // count of 2 below includes the message from the save dialog.
    TOpenDialog open(nullptr);
    open.SetOptions(DefaultOpenOptions | ofFileMustExist);
    EXPECT_FALSE(open.Execute()) << "file must exist";
    EXPECT_EQ(log.texts.size(), 2);

    TOpenDialog lenient(nullptr);
    EXPECT_TRUE(lenient.Execute()) << "by default an open dialog takes a new name";
    // No default extension was set on this dialog, so the name comes back exactly as the hook gave
    // it.
    EXPECT_EQ(lenient.FileName(), f.Path("missing-folder/file"));
}

// Each description shows once with its patterns after it: a description that already ends in
// its own patterns, as descriptions commonly do, is not given them a second time.
TEST(DialogTest, FilterBecomesQtNameFilters) {
    // Descriptions and patterns alternate between the bars, so "odd", which has no patterns,
    // yields no filter. Brackets are replaced only when they list the same patterns, whether split
    // by semicolons or commas: "(*.txt)" before "*.txt;*.csv" lists just one of two, so it stays
    // and the full list follows it.
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"QuorvanDataFile|*.qxd", {QStringLiteral("QuorvanDataFile (*.qxd)")}},
        {"Text|*.txt;*.csv|All|*.*",
         {QStringLiteral("Text (*.txt *.csv)"), QStringLiteral("All (*.*)")}},
        {"odd", {}},
        {"Theme files (*.theme)|*.theme|All files (*)|*",
         {QStringLiteral("Theme files (*.theme)"), QStringLiteral("All files (*)")}},
        {"Text (*.txt;*.csv)|*.txt;*.csv", {QStringLiteral("Text (*.txt *.csv)")}},
        {"Text (*.txt, *.csv)|*.txt;*.csv", {QStringLiteral("Text (*.txt *.csv)")}},
        // Other words in brackets are part of the description.
        {"Text (plain)|*.txt", {QStringLiteral("Text (plain) (*.txt)")}},
        {"Text (*.txt)|*.txt;*.csv", {QStringLiteral("Text (*.txt) (*.txt *.csv)")}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TOpenDialog::QtNameFilters(QString::fromUtf8(c.filter)), c.expected) << c.filter;
    }
}

TEST(DialogTest, InputBoxGivesTheTypedTextOrTheDefault) {
    String caption;
    String prompt;
    // Captured by reference, so clearing it later turns the same hook from accepting into
    // cancelling.
    bool ok = true;
    const TInputQueryHookScope scope([&](const String& c, const String& p, String& value) {
        caption = c;
        prompt = p;
        value = QStringLiteral("mirtalosk");
        return ok;
    });
    EXPECT_EQ(InputBox(QStringLiteral("Password:"), QStringLiteral("Please type your Password"),
                       String()),
              QStringLiteral("mirtalosk"));
    EXPECT_EQ(caption, QStringLiteral("Password:"));
    EXPECT_EQ(prompt, QStringLiteral("Please type your Password"));

    ok = false;
    EXPECT_EQ(InputBox(QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("default")),
              QStringLiteral("default"))
        << "a cancelled box gives the default, whatever was typed";
    String value = QStringLiteral("kept");
    EXPECT_FALSE(InputQuery(QStringLiteral("c"), QStringLiteral("p"), value));
    EXPECT_EQ(value, QStringLiteral("kept"));
}

// The real boxes, answered by pressing their buttons once they are open.
template <class Box, class Act>
void WhenOpen(Act act) {
    // The timer can fire only once an event loop runs, and that is the loop of the modal box
    // itself. WhenOpen therefore has to be called before the call that opens the box.
    QTimer::singleShot(0, [act] {
        if (auto* box = qobject_cast<Box*>(QApplication::activeModalWidget())) {
            act(*box);
        }
    });
}

TEST(DialogTest, RealMessageBoxAnswersWithTheButtonPressed) {
    struct Case {
        std::uint32_t type;
        QMessageBox::StandardButton press;
        int expected;
    };
    const Case cases[] = {
        {MB_YESNO, QMessageBox::No, IDNO},
        {MB_YESNOCANCEL, QMessageBox::Yes, IDYES},
        {MB_OKCANCEL, QMessageBox::Cancel, IDCANCEL},
        {MB_OK, QMessageBox::Ok, IDOK},
    };
    for (const Case& c : cases) {
        WhenOpen<QMessageBox>([&c](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Caption"));
            // QMessageBox::button gives null for a button the box lacks, so each case must press
            // one that its type shows. The click closes the box and lets MessageBox return.
            box.button(c.press)->click();
        });
        EXPECT_EQ(MessageBox(QStringLiteral("Text"), QStringLiteral("Caption"), c.type),
                  c.expected);
    }
}

TEST(DialogTest, RealInputBoxReturnsTheTypedText) {
    WhenOpen<QInputDialog>([](QInputDialog& box) {
        EXPECT_EQ(box.labelText(), QStringLiteral("Please type your Password"));
        box.setTextValue(QStringLiteral("typed"));
        box.accept();
    });
    EXPECT_EQ(InputBox(QStringLiteral("Password:"), QStringLiteral("Please type your Password"),
                       String()),
              QStringLiteral("typed"));
    WhenOpen<QInputDialog>([](QInputDialog& box) { box.reject(); });
    EXPECT_EQ(InputBox(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
}

}  // namespace
