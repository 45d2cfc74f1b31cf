/*
 * Implements a text field that answers the platform's edit messages on top of Qt's line editor.
 * Messages arrive in WndProc, and typed or pasted text passes the control's own rules before
 * InsertTyped puts it in place of the selection. While a handle exists the editor owns the text,
 * selection and modified flag. Without one, the control's fields hold them; window creation copies
 * them into the editor and destruction copies them back. Edits to a live editor run inside
 * RunNative, which holds back the change event until the outermost edit is finished.
 */
#include "platform/ui/Edit.h"

#include "platform/graphics/Font.h"
#include "platform/graphics/QtColor.h"
#include "platform/system/Beep.h"
#include "platform/ui/Application.h"
#include "platform/ui/EditHost.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/PopupMenu.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMenu>

#include <algorithm>

namespace {

// The native widget's own limit stays out of the way: MaxLength is the control's rule.
constexpr int kUnlimited = 0x7FFFFFF;

// Text ends at the first NUL, as it would in a C string: "ab", NUL, "cd" is cut to "ab".
String UpToNul(const String& Value) {
    const qsizetype nul = Value.indexOf(QChar(u'\0'));
    return nul < 0 ? Value : Value.left(nul);
}

// Reads the text pointer carried by a message. Null gives an empty string; any other pointer must
// lead to NUL-terminated text, because the loop has no other limit.
String FromCharPointer(LPARAM Pointer) {
    const auto* chars = reinterpret_cast<const Char*>(Pointer);
    if (chars == nullptr) {
        return String();
    }
    qsizetype length = 0;
    while (!chars[length].isNull()) {
        ++length;
    }
    return String(chars, length);
}

// The first line of a clipboard text: a single-line field takes nothing after a line break.
String FirstLine(const String& Value) {
    const qsizetype end = Value.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? Value : Value.left(end);
}

// A multi-line edit starts its text at the top of the formatting rectangle; a single-line one
// centres it vertically.
Qt::Alignment QtAlignment(TAlignment Value, bool MultiLine) {
    // Indexed by the TAlignment value, so the entries must stay in the enum's order: left, right,
    // centre.
    static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    return kAlign[Value] | (MultiLine ? Qt::AlignTop : Qt::AlignVCenter);
}

TAlignment AlignmentOfStyle(std::uint32_t Style) {
    // Right is tested first, so it wins if both style bits are set.
    if ((Style & ES_RIGHT) != 0) {
        return taRightJustify;
    }
    return (Style & ES_CENTER) != 0 ? taCenter : taLeftJustify;
}

}  // namespace

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(csClickEvents | csSetCaption | csDoubleClicks | csFixedHeight);
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
}

TCustomEdit::~TCustomEdit() {
    // The handle is destroyed here, not left to the base destructor, so that virtual calls made
    // while the window goes still reach this class.
    Destroying();
    DestroyHandle();
}

QLineEdit* TCustomEdit::Editor() const {
    // Null while there is no handle. Methods that can work without a window test this and fall
    // back to the stored fields.
    return HandleAllocated() ? static_cast<EditHost*>(Host()) : nullptr;
}

// ---- text ----

String TCustomEdit::GetText() const {
    const QLineEdit* const editor = Editor();
    return editor != nullptr ? editor->text() : text_;
}

void TCustomEdit::SetTextValue(const String& Value) {
    // Text set by code is cut at a NUL and case-converted, but MaxLength and the digits-only rule
    // do not apply to it.
    const String text = ApplyCharCase(UpToNul(Value));
    if (QLineEdit* const editor = Editor()) {
        RunNative([&] { editor->setText(text); });
        return;
    }
    // QLineEdit::setText clears the modified flag and the selection by itself; without an editor
    // that has to be done by hand, before SyncText lets a handler look at them.
    modified_ = false;
    selStart_ = 0;
    selLength_ = 0;
    SyncText(text);
}

