// TCustomEdit and TEdit: the single-line text field over QLineEdit. Keys pass through the
// control's KeyDown and KeyPress first (which can consume them); MaxLength limits typing and
// pasting only; a text written with a NUL keeps what precedes it; OnChange fires once for
// every real change of the text, set or typed. The native widget never touches the clipboard
// by itself: its keys, the middle button and the context menu send WM_CUT, WM_COPY, WM_PASTE
// and WM_CLEAR, whose handlers a derived control can replace. As the platform's edit, the field
// acts on a key inside its own WM_KEYDOWN (moves, Delete) and WM_CHAR (typing, Backspace, the
// Ctrl characters of the clipboard) handling, so a derived handler that passes a key on sees
// its result when the inherited handling returns. An ES_MULTILINE field wants every key
// (Return and Escape reach it; Tab still moves on).
#pragma once

#include "platform/ui/WinControl.h"

#include <functional>
#include <memory>

class QLineEdit;
class TPopupMenu;

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Formatting rectangle messages (LParam: a TRect*), and the margin flags of EM_SETMARGINS
// (LParam: left margin in the low word, right margin in the high word).
inline constexpr UINT EM_GETRECT = 0x00B2;
inline constexpr UINT EM_SETRECT = 0x00B3;
inline constexpr UINT EM_SETRECTNP = 0x00B4;
inline constexpr WPARAM EC_LEFTMARGIN = 0x1;
inline constexpr WPARAM EC_RIGHTMARGIN = 0x2;

// The messages that stand for the Qt event a native widget is handling (focus and mouse): only
// these may run the widget's own handling. A message sent while a key is being handled (a
// text change, say) must not run that key a second time.
bool IsNativeEventMessage(UINT Msg);

class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* AOwner);
    ~TCustomEdit() override;

    void WndProc(TMessage& Message) override;

    // The length of the text (WM_GETTEXTLENGTH).
    int GetTextLen();

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int Value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool Value);
    Char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(Char Value);
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool Value) { autoSelect_ = Value; }
    bool NumbersOnly() const { return numbersOnly_; }
    void SetNumbersOnly(bool Value) { numbersOnly_ = Value; }
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase Value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment Value);
    // bsSingle: a frame round the client area, sunken with Ctl3D, else a one-pixel line.
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle Value);
    TWindowFrame WindowFrame() const override;
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool Value) { hideSelection_ = Value; }

    // ---- selection (0-based character positions) ----
    int SelStart();
    void SetSelStart(int Value);
    int SelLength();
    void SetSelLength(int Value);
    String SelText();
    void SetSelText(const String& Value);
    void SelectAll();
    void ClearSelection() { Perform(WM_CLEAR); }

    // ---- clipboard and editing ----
    void CopyToClipboard() { Perform(WM_COPY); }
    void CutToClipboard() { Perform(WM_CUT); }
    void PasteFromClipboard() { Perform(WM_PASTE); }
    void Undo() { Perform(WM_UNDO); }
    bool CanUndo();
    void Clear() { SetText(String()); }

    // Set by typing and pasting; cleared by writing Text.
    bool Modified();
    void SetModified(bool Value);

    TNotifyEvent OnChange;

protected:
    // The change notification: raises OnChange.
    virtual void Change();

    String GetText() const override;
    void SetTextValue(const String& Value) override;

    // Adds the alignment style; the alignment the final Style names is the window's.
    void CreateParams(TCreateParams& Params) override;
    ControlHost* CreateWindowHandle(const TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    // The text area follows the new frame.
    void FrameChanged() override;
    void DoEnter() override;
    void DoContextPopup(TPoint MousePos, bool& Handled) override;
    // Hands the native widget only the Qt events it stands for (IsNativeEventMessage).
    void DefaultHandler(TMessage& Message) override;

    // Sets the alignment style of the existing window; the Alignment property stays.
    void SetWindowAlignment(TAlignment Value);
    // The native widget, or nullptr before the window exists.
    QLineEdit* Editor() const;
    // The native widget draws its text without a background of its own, so that what was
    // erased under it shows.
    void SetTransparentText(bool Value);

private:
    friend class EditHost;

    // What the clipboard messages do by default.
    void DefaultPaste();
    void DefaultCopy();
    void DefaultCut();
    void DefaultClear();
    // Typed characters as the field takes them: digits only with NumbersOnly, the case rule
    // applied, cut to what MaxLength leaves room for (empty: the key is refused).
    String FilterTyped(const String& Typed);
    // The part of Text that still fits beside the text that stays (MaxLength).
    String FitToMaxLength(const String& Inserted);
    // Text as typed or pasted becomes: the case rule applied.
    String ApplyCharCase(const String& Value) const;
    // Replaces the selection with Value as if typed (undoable, marks Modified).
    void InsertTyped(const String& Value);
    // The native field's own handling of a key-down (moves, Delete, the clipboard keys) and of
    // a typed character.
    void DefaultKeyDown(const TMessage& Message);
    void DefaultChar(const TMessage& Message);
    void DeleteBackward();
    // Runs a call into the native widget that may change its text. The widget reports its
    // changes while it is still busy; the change notification waits until it is done, so that
    // a handler may write the text again.
    void RunNative(const std::function<void()>& Call);
    // Raises the change notification when the text differs from the one last reported.
    void SyncText(const String& Value);
    void HandleGetSel(TMessage& Message);
    void HandleSetSel(TMessage& Message);
    void HandleMargins(TMessage& Message);
    void HandleRect(TMessage& Message);
    void HandlePosFromChar(TMessage& Message);
    void HandleCharFromPos(TMessage& Message);
    void ApplyAppearance();
    void ApplyTextMargins();
    void ShowStandardMenu(TPoint ScreenPos);

    String text_;
    int maxLength_ = 0;
    bool readOnly_ = false;
    Char passwordChar_;
    bool autoSelect_ = true;
    bool numbersOnly_ = false;
    bool hideSelection_ = true;
    TEditCharCase charCase_ = ecNormal;
    TAlignment alignment_ = taLeftJustify;
    TBorderStyle borderStyle_ = bsSingle;
    bool modified_ = false;
    int selStart_ = 0;
    int selLength_ = 0;
    int leftMargin_ = 0;
    int rightMargin_ = 0;
    // Set through the formatting rectangle only.
    int topMargin_ = 0;
    int bottomMargin_ = 0;
    int nativeDepth_ = 0;
    bool multiLine_ = false;
    bool transparentText_ = false;
    // The first half of a character typed as two UTF-16 units.
    Char pendingHighSurrogate_;
};

class TEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
};
