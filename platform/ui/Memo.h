// TMemo: the multi-line text field over QPlainTextEdit. Its Lines are the text's lines: Add
// appends one line (and a line break), Count leaves out the empty line after a final break.
// The text lives in a document the memo owns, so Lines work before and after the window
// exists, and appending stays cheap however long the text grows. As on the platform, a line
// Lines inserts puts the caret after itself and the view scrolls to it, so a log memo shows
// its newest line.
#pragma once

#include "platform/core/Strings.h"
#include "platform/ui/Edit.h"

#include <QtGui/QTextCursor>

#include <memory>

class QPlainTextEdit;
class QTextDocument;
class TMemo;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemoStrings final : public TStrings {
public:
    explicit TMemoStrings(TMemo* Memo) : memo_(Memo) {}
    int Count() const override;
    String Get(int Index) const override;
    void Put(int Index, const String& S) override;
    void Insert(int Index, const String& S) override;
    void Delete(int Index) override;
    void Clear() override;

protected:
    void SetUpdateState(bool Updating) override;

private:
    TMemo* memo_;
};

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    void WndProc(TMessage& Message) override;

    TStrings* Lines() const { return lines_.get(); }
    void SetLines(TStrings* Value) { lines_->Assign(Value); }
    void Clear() { lines_->Clear(); }

    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle Value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool Value);
    // Long lines wrap at the window's width (not while a horizontal scroll bar is shown).
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool Value);

    TNotifyEvent OnChange;

protected:
    virtual void Change();
    String GetText() const override;
    void SetTextValue(const String& Value) override;
    ControlHost* CreateWindowHandle(const TCreateParams& Params) override;
    void CreateWnd() override;
    void DefaultHandler(TMessage& Message) override;

private:
    friend class TMemoStrings;

    QTextDocument* Document() const { return document_.get(); }
    QPlainTextEdit* Editor() const;
    void ApplyWindowSettings();
    void DocumentChanged();
    // Puts the caret at At and brings it into view (once the window exists, and not within
    // an update of the lines).
    void MoveCaret(const QTextCursor& At);
    void ShowPendingCaret();

    std::unique_ptr<QTextDocument> document_;
    // Where the caret goes when the window is made; it follows the document's edits.
    QTextCursor caret_;
    bool caretPending_ = false;  // moved while the window was missing or the lines updating
    std::unique_ptr<TMemoStrings> lines_;
    TScrollStyle scrollBars_ = ssNone;
    bool readOnly_ = false;
    bool wordWrap_ = true;
};