void TCustomEdit::RunNative(const std::function<void()>& Call) {
    // While the depth is above zero the textChanged handler stays silent, so a handler of OnChange
    // never runs in the middle of an edit. Nested calls report once, from the outermost one.
    ++nativeDepth_;
    try {
        Call();
    } catch (...) {
        // The count is restored on an exception too; left raised, it would silence later change
        // events for good.
        --nativeDepth_;
        throw;
    }
    --nativeDepth_;
    // The editor is looked up again because the call may have led to the handle being destroyed.
    if (nativeDepth_ == 0 && Editor() != nullptr) {
        SyncText(Editor()->text());
    }
}

void TCustomEdit::SyncText(const String& Value) {
    // Equal text raises no event, so an edit that ends where it began is silent. The new text is
    // stored before Change runs, which lets an OnChange handler set the same text again without
    // looping.
    if (Value == text_) {
        return;
    }
    text_ = Value;
    if (!HasState(csLoading) && !HasState(csDestroying)) {
        Change();
    }
}

void TCustomEdit::Change() {
    if (OnChange) {
        OnChange(this);
    }
}

int TCustomEdit::GetTextLen() {
    // Asks by message, so a derived class that answers WM_GETTEXTLENGTH itself is respected in the
    // length checks too.
    return int(Perform(WM_GETTEXTLENGTH));
}

String TCustomEdit::ApplyCharCase(const String& Value) const {
    switch (charCase_) {
        case ecUpperCase:
            return Value.toUpper();
        case ecLowerCase:
            return Value.toLower();
        default:
            return Value;
    }
}

String TCustomEdit::FitToMaxLength(const String& Inserted) {
    if (maxLength_ <= 0) {
        return Inserted;
    }
    // The selection counts as free room because the insertion replaces it: with a limit of 10, 8
    // characters and 3 of them selected, 10 - (8 - 3) leaves room for 5.
    const int room = maxLength_ - (GetTextLen() - SelLength());
    return room <= 0 ? String() : Inserted.left(room);
}

String TCustomEdit::FilterTyped(const String& Typed) {
    String accepted;
    for (const Char c : Typed) {
        if (!numbersOnly_ || c.isDigit()) {
            accepted += c;
        }
    }
    // Case comes before the length cut, since upper-casing can lengthen text: "ß" becomes "SS".
    return FitToMaxLength(ApplyCharCase(accepted));
}

void TCustomEdit::InsertTyped(const String& Value) {
    if (QLineEdit* const editor = Editor()) {
        // QLineEdit::insert replaces the selected text, so an empty Value deletes the selection.
        // DefaultClear relies on this.
        RunNative([&] {
            editor->insert(Value);
            editor->setModified(true);
        });
        return;
    }
    // The same replacement on the stored text: in "abcdef" with start 2 and length 3, inserting
    // "X" gives "abXf" and leaves the caret at 3.
    const int start = std::min(selStart_, int(text_.size()));
    const String text = text_.left(start) + Value + text_.mid(start + selLength_);
    selStart_ = start + int(Value.size());
    selLength_ = 0;
    modified_ = true;
    SyncText(text);
}

// ---- keys ----

void TCustomEdit::DefaultKeyDown(const TMessage& Message) {
    if (auto* const editor = static_cast<EditHost*>(Editor())) {
        editor->KeyDownAction(std::uint16_t(Message.WParam), CurrentShiftState() & ~ssAlt);
    }
}

