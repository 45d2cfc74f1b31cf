// TAdvEdit: the enhanced single-line text field. It adds a typed value to the platform edit:
// an edit type that decides which keys are typed and how the text is normalised, a fixed
// prefix and suffix around the value, decimals, money formatting, typed accessors, a range
// check and its own modified and error flags. The platform window is multi-line (except for
// passwords) so that every key, Return and Escape too, reaches the field's own key handling,
// which keeps the field single-line.
//
// Unit AdvEdit is split by concern: the value model (AdvEditValue.cpp), the character filter
// (AdvEditChars.cpp), the other keys, the mouse and the selection commands (AdvEditKeys.cpp).
#pragma once

#include "edits/AdvEditTypes.h"
#include "edits/EditLabel.h"
#include "edits/LookupSettings.h"
#include "edits/Persistence.h"
#include "edits/RangeList.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageFilter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TCanvas;
class TCustomForm;
class TListBoxTab;
class TListHintWindow;

class TAdvEdit : public TCustomEdit {
public:
    explicit TAdvEdit(TComponent* AOwner);
    ~TAdvEdit() override;

    void WndProc(TMessage& Message) override;
    // An aligned field leaves room for its label; the label follows the field.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // The label goes with the field: parent, visibility and (unless LabelAlwaysEnabled) enabled
    // state.
    void SetParent(TWinControl* AParent) override;
    void SetVisible(bool Value) override;
    void SetEnabled(bool Value) override;

    // ---- attached label ----
    // The label, once a caption was written; owned by the field, standing on its parent.
    TEditLabel* EditLabel() const { return label_; }
    String LabelCaption() const;
    // Creates the label when needed.
    void SetLabelCaption(const String& Value);
    TLabelPosition LabelPosition() const { return labelPosition_; }
    void SetLabelPosition(TLabelPosition Value);
    int LabelMargin() const { return labelMargin_; }
    void SetLabelMargin(int Value);
    TFont* LabelFont() const { return labelFont_.get(); }
    // Copied unless the field follows its parent's font.
    void SetLabelFont(TFont* Value);
    bool LabelTransparent() const { return labelTransparent_; }
    void SetLabelTransparent(bool Value);
    bool LabelAlwaysEnabled() const { return labelAlwaysEnabled_; }
    void SetLabelAlwaysEnabled(bool Value);
    bool FocusLabel() const { return focusLabel_; }
    void SetFocusLabel(bool Value) { focusLabel_ = Value; }
    TNotifyEvent OnLabelClick;
    TNotifyEvent OnLabelDblClick;

    // ---- colours (a colour of clNone is "not set") ----
    TColor FocusColor() const { return focusColor_; }
    void SetFocusColor(TColor Value) { focusColor_ = Value; }
    TColor FocusFontColor() const { return focusFontColor_; }
    void SetFocusFontColor(TColor Value) { focusFontColor_ = Value; }
    TColor DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(TColor Value);
    TColor ModifiedColor() const { return modifiedColor_; }
    void SetModifiedColor(TColor Value) { modifiedColor_ = Value; }
    TColor ErrorColor() const { return errorColor_; }
    void SetErrorColor(TColor Value) { errorColor_ = Value; }
    TColor ErrorFontColor() const { return errorFontColor_; }
    void SetErrorFontColor(TColor Value) { errorFontColor_ = Value; }
    // The background the field returns to after focus, error and disabled colours; every
    // Color write sets it.
    TColor NormalColor() const { return normalColor_; }
    // No border; with FlatParentColor the field takes its parent's colour, also while focused.
    bool Flat() const { return flat_; }
    void SetFlat(bool Value);
    bool FlatParentColor() const { return flatParentColor_; }
    void SetFlatParentColor(bool Value) { flatParentColor_ = Value; }
    // The flat look's line under the text (clNone: none); with SoftBorder a rectangle.
    TColor FlatLineColor() const { return flatLineColor_; }
    void SetFlatLineColor(TColor Value);
    bool SoftBorder() const { return softBorder_; }
    void SetSoftBorder(bool Value);

