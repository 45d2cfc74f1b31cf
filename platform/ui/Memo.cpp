/*
 * Keeps a multi-line text in a QTextDocument that the line list, the whole-text accessors and,
 * once a window exists, a QPlainTextEdit all work on. Because they share it, no text is copied
 * between them, and edits from either side reach OnChange through the document's contentsChanged
 * signal. A caret move made by a line insertion stays pending until there is an editor and no
 * update is running; settings are stored and applied when the window is made.
 */
#include "platform/ui/Memo.h"

#include "platform/ui/Application.h"
#include "platform/ui/ControlHost.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QPlainTextDocumentLayout>
#include <QtWidgets/QPlainTextEdit>

namespace {

using MemoHost = ControlHostT<QPlainTextEdit>;

// Cuts at the first NUL, where a C string would end: "ab", NUL, "cd" gives "ab".
String TextUpToNul(const String& Value) {
    const qsizetype nul = Value.indexOf(QChar(u'\0'));
    return nul < 0 ? Value : Value.left(nul);
}

// The document keeps "\n" between lines; the control's text has CR LF, as the platform's.
String ToDocumentText(const String& Value) {
    String text = TextUpToNul(Value);
    // The pair goes first: replacing single CRs before it would turn one CR LF into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace

// ---- lines ----

int TMemoStrings::Count() const {
    // A QTextDocument has at least one block, and a block's length includes its separator, so an
    // empty last block has length 1. An empty document gives 1 - 1 = 0 lines, "a\n" gives 2 - 1 =
    // 1, "a\nb" gives 2.
    const QTextDocument* const document = memo_->Document();
    const int blocks = document->blockCount();
    return document->lastBlock().length() <= 1 ? blocks - 1 : blocks;
}

String TMemoStrings::Get(int Index) const {
    if (Index < 0 || Index >= Count()) {
        RaiseListIndexError(Index);
    }
    return memo_->Document()->findBlockByNumber(Index).text();
}

void TMemoStrings::Put(int Index, const String& S) {
    if (Index < 0 || Index >= Count()) {
        RaiseListIndexError(Index);
    }
    // The selection stops before the block's separator, so the line's own break stays. Breaks
    // inside S split it into several lines.
    QTextCursor cursor(memo_->Document()->findBlockByNumber(Index));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(ToDocumentText(S));
}

void TMemoStrings::Insert(int Index, const String& S) {
    QTextDocument* const document = memo_->Document();
    const String line = ToDocumentText(S);
    QTextCursor cursor(document);
    if (Index >= 0 && Index < document->blockCount()) {
        // Before an existing line (the empty one after a final break included).
        cursor = QTextCursor(document->findBlockByNumber(Index));
        // Index == Count() also lands here when the last block is empty: for "a\n", Insert(1, "b")
        // gives "a\nb\n". The caret ends at the start of the following line.
        cursor.insertText(line + u'\n');
    } else if (Index == Count()) {
        // After a last line that has no break of its own.
        cursor.movePosition(QTextCursor::End);
        // "a\nb" has two blocks and two lines, so Insert(2, "c") gives "a\nb\nc", without a final
        // break.
        cursor.insertText(u'\n' + line);
    } else {
        RaiseListIndexError(Index);
    }
    memo_->MoveCaret(cursor);
}

void TMemoStrings::Delete(int Index) {
    if (Index < 0 || Index >= Count()) {
        RaiseListIndexError(Index);
    }
    QTextCursor cursor(memo_->Document()->findBlockByNumber(Index));
    if (!cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor)) {
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}

void TMemoStrings::Clear() {
    memo_->Document()->clear();
}

void TMemoStrings::SetUpdateState(bool Updating) {
    if (QPlainTextEdit* const editor = memo_->Editor()) {
        editor->setUpdatesEnabled(!Updating);
    }
    if (!Updating) {
        memo_->ShowPendingCaret();
    }
}

// ---- memo ----

TMemo::TMemo(TComponent* AOwner)
    : TWinControl(AOwner),
      document_(std::make_unique<QTextDocument>()),
      caret_(document_.get()),
      lines_(std::make_unique<TMemoStrings>(this)) {
    document_->setUndoRedoEnabled(false);  // appending many lines must not keep their history
    QObject::connect(document_.get(), &QTextDocument::contentsChanged, document_.get(),
                     [this] { GuardedCall([this] { DocumentChanged(); }, this); });
    SetControlStyle(csClickEvents | csSetCaption | csDoubleClicks);
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
}

// Members are destroyed after this body but before the base destructor runs, so leaving the window
// to TWinControl would be too late for the document.
TMemo::~TMemo() {
    Destroying();
    DestroyHandle();  // the widget goes before the document it shows
}

QPlainTextEdit* TMemo::Editor() const {
    // The cast holds because CreateWindowHandle makes the host as a MemoHost.
    return HandleAllocated() ? static_cast<MemoHost*>(Host()) : nullptr;
}

void TMemo::MoveCaret(const QTextCursor& At) {
    caret_ = At;
    caretPending_ = true;
    // Within an update the caret moves once, at its end.
    if (lines_->UpdateCount() == 0) {
        ShowPendingCaret();
    }
}

void TMemo::ShowPendingCaret() {
    QPlainTextEdit* const editor = Editor();
    // Without an editor the flag stays set and caret_ keeps the place; CreateWindowHandle then
    // hands it to the new editor and clears the flag.
    if (caretPending_ && editor != nullptr) {
        editor->setTextCursor(caret_);  // which scrolls the caret into view
        caretPending_ = false;
    }
}

void TMemo::DocumentChanged() {
    if (!HasState(csLoading) && !HasState(csDestroying)) {
        Change();
    }
}

void TMemo::Change() {
    if (OnChange) {
        OnChange(this);
    }
}

String TMemo::GetText() const {
    String text = document_->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void TMemo::SetTextValue(const String& Value) {
    document_->setPlainText(ToDocumentText(Value));
}

void TMemo::SetScrollBars(TScrollStyle Value) {
    scrollBars_ = Value;
    ApplyWindowSettings();
}

void TMemo::SetReadOnly(bool Value) {
    readOnly_ = Value;
    ApplyWindowSettings();
}

void TMemo::SetWordWrap(bool Value) {
    wordWrap_ = Value;
    ApplyWindowSettings();
}

ControlHost* TMemo::CreateWindowHandle(const TCreateParams& Params) {
    // The editor's layout comes with the editor: laying the lines out costs a font set-up,
    // which a memo on a page nobody opened need not pay.
    if (qobject_cast<QPlainTextDocumentLayout*>(document_->documentLayout()) == nullptr) {
        document_->setDocumentLayout(new QPlainTextDocumentLayout(document_.get()));
    }
    auto* const host = new MemoHost(this, Params.WndParent);
    // QPlainTextEdit accepts only a document with a QPlainTextDocumentLayout, so the layout must
    // be set before this. The cursor follows after it, since a cursor works only in the document
    // it belongs to.
    host->setDocument(document_.get());
    host->setTextCursor(caret_);  // brought into view when the window is first shown
    caretPending_ = false;
    return host;
}

void TMemo::CreateWnd() {
    // The window must exist first: ApplyWindowSettings does nothing without an editor.
    TWinControl::CreateWnd();
    ApplyWindowSettings();
}

void TMemo::ApplyWindowSettings() {
    QPlainTextEdit* const editor = Editor();
    if (editor == nullptr) {
        return;
    }
    const bool horizontal = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    const bool vertical = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    editor->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    editor->setLineWrapMode(wordWrap_ && !horizontal ? QPlainTextEdit::WidgetWidth
                                                     : QPlainTextEdit::NoWrap);
    editor->setReadOnly(readOnly_);
}

void TMemo::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE:
            Message.Result = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTALLKEYS;
            return;
        case WM_GETTEXTLENGTH:
            // Counts each break as two characters, as GetText returns it: "a\nb" in the document
            // has length 4.
            Message.Result = GetText().size();
            return;
        default:
            break;
    }
    TWinControl::WndProc(Message);
}

void TMemo::DefaultHandler(TMessage& Message) {
    // Other messages end here without reaching the base handler.
    if (IsNativeEventMessage(Message.Msg)) {
        TWinControl::DefaultHandler(Message);
    }
}