void TCustomEdit::DefaultChar(const TMessage& Message) {
    // Ctrl with a letter arrives as the letter's place in the alphabet: A is 1, C is 3, V is 22.
    constexpr char16_t kCtrlA = 1, kCtrlC = 3, kBackspace = 8, kCtrlV = 22, kCtrlX = 24,
                       kCtrlZ = 26;
    const Char c(char16_t(Message.WParam));
    switch (c.unicode()) {
        case kCtrlA:
            SelectAll();
            return;
        case kCtrlC:
            // The clipboard and undo keys are sent as messages, so a class that handles WM_COPY
            // and the like sees the key as well as the menu command.
            Perform(WM_COPY);
            return;
        case kCtrlV:
            Perform(WM_PASTE);
            return;
        case kCtrlX:
            Perform(WM_CUT);
            return;
        case kCtrlZ:
            Perform(WM_UNDO);
            return;
        case kBackspace:
            DeleteBackward();
            return;
        default:
            break;
    }
    // A character above U+FFFF comes as two messages, for example D83D then DE00 for U+1F600. The
    // first half waits here, because neither half can be checked or inserted alone.
    if (c.isHighSurrogate()) {
        pendingHighSurrogate_ = c;
        return;
    }
    const bool pair = c.isLowSurrogate() && !pendingHighSurrogate_.isNull();
    const String typed = pair ? String(pendingHighSurrogate_) + c : String(c);
    // Cleared whether or not a pair was formed, so an old first half cannot join a later
    // character.
    pendingHighSurrogate_ = Char();
    const char32_t code = pair ? QChar::surrogateToUcs4(typed[0], typed[1]) : c.unicode();
    if (!QChar::isPrint(code) || readOnly_) {
        return;  // Return, Escape, Tab and the other control characters type nothing here
    }
    const String accepted = FilterTyped(typed);
    // A typed character goes in whole or not at all. If the digits-only rule or MaxLength takes
    // away any of it, the user hears a beep.
    if (accepted.isEmpty() || accepted.size() != typed.size()) {  // never half a pair
        winapi::MessageBeep(winapi::MB_OK);
        return;
    }
    InsertTyped(accepted);
}

void TCustomEdit::DeleteBackward() {
    QLineEdit* const editor = Editor();
    if (editor == nullptr || readOnly_) {
        return;
    }
    RunNative([editor] {
        const String before = editor->text();
        editor->backspace();
        // Backspace at the start of the text removes nothing and must not mark the text as
        // modified.
        if (editor->text() != before) {
            editor->setModified(true);
        }
    });
}

// ---- properties ----

void TCustomEdit::SetMaxLength(int Value) {
    // A negative limit becomes 0, which FitToMaxLength reads as no limit. Text already present is
    // not shortened; the limit acts on later typing and pasting.
    maxLength_ = std::max(Value, 0);
}

void TCustomEdit::SetReadOnly(bool Value) {
    readOnly_ = Value;
    if (QLineEdit* const editor = Editor()) {
        editor->setReadOnly(Value);
    }
}

void TCustomEdit::SetPasswordChar(Char Value) {
    passwordChar_ = Value;
    if (QLineEdit* const editor = Editor()) {
        // The editor is told only whether a password character is set; which character it is makes
        // no difference to the echo mode.
        editor->setEchoMode(Value.isNull() ? QLineEdit::Normal : QLineEdit::Password);
    }
}

void TCustomEdit::SetCharCase(TEditCharCase Value) {
    if (charCase_ != Value) {
        charCase_ = Value;
        // Converts the text already there. Going back to the normal case changes nothing, as the
        // original letters are not kept.
        SetText(ApplyCharCase(Text()));
    }
}

void TCustomEdit::SetAlignment(TAlignment Value) {
    alignment_ = Value;
    if (QLineEdit* const editor = Editor()) {
        editor->setAlignment(QtAlignment(Value, multiLine_));
    }
}

void TCustomEdit::SetWindowAlignment(TAlignment Value) {
    // Changes only what the present editor shows. alignment_ stays as it was, so a recreated
    // window starts from that again.
    if (QLineEdit* const editor = Editor()) {
        editor->setAlignment(QtAlignment(Value, multiLine_));
    }
}

void TCustomEdit::SetBorderStyle(TBorderStyle Value) {
    if (borderStyle_ != Value) {
        borderStyle_ = Value;
        Perform(CM_BORDERCHANGED);
    }
}

TWindowFrame TCustomEdit::WindowFrame() const {
    if (borderStyle_ == bsNone) {
        return TWindowFrame::None;
    }
    return Ctl3D() ? TWindowFrame::Sunken : TWindowFrame::Single;
}