    // ---- borders ----
    // The sunken hot border while the mouse is over the field or it has the focus; the
    // parent's colour where a request draws the border otherwise.
    bool FocusBorder() const { return focusBorder_; }
    void SetFocusBorder(bool Value);
    // One-pixel frames round the window: FocusBorderColor while focused, BorderColor else
    // (clNone: none).
    TColor FocusBorderColor() const { return focusBorderColor_; }
    void SetFocusBorderColor(TColor Value);
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor Value);
    // Always the hot border.
    bool Border3D() const { return border3D_; }
    void SetBorder3D(bool Value);
    // A disabled field asks for its border to be drawn (themed systems frame it in silver).
    bool DisabledBorder() const { return disabledBorder_; }
    void SetDisabledBorder(bool Value);

    // ---- clipboard (raised before the operation; allow := false refuses it) ----
    TClipboardEvent OnClipboardCopy;
    TClipboardEvent OnClipboardCut;
    TClipboardEvent OnClipboardPaste;
    // May rewrite the text about to be pasted, or refuse it.
    TClipboardAllowEvent OnClipboardCanPaste;

    // ---- transparency ----
    // The parent, and its graphic controls, show through the text background.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);

    // ---- placeholder ----
    // Grey text shown while the value is empty and (unless EmptyTextFocused) unfocused.
    String EmptyText() const { return emptyText_; }
    void SetEmptyText(const String& Value);
    bool EmptyTextFocused() const { return emptyTextFocused_; }
    void SetEmptyTextFocused(bool Value);
    TFontStyles EmptyTextStyle() const { return emptyTextStyle_; }
    void SetEmptyTextStyle(TFontStyles Value);

    // ---- error marker ----
    // A red zigzag under ErrorMarkerLen characters from ErrorMarkerPos (control text
    // positions), drawn while the field is unfocused; length 0: none.
    int ErrorMarkerPos() const { return errorMarkerPos_; }
    void SetErrorMarkerPos(int Value);
    int ErrorMarkerLen() const { return errorMarkerLen_; }
    void SetErrorMarkerLen(int Value);
    // The corners of the zigzag, first the start point (client coordinates); empty when none
    // is drawn.
    std::vector<TPoint> ErrorMarkerPoints();

    // ---- lookup list ----
    TLookupSettings* Lookup() const { return lookup_.get(); }
    void SetLookup(TLookupSettings* Value) { lookup_->Assign(Value); }
    // An entry matches with the typed text anywhere in it (else at its start).
    bool FullTextSearch() const { return fullTextSearch_; }
    void SetFullTextSearch(bool Value) { fullTextSearch_ = Value; }
    // The drop-down is shown.
    bool LookupVisible() const;
    // The drop-down and its list, once the lookup has needed them (nullptr before).
    TListHintWindow* LookupWindow() const { return listWindow_; }
    TListBoxTab* LookupList() const;
    TLookupSelectEvent OnLookupSelect;
    TLookupIndexSelectEvent OnLookupIndexSelect;
    // May add, remove or change the rows and choose the first selected one.
    TLookupNeedDataEvent OnLookupNeedData;

    // ---- persistence ----
    AdvEdit::TPersistence* Persistence() const { return persistence_.get(); }

    // ---- text drag and drop ----
    // The selected text can be dragged out (moved, or copied with Ctrl).
    bool OleDropSource() const { return oleDropSource_; }
    void SetOleDropSource(bool Value) { oleDropSource_ = Value; }
    // Text dragged from anywhere can be dropped at the mouse position.
    bool OleDropTarget() const { return oleDropTarget_; }
    void SetOleDropTarget(bool Value);
    // The character at a client point, and where a character is drawn (past the end: after the
    // last one; (0, 0) for an empty text).
    int CharFromPos(TPoint Pos);
    TPoint PosFromChar(int Index);
    // Where the drop caret stands, (-1, -1) when none is drawn.
    TPoint DropCaretPos() const { return caretPos_; }

    // ---- mouse and hint ----
    // Takes the focus when the mouse enters, while its form is the active one.
    bool AutoFocus() const { return autoFocus_; }
    void SetAutoFocus(bool Value) { autoFocus_ = Value; }
    // A text wider than the field shows whole in the hint, over the field.
    bool HintShowLargeText() const { return hintShowLargeText_; }
    void SetHintShowLargeText(bool Value) { hintShowLargeText_ = Value; }
    // True while the mouse is over the (enabled) field.
    bool MouseInControl() const { return mouseInControl_; }

    // ---- focus ----
    int FocusWidthInc() const { return focusWidthInc_; }
    void SetFocusWidthInc(int Value) { focusWidthInc_ = Value; }

    // ---- value model ----
    TAdvEditType EditType() const { return editType_; }
    void SetEditType(TAdvEditType Value);
    // The value: the control text without the prefix (when the text begins with it, a-z folded)
    // and without as many trailing characters as the suffix has.
    String Text();
    // Normalises the value by the edit type, stores Prefix + value + Suffix and clears Modified.
    void SetText(const String& Value);
    String Prefix() const { return prefix_; }
    void SetPrefix(const String& Value);
    String Suffix() const { return suffix_; }
    void SetSuffix(const String& Value);
    std::int16_t Precision() const { return precision_; }
    // Kept only for etString, etFloat and etMoney; re-formats the value.
    void SetPrecision(std::int16_t Value);
    TPrecisionDisplay PrecisionDisplay() const { return precisionDisplay_; }
    void SetPrecisionDisplay(TPrecisionDisplay Value);
    bool Signed() const { return signed_; }
    void SetSigned(bool Value) { signed_ = Value; }
    bool AllowNumericNullValue() const { return allowNumericNullValue_; }
    void SetAllowNumericNullValue(bool Value) { allowNumericNullValue_ = Value; }
    bool AutoThousandSeparator() const { return autoThousandSeparator_; }
    void SetAutoThousandSeparator(bool Value);
    String ValidChars() const { return validChars_; }
    void SetValidChars(const String& Value) { validChars_ = Value; }
    String InvalidChars() const { return invalidChars_; }
    void SetInvalidChars(const String& Value) { invalidChars_ = Value; }
    int MinValue() const { return minValue_; }
    void SetMinValue(int Value) { minValue_ = Value; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int Value) { maxValue_ = Value; }
    double MinFloatValue() const { return minFloatValue_; }
    void SetMinFloatValue(double Value) { minFloatValue_ = Value; }
    double MaxFloatValue() const { return maxFloatValue_; }
    void SetMaxFloatValue(double Value) { maxFloatValue_ = Value; }

    // Typed views of Text; writing them leaves Modified set.
    int IntValue();
    void SetIntValue(int Value);
    double FloatValue();
    void SetFloatValue(double Value);

    // The field's own modified flag; writes are ignored while loading or read-only.
    bool Modified() const { return isModified_; }
    void SetModified(bool Value);
    bool IsError() const { return error_; }
    // Ignored at design time, while loading and when unchanged.
    void SetIsError(bool Value);
    bool ShowModified() const { return showModified_; }
    void SetShowModified(bool Value) { showModified_ = Value; }
    bool ShowError() const { return showError_; }
    void SetShowError(bool Value);
    // The link look (underlined, URLColor, hand cursor) for texts that are links, and the
    // shell opening them on a click.
    bool ShowURL() const { return showURL_; }
    void SetShowURL(bool Value) { showURL_ = Value; }
    TColor URLColor() const { return urlColor_; }
    void SetURLColor(TColor Value) { urlColor_ = Value; }
    // True while the link look is on.
    bool IsURL() const { return isUrl_; }
    // A text with "://", an at sign after its first character, or beginning with "www.".
    static bool IsLinkText(const String& Value);
    // The value when the field last received the focus; Escape restores it.
    String OrigText() const { return origText_; }
    void SetOrigText(const String& Value) { origText_ = Value; }
    std::int16_t ReturnAsTabKey() const { return returnAsTabKey_; }
    void SetReturnAsTabKey(std::int16_t Value) { returnAsTabKey_ = Value; }

    String Version() const;
    void SetVersion(const String&) {}
    // The release packed one byte per part, first part in the high byte.
    virtual std::uint32_t GetVersionNr() const;

    // OrigText := Value, then Text := Value.
    void SetEditText(const String& Value);
    void Clear() { SetText(String()); }
    // Reads Text as a range list; false when a part does not read.
    bool RangeStrToList(TRangeList* List);
    // Writes the list's range text into the control text (no prefix or suffix).
    void ListToRangeStr(TRangeList* List);

    // True when Value lies in the field's range; OnValueValidate has the last word.
    virtual bool ValidateValue(const String& Value);

    // ---- keys ----
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool Value) { editorEnabled_ = Value; }
    bool ReturnIsTab() const { return returnIsTab_; }
    void SetReturnIsTab(bool Value) { returnIsTab_ = Value; }
    // True: Return and Escape are not re-posted to the parent window by the key handling.
    bool DefaultHandling() const { return defaultHandling_; }
    void SetDefaultHandling(bool Value) { defaultHandling_ = Value; }
    // Escape restores OrigText (never for etPassword).
    bool CanUndo() const { return canUndo_ && editType_ != etPassword; }
    // Re-creates the window, as EditAlign does.
    void SetCanUndo(bool Value);
    // The text alignment; eaDefault leaves the platform edit's own.
    TEditAlign EditAlign() const { return editAlign_; }
    void SetEditAlign(TEditAlign Value);
    // The alignment while focused; eaDefault: unchanged.
    TEditAlign FocusAlign() const { return focusAlign_; }
    void SetFocusAlign(TEditAlign Value) { focusAlign_ = Value; }
    std::int16_t LengthLimit() const { return lengthLimit_; }
    void SetLengthLimit(std::int16_t Value) { lengthLimit_ = Value; }
    bool TabOnFullLength() const { return tabOnFullLength_; }
    void SetTabOnFullLength(bool Value) { tabOnFullLength_ = Value; }
    bool ExcelStyleDecimalSeparator() const { return excelStyleDecimalSeparator_; }
    void SetExcelStyleDecimalSeparator(bool Value) { excelStyleDecimalSeparator_ = Value; }

    // Selects the value (not the prefix or suffix; after "://" or "mailto:" with ShowURL).
    void SelectAll();
    // The caret just before (after) the first decimal separator of the value, or at its start.
    void SelectBeforeDecimal();
    void SelectAfterDecimal();

    TValueValidateEvent OnValueValidate;
    // Show := false keeps the shell from opening the link.
    TURLClickEvent OnURLClick;

