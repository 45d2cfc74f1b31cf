/*
 * Asks for a file name, either through Qt's dialog or through an installed hook that answers in
 * the user's place. Execute works on a copy of the stored name and writes it back only on success.
 * Both routes add the default extension and then run AcceptName, so the checks see the final name.
 * The hook is one static value shared by all dialogs.
 */
#include "platform/ui/FileDialogs.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalQtDialog.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include <utility>

namespace {

// A function-local static is built on first use, so a hook can be installed even during static
// initialisation.
TFileDialogHook& FileDialogHook() {
    static TFileDialogHook hook;
    return hook;
}

}  // namespace

TFileDialogHook TOpenDialog::SetExecuteHook(TFileDialogHook Hook) {
    return std::exchange(::FileDialogHook(), std::move(Hook));
}

bool TOpenDialog::Execute() {
    String name = fileName_;
    DoShow();
    // A copy, so a hook that installs another one while it runs does not destroy the function
    // being executed.
    const TFileDialogHook hook = FileDialogHook();
    bool ok = false;
    if (hook) {
        ok = hook(*this, name);
        // With the initial directory "/data" and extension "txt", a hook's answer "a" becomes
        // "/data/a" here and "/data/a.txt" below.
        if (ok && QFileInfo(name).isRelative() && !initialDir_.isEmpty()) {
            name = QDir(initialDir_).filePath(name);
        }
        ok = ok && !name.isEmpty();
        if (ok) {
            name = WithDefaultExt(name);
        }
        ok = ok && AcceptName(name, true);
    } else {
        ok = RunQtDialog(name);
    }
    DoClose();
    if (ok) {
        fileName_ = name;
    }
    return ok;
}

String TOpenDialog::WithDefaultExt(const String& Name) const {
    if (defaultExt_.isEmpty()) {
        return Name;
    }
    const String base = QFileInfo(Name).fileName();
    // Only the last path component is tested: "/x.d/a" still gets the extension, while "a.b", ".a"
    // and "a." stay as they are. A name ending in a slash has no last component and is left alone.
    if (base.isEmpty() || base.contains(u'.')) {
        return Name;
    }
    return Name + u'.' + defaultExt_;
}

QStringList TOpenDialog::QtNameFilters(const String& Filter) {
    QStringList result;
    const QStringList parts = Filter.split(u'|');
    // A description without a pattern after it is dropped: "a|*.x|b" splits into three parts and
    // the loop stops at i = 2. An empty filter splits into one empty part and gives no filters.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        result.append(DescriptionWithoutPatterns(parts[i], patterns) + QStringLiteral(" (") +
                      patterns.join(u' ') + u')');
    }
    return result;
}

String TOpenDialog::DescriptionWithoutPatterns(const String& Description,
                                               const QStringList& Patterns) {
    // Descriptions commonly show their patterns already, as "Text files (*.txt)": Qt's dialog
    // reads the patterns from the last brackets, so those are written once, in its form.
    const String trimmed = Description.trimmed();
    const qsizetype open = trimmed.lastIndexOf(u'(');
    if (!trimmed.endsWith(u')') || open < 0) {
        return Description;
    }
    static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
    // For "a (*.x)" the size is 7 and the bracket is at 2, so mid(3, 3) yields "*.x".
    const QStringList shown =
        trimmed.mid(open + 1, trimmed.size() - open - 2).split(separators, Qt::SkipEmptyParts);
    // The lists must agree in order and letter case; otherwise the brackets stay as part of the
    // description.
    return shown == Patterns ? trimmed.left(open).trimmed() : Description;
}

bool TOpenDialog::AcceptName(const String& Name, bool AskOverwrite) const {
    const QFileInfo info(Name);
    // Tested before the file itself, so a missing directory is reported as such. A relative name
    // is resolved against the current directory.
    if ((options_ & ofPathMustExist) != 0 && !info.absoluteDir().exists()) {
        MessageBox(Name + QStringLiteral("\nPath does not exist.\nCheck the path and try again."),
                   title_, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if ((options_ & ofFileMustExist) != 0 && !info.exists()) {
        MessageBox(Name + QStringLiteral("\nFile not found.\nCheck the file name and try again."),
                   title_, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (AskOverwrite && IsSaveDialog() && (options_ & ofOverwritePrompt) != 0 && info.exists()) {
        // The second button is the default, so pressing Enter at once answers No and keeps the
        // existing file.
        return MessageBox(Name + QStringLiteral(" already exists.\nDo you want to replace it?"),
                          QStringLiteral("Confirm Save As"),
                          MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
    }
    return true;
}

bool TOpenDialog::RunQtDialog(String& Name) {
    String directory = initialDir_;
    if (directory.isEmpty() && !Name.isEmpty()) {
        directory = QFileInfo(Name).path();
    }
    TModalQtDialog<QFileDialog> dialog(QApplication::activeWindow(), title_, directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(IsSaveDialog() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode((options_ & ofFileMustExist) != 0 ? QFileDialog::ExistingFile
                                                         : QFileDialog::AnyFile);
    // The Qt option is the negative of ours: leaving out ofOverwritePrompt switches the question
    // off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (options_ & ofOverwritePrompt) == 0);
    dialog.setSizeGripEnabled((options_ & ofEnableSizing) != 0);
    const QStringList filters = QtNameFilters(filter_);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex 2 selects filters[1]; an index outside the list leaves Qt's own choice.
        if (filterIndex_ >= 1 && filterIndex_ <= filters.size()) {
            dialog.selectNameFilter(filters[filterIndex_ - 1]);
        }
    }
    dialog.setDefaultSuffix(defaultExt_);
    if (!Name.isEmpty()) {
        // Only the last component is passed, so the directory chosen above stays in force.
        dialog.selectFile(QFileInfo(Name).fileName());
    }
    if (dialog.Run() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    // A name that already received the suffix from Qt contains a dot and comes back unchanged.
    Name = WithDefaultExt(dialog.selectedFiles().constFirst());
    // Qt's dialog already asked about replacing a file.
    return AcceptName(Name, false);
}