void TCustomEdit::FrameChanged() {
    // The text margins include the frame's width, so they go stale when the frame changes.
    ApplyTextMargins();
    TWinControl::FrameChanged();
}

void TCustomEdit::ApplyTextMargins() {
    // The native widget covers the whole window: its text area is the client area, inside
    // the frame, less the formatting rectangle's margins.
    if (QLineEdit* const editor = Editor()) {
        const int frame = WindowFrameWidth();
        editor->setTextMargins(leftMargin_ + frame, topMargin_ + frame, rightMargin_ + frame,
                               bottomMargin_ + frame);
    }
}

bool TCustomEdit::Modified() {
    const QLineEdit* const editor = Editor();
    return editor != nullptr ? editor->isModified() : modified_;
}

void TCustomEdit::SetModified(bool Value) {
    Perform(EM_SETMODIFY, Value ? 1 : 0);
}

bool TCustomEdit::CanUndo() {
    return Perform(EM_CANUNDO) != 0;
}

// ---- selection ----

int TCustomEdit::SelStart() {
    const QLineEdit* const editor = Editor();
    if (editor == nullptr) {
        return selStart_;
    }
    // selectionStart gives -1 when nothing is selected, so the caret position stands in as an
    // empty selection's start.
    return editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition();
}

int TCustomEdit::SelLength() {
    const QLineEdit* const editor = Editor();
    return editor != nullptr ? editor->selectionLength() : selLength_;
}

void TCustomEdit::SetSelStart(int Value) {
    // Equal start and end collapse the selection to a caret; SetSelLength then extends it from
    // there.
    Perform(EM_SETSEL, WPARAM(Value), LPARAM(Value));
}

void TCustomEdit::SetSelLength(int Value) {
    const int start = SelStart();
    Perform(EM_SETSEL, WPARAM(start), LPARAM(start + Value));
}

String TCustomEdit::SelText() {
    const QLineEdit* const editor = Editor();
    return editor != nullptr ? editor->selectedText() : text_.mid(selStart_, selLength_);
}

void TCustomEdit::SetSelText(const String& Value) {
    // Perform handles the message before it returns, so the temporary string outlives the use of
    // its pointer. A posted message would find it gone.
    Perform(EM_REPLACESEL, 0, LPARAM(UpToNul(Value).constData()));
}

void TCustomEdit::SelectAll() {
    // An end of -1 means the end of the text, as HandleSetSel reads it.
    Perform(EM_SETSEL, 0, -1);
}

void TCustomEdit::HandleGetSel(TMessage& Message) {
    const auto start = std::uint32_t(SelStart());
    const auto end = start + std::uint32_t(SelLength());
    // Both output pointers are optional, and they carry the full positions.
    if (auto* const startOut = reinterpret_cast<std::uint32_t*>(Message.WParam)) {
        *startOut = start;
    }
    if (auto* const endOut = reinterpret_cast<std::uint32_t*>(Message.LParam)) {
        *endOut = end;
    }
    // The result has just 16 bits for each position: start 2 and end 5 give 0x50002. Positions
    // above 65535 lose their upper bits here, so long texts need the pointers.
    Message.Result = LRESULT((start & 0xFFFF) | ((end & 0xFFFF) << 16));
}

void TCustomEdit::HandleSetSel(TMessage& Message) {
    const int length = GetTextLen();
    // WPARAM is unsigned; passing through a signed integer keeps a -1 negative for the test below.
    int start = int(std::intptr_t(Message.WParam));
    int end = int(Message.LParam);
    if (start < 0) {  // -1: no selection, the caret stays where the selection began
        start = end = SelStart();
    }
    // With 10 characters, 3 and -1 select from 3 to 10. The start is clamped as well, so both ends
    // lie within the text from here on.
    if (end < 0 || end > length) {
        end = length;
    }
    start = std::clamp(start, 0, length);
    if (QLineEdit* const editor = Editor()) {
        // The start may lie after the end: 7 and 3 give length -4, which selects 3 to 7 with the
        // caret at 3. Without an editor the range is stored in ascending order.
        editor->setSelection(start, end - start);
        if (start == end) {
            editor->setCursorPosition(start);
        }
    } else {
        selStart_ = std::min(start, end);
        selLength_ = std::abs(end - start);
    }
}

