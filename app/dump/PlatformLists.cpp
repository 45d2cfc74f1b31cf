/*
 * Lists the dump keys of the platform's controls, forms, dialogs, timers and menu items, and
 * defines the colour and component texts that the dump lists share. The lists run from general to
 * specific, so a component picks up the keys of each class it can be cast to. Colour and font keys
 * also carry a test that tells whether the control holds the value itself or takes it from its
 * parent. The factories at the end cover concrete classes; bases such as TControl have keys alone.
 */
#include "app/dump/DumpLists.h"

#include "app/DumpText.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Timer.h"

namespace dump {

namespace {

// Every item, quoted, in order.
String ItemsText(TStrings& items) {
    // Two items A and B give ["A","B"], with no blank after the comma; an empty list gives [].
    QStringList quoted;
    for (int i = 0; i < items.Count(); ++i) {
        quoted << QuotedText(items.Strings(i));
    }
    return u'[' + quoted.join(u',') + u']';
}

String FontStyleText(TFontStyles styles) {
    // The styles are a set and not a bit mask, so each index is turned into a TFontStyle and
    // looked up. Bold with underline matches indexes 0 and 2 and yields fsBold and fsUnderline.
    return SetText([styles](int s) { return styles.Contains(TFontStyle(s)); },
                   {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
}

String OpenOptionsText(TOpenOptions options) {
    // Here each name's position is a bit number, from 0 for ofReadOnly to 21 for
    // ofForceShowHidden. A value of 524292 is 4 + 524288, bits 2 and 19, and yields ofHideReadOnly
    // and ofEnableSizing. A new name belongs at the place of its bit, or the names after it would
    // describe the wrong options.
    return SetText([options](int bit) { return (options & (1u << bit)) != 0; },
                   {"ofReadOnly",
                    "ofOverwritePrompt",
                    "ofHideReadOnly",
                    "ofNoChangeDir",
                    "ofShowHelp",
                    "ofNoValidate",
                    "ofAllowMultiSelect",
                    "ofExtensionDifferent",
                    "ofPathMustExist",
                    "ofFileMustExist",
                    "ofCreatePrompt",
                    "ofShareAware",
                    "ofNoReadOnlyReturn",
                    "ofNoTestFileCreate",
                    "ofNoNetworkButton",
                    "ofNoLongNames",
                    "ofOldStyleDialog",
                    "ofNoDereferenceLinks",
                    "ofEnableIncludeNotify",
                    "ofEnableSizing",
                    "ofDontAddToRecent",
                    "ofForceShowHidden"});
}

// Passed as the `stored` test of the "Color" key: a colour taken from the parent is not the
// control's own. It is a plain function because Key takes a function pointer there, which a lambda
// with captures could not become.
bool OwnColor(TControl& c) {
    return !c.ParentColor();
}

// The same test for the four font keys. They share it because ParentFont covers the font as a
// whole, not its name, height, style or colour separately.
bool OwnFont(TControl& c) {
    return !c.ParentFont();
}

}  // namespace

// The edit and instrument lists use this too, so a change here also alters the text of FocusColor
// and the LED colours.
String ColorText(TColor color) {
    return ColorToString(color);
}

// The word for a null reference keeps it distinct from a component whose name is empty.
String ComponentText(const TComponent* component) {
    return component != nullptr ? component->Name() : QStringLiteral("nil");
}

DumpLibrary PlatformLibrary() {
    // Order matters in the first part: TControl comes before TWinControl, and that before
    // TCustomForm and TCustomEdit. In the VCL's hierarchy a TMemo therefore shows control, window,
    // edit and memo keys in that sequence, and a TSaveDialog, which has no list here, shows those
    // of TOpenDialog. TTimer and TMenuItem are not controls there, which is why they bring their
    // own "Enabled" key.
    return {
        {
            ListOf<TControl>({
                {"Visible", [](TControl& c) { return BoolText(c.Visible()); }},
                {"Enabled", [](TControl& c) { return BoolText(c.Enabled()); }},
                {"Align",
                 [](TControl& c) {
                     return EnumText(c.Align(), {"alNone", "alTop", "alBottom", "alLeft", "alRight",
                                                 "alClient", "alCustom"});
                 }},
                {"Color", [](TControl& c) { return ColorText(c.Color()); }, OwnColor},
                {"ParentColor", [](TControl& c) { return BoolText(c.ParentColor()); }},
                {"Font.Name", [](TControl& c) { return QuotedText(c.Font()->Name()); }, OwnFont},
                {"Font.Height",
                 [](TControl& c) { return NumberText((long long)c.Font()->Height()); }, OwnFont},
                {"Font.Style", [](TControl& c) { return FontStyleText(c.Font()->Style()); },
                 OwnFont},
                {"Font.Color", [](TControl& c) { return ColorText(c.Font()->Color()); }, OwnFont},
                {"ParentFont", [](TControl& c) { return BoolText(c.ParentFont()); }},
                {"Hint", [](TControl& c) { return QuotedText(c.Hint()); }},
                {"ShowHint", [](TControl& c) { return BoolText(c.ShowHint()); }},
                {"PopupMenu", [](TControl& c) { return ComponentText(c.PopupMenu()); }},
            }),
            ListOf<TWinControl>({
                {"TabStop", [](TWinControl& c) { return BoolText(c.TabStop()); }},
            }),
            ListOf<TCustomForm>({
                {"Position",
                 [](TCustomForm& c) {
                     // The main window's poScreenCenter is the fifth name and so stands for value
                     // 4.
                     return EnumText(c.Position(),
                                     {"poDesigned", "poDefault", "poDefaultPosOnly",
                                      "poDefaultSizeOnly", "poScreenCenter", "poDesktopCenter",
                                      "poMainFormCenter", "poOwnerFormCenter"});
                 }},
                {"BorderStyle",
                 [](TCustomForm& c) {
                     // Values 0 to 5 in order, so bsSizeable answers for 2.
                     return EnumText(c.BorderStyle(),
                                     {"bsNone", "bsSingle", "bsSizeable", "bsDialog",
                                      "bsToolWindow", "bsSizeToolWin"});
                 }},
                {"WindowState",
                 [](TCustomForm& c) {
                     return EnumText(c.WindowState(), {"wsNormal", "wsMinimized", "wsMaximized"});
                 }},
                {"AutoScroll", [](TCustomForm& c) { return BoolText(c.AutoScroll()); }},
                {"Icon",
                 [](TCustomForm& c) {
                     // The icon is shown by size alone, so two different icons of equal size look
                     // the same in the dump. The first arg fills %1 and the second %2: 32 wide and
                     // 48 high gives "32x48". An empty icon is caught before its size is asked
                     // for.
                     return c.Icon()->Empty() ? QStringLiteral("(none)")
                                              : QStringLiteral("%1x%2")
                                                    .arg(c.Icon()->Width())
                                                    .arg(c.Icon()->Height());
                 }},
            }),
            ListOf<TCustomEdit>({
                {"MaxLength", [](TCustomEdit& c) { return NumberText((long long)c.MaxLength()); }},
                {"ReadOnly", [](TCustomEdit& c) { return BoolText(c.ReadOnly()); }},
                {"NumbersOnly", [](TCustomEdit& c) { return BoolText(c.NumbersOnly()); }},
            }),
            ListOf<TMemo>({
                {"ScrollBars",
                 [](TMemo& c) {
                     // The four names cover values 0 to 3. The key after this one gives just the
                     // number of lines, so a memo whose text changes but keeps its line count
                     // dumps the same there.
                     return EnumText(c.ScrollBars(),
                                     {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
                 }},
                {"Lines.Count", [](TMemo& c) { return NumberText((long long)c.Lines()->Count()); }},
            }),
            ListOf<TOpenDialog>({
                {"DefaultExt", [](TOpenDialog& c) { return QuotedText(c.DefaultExt()); }},
                {"Filter", [](TOpenDialog& c) { return QuotedText(c.Filter()); }},
                {"Title", [](TOpenDialog& c) { return QuotedText(c.Title()); }},
                {"FileName", [](TOpenDialog& c) { return QuotedText(c.FileName()); }},
                {"Options", [](TOpenDialog& c) { return OpenOptionsText(c.Options()); }},
            }),
            ListOf<TTimer>({
                {"Enabled", [](TTimer& c) { return BoolText(c.Enabled()); }},
                {"Interval", [](TTimer& c) { return NumberText((long long)c.Interval()); }},
            }),
            ListOf<TComboBox>({
                {"Style",
                 [](TComboBox& c) {
                     // The names follow the enumeration's values, with csDropDownList third for
                     // value 2. The chosen index and the items have keys of their own below, so a
                     // changed selection shows apart from a changed list.
                     return EnumText(c.Style(), {"csDropDown", "csSimple", "csDropDownList"});
                 }},
                {"ItemIndex", [](TComboBox& c) { return NumberText((long long)c.ItemIndex()); }},
                {"Items", [](TComboBox& c) { return ItemsText(*c.Items()); }},
            }),
            ListOf<TDateTimePicker>({
                {"Kind",
                 [](TDateTimePicker& c) {
                     return EnumText(c.Kind(), {"dtkDate", "dtkTime"});
                 }},
            }),
            ListOf<TMenuItem>({
                {"Enabled", [](TMenuItem& c) { return BoolText(c.Enabled()); }},
                {"Visible", [](TMenuItem& c) { return BoolText(c.Visible()); }},
                {"Checked", [](TMenuItem& c) { return BoolText(c.Checked()); }},
                {"ShortCut", [](TMenuItem& c) { return NumberText((long long)c.ShortCut()); }},
            }),
        },
        {
            Make<TForm>(),
            Make<TCustomControl>(),
            Make<TTimer>(),
            Make<TMenuItem>(),
            Make<TPopupMenu>(),
            Make<TOpenDialog>(),
            Make<TSaveDialog>(),
            Make<TLabel>(),
            Make<TEdit>(),
            Make<TButton>(),
            Make<TComboBox>(),
            Make<TMemo>(),
            Make<TDateTimePicker>(),
        }};
}

}  // namespace dump