protected:
    void Change() override;
    void Loaded() override;
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    bool ErasesUnderNativePaint() const override { return transparent_; }
    void DoEnter() override;
    void DoExit() override;
    // Ctl3D and the border style move the text rectangle.
    void FrameChanged() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    virtual void DoValueValidate(const String& Value, bool& IsValid);
    // Re-formats an etMoney value with its thousand separators, keeping the caret's distance
    // from the end.
    void ApplyMoneyFormat();

    // ---- hooks for the appearance, label, link, lookup and persistence steps ----
    // Remembers the colours and border the field was built with; run once loaded.
    virtual void Init();
    virtual bool IsURLText(const String& Value) { return IsLinkText(Value); }
    // Restores the text and the lookup history (run from Loaded).
    virtual void LoadPersist();
    // Keeps the text and the lookup history (run whenever the window goes).
    virtual void SavePersist();
    void DestroyWnd() override;

    // ---- lookup list ----
    // Fills and shows the drop-down for the text typed so far, or hides it.
    void UpdateLookup();
    // Puts the selected entry (or its value) into the field.
    void SelectLookupItem();
    // Gives the field the focus back and hides the drop-down.
    void CloseLookup();
    virtual void DoLookupNeedData(const String& Value, TStrings* List, int& ItemIndex);