// ---- clipboard ----

void TCustomEdit::DefaultPaste() {
    if (readOnly_) {
        return;
    }
    const String clip = FirstLine(QGuiApplication::clipboard()->text());
    if (clip.isEmpty()) {
        return;
    }
    // Unlike a typed character, a paste may go in partly: with room for 3, "abcdef" inserts "abc".
    // The beep sounds only when nothing fits.
    const String fitting = FitToMaxLength(ApplyCharCase(clip));
    if (fitting.isEmpty()) {
        winapi::MessageBeep(winapi::MB_OK);
        return;
    }
    InsertTyped(fitting);
}

void TCustomEdit::DefaultCopy() {
    // A password is never handed out.
    const String selected = SelText();
    if (passwordChar_.isNull() && !selected.isEmpty()) {
        QGuiApplication::clipboard()->setText(selected);
    }
}

void TCustomEdit::DefaultCut() {
    // DefaultCopy refuses a password but DefaultClear would still delete it, so a cut must stop
    // before either, or the text would be lost without a copy.
    if (!passwordChar_.isNull() || readOnly_) {
        return;
    }
    DefaultCopy();
    DefaultClear();
}

void TCustomEdit::DefaultClear() {
    // With nothing selected, inserting an empty string would still set the modified flag, hence
    // the length test.
    if (!readOnly_ && SelLength() > 0) {
        InsertTyped(String());
    }
}

// ---- formatting rectangle ----

void TCustomEdit::HandleMargins(TMessage& Message) {
    if (Message.Msg == EM_GETMARGINS) {
        // Left margin in the low word, right margin in the high word: 4 and 6 give 0x60004.
        Message.Result = LRESULT((leftMargin_ & 0xFFFF) | ((rightMargin_ & 0xFFFF) << 16));
        return;
    }
    // Only the sides flagged in WParam change; the other one keeps its value.
    if ((Message.WParam & EC_LEFTMARGIN) != 0) {
        leftMargin_ = int(Message.LParam & 0xFFFF);
    }
    if ((Message.WParam & EC_RIGHTMARGIN) != 0) {
        rightMargin_ = int((Message.LParam >> 16) & 0xFFFF);
    }
    ApplyTextMargins();
}

void TCustomEdit::HandleRect(TMessage& Message) {
    auto* const rect = reinterpret_cast<TRect*>(Message.LParam);
    if (rect == nullptr) {
        return;
    }
    const TRect client = ClientRect();
    if (Message.Msg == EM_GETRECT) {
        *rect = TRect(client.Left + leftMargin_, client.Top + topMargin_,
                      client.Right - rightMargin_, client.Bottom - bottomMargin_);
        return;
    }
    // The rectangle becomes margins on each side of the client area.
    leftMargin_ = std::max(rect->Left - client.Left, 0);
    // Distances are measured inwards from the client edges: a client bottom of 21 and a rectangle
    // bottom of 18 give a margin of 3. A rectangle reaching outside the client area gives 0, never
    // a negative margin.
    topMargin_ = std::max(rect->Top - client.Top, 0);
    rightMargin_ = std::max(client.Right - rect->Right, 0);
    bottomMargin_ = std::max(client.Bottom - rect->Bottom, 0);
    ApplyTextMargins();
}

void TCustomEdit::HandlePosFromChar(TMessage& Message) {
    // As the platform's single-line edit: -1 for an index past the last character. A multi-line
    // edit also answers the index just past the end (where the next character would go).
    const auto* const editor = static_cast<const EditHost*>(Editor());
    const auto index = qsizetype(Message.WParam);
    // For "abc" the last valid index is 2, or 3 in a multi-line edit. Empty single-line text gives
    // -1, so every index is refused.
    const qsizetype last = editor == nullptr ? -1 : editor->text().size() - (multiLine_ ? 0 : 1);
    if (editor == nullptr || index < 0 || index > last) {
        Message.Result = -1;
        return;
    }
    const QPoint at = editor->CharPosition(int(index));
    const int frame = WindowFrameWidth();
    // The editor covers the frame too, so its coordinates are larger than client ones by the
    // frame's width. HandleCharFromPos adds the same width going the other way.
    Message.Result = MakeMousePos(at.x() - frame, at.y() - frame);
}

