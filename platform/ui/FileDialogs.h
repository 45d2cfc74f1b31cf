// TOpenDialog and TSaveDialog: choosing a file name to open or to save. Filter is written
// "description|pattern|description|pattern...", patterns separated by ";".
#pragma once

#include "platform/ui/Dialogs.h"

#include <QtCore/QStringList>

#include <cstdint>
#include <functional>

enum TOpenOption : std::uint32_t {
    ofReadOnly = 1u << 0,
    ofOverwritePrompt = 1u << 1,
    ofHideReadOnly = 1u << 2,
    ofNoChangeDir = 1u << 3,
    ofShowHelp = 1u << 4,
    ofNoValidate = 1u << 5,
    ofAllowMultiSelect = 1u << 6,
    ofExtensionDifferent = 1u << 7,
    ofPathMustExist = 1u << 8,
    ofFileMustExist = 1u << 9,
    ofCreatePrompt = 1u << 10,
    ofShareAware = 1u << 11,
    ofNoReadOnlyReturn = 1u << 12,
    ofNoTestFileCreate = 1u << 13,
    ofNoNetworkButton = 1u << 14,
    ofNoLongNames = 1u << 15,
    ofOldStyleDialog = 1u << 16,
    ofNoDereferenceLinks = 1u << 17,
    ofEnableIncludeNotify = 1u << 18,
    ofEnableSizing = 1u << 19,
    ofDontAddToRecent = 1u << 20,
    ofForceShowHidden = 1u << 21,
};
using TOpenOptions = std::uint32_t;
inline constexpr TOpenOptions DefaultOpenOptions = ofHideReadOnly | ofEnableSizing;

class TOpenDialog;

// Answers a file dialog in place of the user: FileName comes in as the dialog proposes it and
// goes out as "typed"; false means Cancel.
using TFileDialogHook = std::function<bool(TOpenDialog& Dialog, String& FileName)>;

class TOpenDialog : public TCommonDialog {
public:
    using TCommonDialog::TCommonDialog;

    // Shows the dialog. On OK the chosen name, with DefaultExt added when it has no
    // extension, becomes FileName; on Cancel nothing changes.
    bool Execute() override;

    const String& Title() const { return title_; }
    void SetTitle(const String& Value) { title_ = Value; }
    const String& Filter() const { return filter_; }
    void SetFilter(const String& Value) { filter_ = Value; }
    // 1-based index of the filter pair shown first.
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int Value) { filterIndex_ = Value; }
    // Without the dot.
    const String& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const String& Value) { defaultExt_ = Value; }
    const String& FileName() const { return fileName_; }
    void SetFileName(const String& Value) { fileName_ = Value; }
    const String& InitialDir() const { return initialDir_; }
    void SetInitialDir(const String& Value) { initialDir_ = Value; }
    TOpenOptions Options() const { return options_; }
    void SetOptions(TOpenOptions Value) { options_ = Value; }

    // True for the save dialog.
    virtual bool IsSaveDialog() const { return false; }

    // Installs the hook (empty: the real dialog); returns the previous one.
    static TFileDialogHook SetExecuteHook(TFileDialogHook Hook);

    // The name with "." + DefaultExt added when its last path component has no extension.
    String WithDefaultExt(const String& Name) const;
    // "a|*.x;*.y|b|*.z" as the name filters of Qt's dialog: "a (*.x *.y)", "b (*.z)"; "a (*.x)|*.x"
    // gives "a (*.x)".
    static QStringList QtNameFilters(const String& Filter);

private:
    // The description less a last bracket that lists exactly these patterns.
    static String DescriptionWithoutPatterns(const String& Description,
                                             const QStringList& Patterns);
    bool RunQtDialog(String& Name);
    // The checks the real dialog makes before it closes with OK, for a name a hook gave:
    // false (after telling the user) when the dialog would not accept it.
    bool AcceptName(const String& Name, bool AskOverwrite) const;

    String title_;
    String filter_;
    int filterIndex_ = 1;
    String defaultExt_;
    String fileName_;
    String initialDir_;
    TOpenOptions options_ = DefaultOpenOptions;
};

class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;
    bool IsSaveDialog() const override { return true; }
};

using TFileDialogHookScope = TDialogHookScope<TFileDialogHook, TOpenDialog::SetExecuteHook>;