private:
    // ---- colours ----
    // Shows a background without taking it as the normal colour.
    void ShowColor(TColor Value);
    void ShowFontColor(TColor Value);
    // The background of the unfocused field: the normal colour, or the parent's for a flat
    // field with FlatParentColor.
    TColor UnfocusedColor() const;
    // The error, focus or normal colours, as the field's state asks.
    void ApplyErrorColors();
    // Nudges the width by -1 and +1 so that the frame is drawn again.
    void NudgeWidth();
    // A new window with the current styles, its layout computed again.
    void RecreateField();
    // The formatting rectangle of the normal or the flat look.
    void SetTextRect();
    void PaintFlatLine(TCanvas* Canvas);
    void HandleColorChanged(TMessage& Message);

    // ---- borders ----
    // Hot: the mouse is over the field or it has the focus (enabled, at design time).
    bool IsHot() const;
    bool ShowsHotBorder() const;
    // What asks for the border after the frame and after the client area are painted.
    bool FrameAsksBorder() const;
    bool ClientAsksBorder() const;
    // Draws the border on the whole window when the field's state calls for one.
    void RequestBorder();
    void DrawBorder(HDC Dc, TRect Rect);
    // The border without a frame colour: the sunken hot border or the parent's colour.
    void DrawPlainBorder(HDC Dc, TRect Rect);
    void HandleNcPaint(TMessage& Message);
    // ---- link look ----
    // Switches the look on or off as the text is (not) a link.
    void UpdateLinkLook();
    // True when the click opened (or offered) the link.
    bool ClickLink();

    // ---- painting over the native field ----
    void HandlePaint(TMessage& Message);
    // The flat line (when FlatLine), the placeholder and the error marker on the client area.
    void PaintOverNativeField(bool FlatLine);
    // A transparent field has its parent paint what lies under it.
    void HandleEraseBackground(TMessage& Message);
    bool ShowsEmptyText();
    void PaintEmptyText(TCanvas* Canvas);
    void PaintErrorMarker(TCanvas* Canvas);
    // Where the platform edit draws character Index (EM_POSFROMCHAR).
    TPoint CharPos(int Index);

    // ---- mouse and hint ----
    void HandleMouseEnter(TMessage& Message);
    void HandleMouseLeave(TMessage& Message);
    void HandleHintShow(TMessage& Message);

    // ---- clipboard ----
    void HandlePaste();
    void HandleCopy(TMessage& Message);
    void HandleCut(TMessage& Message);
    // Writes a pasted value by the edit type's rules; false when the type refuses it.
    bool TakePasted(const String& Value, const String& Clipboard);
    // The selected part of the value.
    String SelectedValue();

    // ---- lookup list ----
    void HideLookup();
    void EnsureLookupWindow();
    // The list keys while the drop-down shows (Up, Down, Home, End, Page Up, Page Down); true
    // when the key was one of them.
    bool HandleLookupKey(std::uint16_t Key);
    // The list's rows for the search text, each with its entry's index attached.
    void FillLookupRows(const String& Search);
    void PlaceLookup(int SearchStart);
    // Adds the typed text to the display list on exit (History).
    void AddToHistory();
    void HandleKillFocus(TMessage& Message);

    // ---- text drag and drop ----
    friend class TEditDropTarget;
    void RegisterDropTarget();
    void RevokeDropTarget();
    void HandleButtonDown(TMessage& Message);
    void HandleDragMove(TMessage& Message);
    // The drop caret follows a drag over the field (client point).
    void MoveDropCaret(TPoint Pos);
    void EraseDropCaret();
    void PaintDropCaret(TCanvas* Canvas);
    // A text dropped at a client point; Copy: the drag is a copy. False when it was dropped
    // onto the field's own dragged selection (nothing changes).
    bool TakeDroppedText(TPoint Pos, const String& Text, bool Copy);

    // ---- focus ----
    void LeaveFormatting();
    void ClampToRange();
    // Bold (or not) label, placed again.
    void EmboldenLabel(bool Bold);

    // ---- attached label ----
    // Font, transparency, then the place beside the field (once the parent has a window).
    void UpdateLabel();
    void PositionLabel();
    // LabelFont changed: the label follows (at design time the field stops following its
    // parent's font).
    void LabelFontChanged();
    // The field's font changed: the text rectangle follows, and the label while its font
    // follows the field's.
    void HandleFontChanged(TMessage& Message);
    bool LabelFollowsFieldFont() const;
    TEditLabelMetrics LabelMetrics() const;

    // ---- value model ----
    String ControlText() const { return TCustomEdit::Text(); }
    void SetControlText(const String& Value) { TCustomEdit::SetText(Value); }
    // The value a control text holds (the rules of reading Text).
    String ValueOf(const String& ControlText) const;
    bool IsNumericType() const;

    // ---- character filter ----
    void HandleChar(TMessage& Message);
    // Passes the key on to the platform edit, which types it.
    void PassChar(TMessage& Message, Char Key);
    // The per-type filter; false when it stopped (no tail).
    bool FilterByType(TMessage& Message, Char& Key);
    bool FilterNumeric(TMessage& Message, Char Key);
    bool FilterFloat(TMessage& Message, Char Key);
    bool FilterMoney(TMessage& Message, Char Key);
    bool FilterRange(TMessage& Message, Char Key);
    // The decimal steps etFloat and etMoney share; true when one of them took the key.
    bool DecimalsFullStep(TMessage& Message, Char Key);
    bool LeadingZeroStep(Char Key);
    // Toggles the minus sign in front of the value, the caret moving with the text.
    void ToggleSign();
    void Tail();
    bool IsSignKey(Char Key) const;
    int IntegerPartLength(const String& Value) const;
    int DecimalSeparatorPosition();
    bool DecimalsFull(const String& Value, int Caret) const;
    bool SeparatorTooClose(const String& Value, int Caret) const;

    // ---- other keys, mouse ----
    void HandleKeyDown(TMessage& Message);
    void HandleKeyUp(TMessage& Message);
    void HandleWantSpecialKey(TMessage& Message);
    void HandleMouseUp(TMessage& Message);
    // Raises OnKeyDown for a key the field then swallows.
    void RaiseKeyDown(const TMessage& Message);
    TCustomForm* ParentFormOf() const;
    bool ParentFormPreviewsKeys() const;
    void PostKeyToParent(std::uint16_t Key, bool Down, bool Up);
    void FocusNextControl();
    // The end of the value in the control text.
    int ValueEnd();

    TAdvEditType editType_ = etString;
    String prefix_;
    String suffix_;
    std::int16_t precision_ = 0;
    TPrecisionDisplay precisionDisplay_ = pdNormal;
    bool signed_ = false;
    bool allowNumericNullValue_ = false;
    bool autoThousandSeparator_ = true;
    String validChars_;
    String invalidChars_;
    int minValue_ = 0;
    int maxValue_ = 0;
    double minFloatValue_ = 0;
    double maxFloatValue_ = 0;
    bool isModified_ = false;
    bool error_ = false;
    bool isValidating_ = false;
    bool showModified_ = false;
    bool showError_ = false;
    bool showURL_ = false;
    String origText_;
    std::int16_t returnAsTabKey_ = 9;
    bool editorEnabled_ = true;
    bool returnIsTab_ = false;
    bool defaultHandling_ = true;
    bool canUndo_ = true;
    std::int16_t lengthLimit_ = 0;
    bool tabOnFullLength_ = false;
    bool excelStyleDecimalSeparator_ = false;
    // The height given while loading, applied again once loaded.
    int loadedHeight_ = -1;
    TEditLabel* label_ = nullptr;
    TLabelPosition labelPosition_ = lpLeftTop;
    int labelMargin_ = 4;
    std::unique_ptr<TFont> labelFont_;
    // The label takes the field's font (the field followed its parent's font when loaded, and
    // no link look has been switched on since).
    bool parentFnt_ = true;
    bool labelTransparent_ = false;
    bool labelAlwaysEnabled_ = false;
    bool focusLabel_ = false;
    TColor focusColor_ = clNone;
    TColor focusFontColor_ = clWindowText;
    TColor disabledColor_ = clSilver;
    TColor modifiedColor_ = clHighlight;
    TColor errorColor_ = clRed;
    TColor errorFontColor_ = clWhite;
    TColor normalColor_ = clWindow;
    TColor fontColor_ = clWindowText;
    TBorderStyle oldBorder_ = bsSingle;
    bool flat_ = false;
    bool focusBorder_ = false;
    TColor focusBorderColor_ = clNone;
    TColor borderColor_ = clNone;
    bool border3D_ = false;
    bool disabledBorder_ = true;
    bool flatParentColor_ = true;
    TColor flatLineColor_ = clBlack;
    bool softBorder_ = false;
    bool showingColor_ = false;
    int focusWidthInc_ = 0;
    // Set while a cut runs, so that its copy raises no copy event.
    bool blockCopy_ = false;
    TColor urlColor_ = clBlue;
    bool isUrl_ = false;
    bool autoFocus_ = false;
    bool hintShowLargeText_ = false;
    bool mouseInControl_ = false;
    bool transparent_ = false;
    String emptyText_;
    int errorMarkerPos_ = 0;
    int errorMarkerLen_ = 0;
    bool emptyTextFocused_ = false;
    TFontStyles emptyTextStyle_;
    std::unique_ptr<TLookupSettings> lookup_;
    std::unique_ptr<AdvEdit::TPersistence> persistence_;
    TListHintWindow* listWindow_ = nullptr;  // owned as a component
    // Tells the drop-down when the program loses activation: being a window that never takes
    // activation itself, it would not hear of it otherwise.
    std::optional<MessageFilter::TScopedFilter> deactivationWatch_;
    bool fullTextSearch_ = false;
    // Set when Escape only closed the drop-down; the next special-key query takes it.
    bool blockDefaultHandling_ = false;
    bool oleDropSource_ = false;
    bool oleDropTarget_ = false;
    // A press inside the selection that may start a drag; a drag from this field running; the
    // window registered as a drop target.
    bool buttonDown_ = false;
    bool isDragSource_ = false;
    bool dropTargetAssigned_ = false;
    TPoint caretPos_{-1, -1};
    TEditAlign editAlign_ = eaLeft;
    TEditAlign focusAlign_ = eaDefault;
    TEditAlign oldEditAlign_ = eaLeft;
    // Set while EditAlign switches to FocusAlign: focus handling then leaves width and
    // alignment alone.
    bool alignChanging_ = false;
};