void TCustomEdit::HandleCharFromPos(TMessage& Message) {
    // The character boundary nearest the point, in the low word; the line (always 0) above.
    QLineEdit* const editor = Editor();
    if (editor == nullptr) {
        Message.Result = -1;
        return;
    }
    const TWMMouse point(Message);
    const int frame = WindowFrameWidth();
    Message.Result =
        editor->cursorPositionAt(QPoint(point.XPos() + frame, point.YPos() + frame)) & 0xFFFF;
}

// ---- window ----

void TCustomEdit::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    // Indexed by alignment_, so this order must follow the TAlignment enum as well.
    static constexpr std::uint32_t kAlignStyle[] = {ES_LEFT, ES_RIGHT, ES_CENTER};
    Params.Style |= ES_AUTOHSCROLL | kAlignStyle[alignment_];
}

ControlHost* TCustomEdit::CreateWindowHandle(const TCreateParams& Params) {
    // Read from the final style, after derived classes have had their say in CreateParams, and set
    // before QtAlignment needs it on the lines below.
    multiLine_ = (Params.Style & ES_MULTILINE) != 0;
    auto* const host = new EditHost(this, Params.WndParent);
    host->setAlignment(QtAlignment(AlignmentOfStyle(Params.Style), multiLine_));
    // The order matters. The limit is raised before the text goes in, since QLineEdit would cut it
    // at its default length; setText clears the modified flag and selection, so those follow it.
    // textChanged is connected last, so filling the editor raises no OnChange.
    host->setMaxLength(kUnlimited);
    host->setText(text_);
    host->setModified(modified_);
    host->setSelection(selStart_, selLength_);
    host->setReadOnly(readOnly_);
    host->setEchoMode(passwordChar_.isNull() ? QLineEdit::Normal : QLineEdit::Password);
    // The frame is the window's own (WM_NCPAINT), never the native widget's.
    host->setFrame(false);
    // Changes the widget makes outside RunNative (undo by its own keys, say) are reported at
    // once.
    QObject::connect(host, &QLineEdit::textChanged, host, [this](const QString& text) {
        if (nativeDepth_ == 0) {
            GuardedCall([&] { SyncText(text); }, this);
        }
    });
    return host;
}

void TCustomEdit::CreateWnd() {
    TWinControl::CreateWnd();
    // A new editor knows nothing of the margins, colours or font set earlier, so they are applied
    // once the window exists.
    ApplyTextMargins();
    ApplyAppearance();
}

void TCustomEdit::DestroyWnd() {
    if (const QLineEdit* const editor = Editor()) {
        // Must come before the base call, which takes the editor away; SelStart and SelLength also
        // read from it while it is there.
        text_ = editor->text();
        modified_ = editor->isModified();
        selStart_ = SelStart();
        selLength_ = SelLength();
    }
    TWinControl::DestroyWnd();
}

void TCustomEdit::ApplyAppearance() {
    QLineEdit* const editor = Editor();
    if (editor == nullptr) {
        return;
    }
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base,
                     transparentText_ ? QColor(Qt::transparent) : ToQColor(Color()));
    palette.setColor(QPalette::Text, ToQColor(Font()->Color()));
    editor->setPalette(palette);
    editor->setFont(Font()->ToQFont());
}

void TCustomEdit::SetTransparentText(bool Value) {
    transparentText_ = Value;
    ApplyAppearance();
    Invalidate();
}

void TCustomEdit::DoEnter() {
    // When a mouse press brings the focus, the click places the caret, and selecting everything
    // would undo that.
    if (autoSelect_ && (ControlState() & csLButtonDown) == 0) {
        SelectAll();
    }
    TWinControl::DoEnter();
}

void TCustomEdit::DoContextPopup(TPoint MousePos, bool& Handled) {
    TWinControl::DoContextPopup(MousePos, Handled);
    // The standard menu is the last choice: a handler that set Handled or a popup menu assigned to
    // the control takes its place.
    if (Handled || GetPopupMenu() != nullptr) {
        return;
    }
    // A position of -1, -1 marks a request from the keyboard, which has no mouse point; the menu
    // then opens at the client area's top left corner.
    const bool fromKeyboard = MousePos.X == -1 && MousePos.Y == -1;
    ShowStandardMenu(ClientToScreen(fromKeyboard ? TPoint(0, 0) : MousePos));
    Handled = true;
}

void TCustomEdit::ShowStandardMenu(TPoint ScreenPos) {
    const bool hasSelection = SelLength() > 0;
    const bool secret = !passwordChar_.isNull();
    const bool writable = !readOnly_;
    struct Entry {
        const char* caption;
        UINT message;
        bool enabled;
    };
    // The enabled states are worked out once, as the menu opens. Message 0 marks a separator, and
    // a password field offers neither cut nor copy.
    const Entry entries[] = {
        {"&Undo", WM_UNDO, writable && CanUndo()},
        {"-", 0, true},
        {"Cu&t", WM_CUT, writable && hasSelection && !secret},
        {"&Copy", WM_COPY, hasSelection && !secret},
        {"&Paste", WM_PASTE, writable && !QGuiApplication::clipboard()->text().isEmpty()},
        {"&Delete", WM_CLEAR, writable && hasSelection},
        {"-", 0, true},
        {"Select &All", EM_SETSEL, SelLength() < GetTextLen()},
    };
    QMenu menu;
    // Points into entries, which lives until the function returns; it stays null if the menu is
    // closed without a choice.
    const Entry* chosen = nullptr;
    for (const Entry& entry : entries) {
        if (entry.message == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* const action = menu.addAction(QString::fromLatin1(entry.caption));
        action->setEnabled(entry.enabled);
        QObject::connect(action, &QAction::triggered, &menu,
                         [&chosen, &entry] { chosen = &entry; });
    }
    TPopupMenu::Track(menu, ScreenPos.X, ScreenPos.Y, {GetParentForm(this)});
    // As with any menu, the command comes once the menu has closed, through the queue.
    if (chosen != nullptr) {
        // Select All is EM_SETSEL with start 0 and end -1; the other commands take no arguments.
        PostMessage(this, chosen->message, 0, chosen->message == EM_SETSEL ? -1 : 0);
    }
}

// ---- messages ----

bool IsNativeEventMessage(UINT Msg) {
    // Names the messages whose default handling belongs to the native widget: the mouse range and
    // the two focus changes. The date picker filters with it as well.
    const bool mouse = Msg >= WM_MOUSEFIRST && Msg <= WM_MOUSELAST;
    return mouse || Msg == WM_SETFOCUS || Msg == WM_KILLFOCUS;
}

void TCustomEdit::DefaultHandler(TMessage& Message) {
    // Other messages stop here. Keys and characters in particular are acted on in WndProc, and
    // passing them to the native widget too would risk handling them twice.
    if (IsNativeEventMessage(Message.Msg)) {
        TWinControl::DefaultHandler(Message);
    }
}

void TCustomEdit::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE:
            // A multi-line edit also asks for all keys, so the form does not take Return or Tab as
            // dialog keys.
            Message.Result = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL |
                             (multiLine_ ? DLGC_WANTALLKEYS : 0);
            return;
        case WM_KEYDOWN:
            TWinControl::WndProc(Message);
            // The base class runs the key events first. A nonzero result means the key was used up
            // there, and the edit's own action is skipped.
            if (Message.Result == 0) {
                DefaultKeyDown(Message);
            }
            return;
        case WM_CHAR:
            TWinControl::WndProc(Message);
            if (Message.Result == 0) {
                DefaultChar(Message);
            }
            return;
        case WM_GETTEXTLENGTH:
            Message.Result = GetText().size();
            return;
        case WM_GETTEXT: {
            const String text = GetText();
            auto* const buffer = reinterpret_cast<Char*>(Message.LParam);
            const auto size = qsizetype(Message.WParam);
            if (buffer == nullptr || size <= 0) {
                Message.Result = 0;
                return;
            }
            // The buffer size includes the closing NUL: with size 4, "hello" is copied as "hel"
            // plus NUL and the result is 3.
            const qsizetype copied = std::min(size - 1, text.size());
            std::copy_n(text.constData(), copied, buffer);
            buffer[copied] = QChar(u'\0');
            Message.Result = copied;
            return;
        }
        case WM_SETTEXT:
            SetText(FromCharPointer(Message.LParam));
            Message.Result = 1;
            return;
        case WM_PASTE:
            DefaultPaste();
            return;
        case WM_COPY:
            DefaultCopy();
            return;
        case WM_CUT:
            DefaultCut();
            return;
        case WM_CLEAR:
            DefaultClear();
            return;
        case WM_UNDO:
        case EM_UNDO:
            if (QLineEdit* const editor = Editor(); editor != nullptr && !readOnly_) {
                // Undo goes through RunNative like other edits, so it raises one change event at
                // the end, and none if the text is the same.
                RunNative([editor] { editor->undo(); });
                Message.Result = 1;
            }
            return;
        case EM_CANUNDO:
            Message.Result = Editor() != nullptr && Editor()->isUndoAvailable() ? 1 : 0;
            return;
        case EM_GETSEL:
            HandleGetSel(Message);
            return;
        case EM_SETSEL:
            HandleSetSel(Message);
            return;
        case EM_REPLACESEL:
            // Goes straight to InsertTyped: the case, digits-only, MaxLength and read-only checks
            // belong to typing and pasting and are not made here.
            InsertTyped(FromCharPointer(Message.LParam));
            return;
        case EM_LIMITTEXT:
            SetMaxLength(int(Message.WParam));
            return;
        case EM_GETMODIFY:
            Message.Result = Modified() ? 1 : 0;
            return;
        case EM_SETMODIFY:
            if (QLineEdit* const editor = Editor()) {
                editor->setModified(Message.WParam != 0);
            } else {
                modified_ = Message.WParam != 0;
            }
            return;
        case EM_SETREADONLY:
            SetReadOnly(Message.WParam != 0);
            Message.Result = 1;
            return;
        case EM_SETPASSWORDCHAR:
            SetPasswordChar(Char(char16_t(Message.WParam)));
            return;
        case EM_SETMARGINS:
        case EM_GETMARGINS:
            HandleMargins(Message);
            return;
        case EM_GETRECT:
        case EM_SETRECT:
        case EM_SETRECTNP:
            HandleRect(Message);
            return;
        case EM_POSFROMCHAR:
            HandlePosFromChar(Message);
            return;
        case EM_CHARFROMPOS:
            HandleCharFromPos(Message);
            return;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            // The native widget's own middle-button paste is kept out.
            TWinControl::WndProc(Message);
            return;
        case WM_MBUTTONUP:
            TWinControl::WndProc(Message);
            // The paste comes on release, after the base class has run the mouse-up events, and
            // goes by message so that handlers of WM_PASTE see it.
            Perform(WM_PASTE);
            return;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            // The native widget places the caret and selects first, then the mouse events.
            DefaultHandler(Message);
            // Leaves the switch instead of returning, so the base class still gets the message, by
            // now with the caret and selection up to date.
            break;
        case CM_FONTCHANGED:
        case CM_COLORCHANGED:
            TWinControl::WndProc(Message);
            // The editor holds its own copy of the colours and font, so a change has to be pushed
            // into it.
            ApplyAppearance();
            return;
        default:
            break;
    }
    TWinControl::WndProc(Message);
}
