/*
 * Lists the dump keys of the edit, the office status bar and the spin edit. Most readers wrap a
 * single getter, while the status bar's panels are folded into one line by PanelsText. The three
 * classes listed are also the three with factories, so each can be compared with a fresh instance
 * of itself.
 */
#include "app/dump/DumpLists.h"

#include "app/DumpText.h"
#include "edits/AdvEdit.h"
#include "edits/AdvOfficeStatusBar.h"
#include "edits/AdvOfficeStatusPanel.h"
#include "edits/AdvSpinEdit.h"

namespace dump {

namespace {

using AdvOfficeStatusBar::TAdvOfficeStatusBar;

// Each panel as text, width and alignment, in order: ["SMS Command" 500 taCenter, ...]; a panel
// whose width follows its text adds "AutoSize>=" and its least width.
String PanelsText(TAdvOfficeStatusBar& bar) {
    // The panels stay in collection order, so moving one changes the dump. A bar without panels
    // gives "[]".
    QStringList panels;
    for (int i = 0; i < bar.Panels()->Count(); ++i) {
        const AdvOfficeStatusBar::TAdvOfficeStatusPanel* const panel = bar.Panels()->Items(i);
        // The conditional needs its parentheses, since + binds tighter than ?: and would otherwise
        // pull the whole sum into the condition. An automatic panel with a least width of 50 ends
        // in "AutoSize>=50", after its current width and alignment.
        panels << QuotedText(panel->Text()) + u' ' +
                      NumberText(static_cast<long long>(panel->Width())) + u' ' +
                      EnumText(panel->Alignment(),
                               {"taLeftJustify", "taRightJustify", "taCenter"}) +
                      (panel->AutoSize() ? QStringLiteral(" AutoSize>=") +
                                               NumberText(static_cast<long long>(panel->MinWidth()))
                                         : String());
    }
    return u'[' + panels.join(QStringLiteral(", ")) + u']';
}

}  // namespace

DumpLibrary EditsLibrary() {
    return {
        {
            ListOf<TAdvEdit>({
                {"EditType",
                 [](TAdvEdit& c) {
                     // The list follows the enumeration's order: etPassword is the seventh name
                     // and so answers for value 6. A name inserted in the middle would shift the
                     // ones behind it.
                     return EnumText(
                         c.EditType(),
                         {"etString", "etNumeric", "etFloat", "etUppercase", "etMixedCase",
                          "etLowerCase", "etPassword", "etMoney", "etRange", "etHex",
                          "etAlphaNumeric", "etValidChars", "etInvalidChars"});
                 }},
                {"ValidChars", [](TAdvEdit& c) { return QuotedText(c.ValidChars()); }},
                {"EmptyText", [](TAdvEdit& c) { return QuotedText(c.EmptyText()); }},
                {"FocusColor", [](TAdvEdit& c) { return ColorText(c.FocusColor()); }},
                {"LabelCaption", [](TAdvEdit& c) { return QuotedText(c.LabelCaption()); }},
                {"LabelPosition",
                 [](TAdvEdit& c) {
                     // Fifteen names for values 0 to 14. These spellings go into the dump as they
                     // stand, lpRighBottom for value 12 included, so altering one alters the
                     // output.
                     return EnumText(
                         c.LabelPosition(),
                         {"lpLeftTop", "lpLeftCenter", "lpLeftBottom", "lpTopLeft", "lpBottomLeft",
                          "lpLeftTopLeft", "lpLeftCenterLeft", "lpLeftBottomLeft", "lpTopCenter",
                          "lpBottomCenter", "lpRightTop", "lpRightCenter", "lpRighBottom",
                          "lpTopRight", "lpBottomRight"});
                 }},
            }),
            ListOf<TAdvOfficeStatusBar>({
                {"Panels", &PanelsText},
                {"ShowSplitter", [](TAdvOfficeStatusBar& c) { return BoolText(c.ShowSplitter()); }},
            }),
            ListOf<TAdvSpinEdit>({
                {"MinValue", [](TAdvSpinEdit& c) { return NumberText((long long)c.MinValue()); }},
                {"MaxValue", [](TAdvSpinEdit& c) { return NumberText((long long)c.MaxValue()); }},
                {"CheckMinValue", [](TAdvSpinEdit& c) { return BoolText(c.CheckMinValue()); }},
                {"CheckMaxValue", [](TAdvSpinEdit& c) { return BoolText(c.CheckMaxValue()); }},
            }),
        },
        {Make<TAdvEdit>(), Make<TAdvOfficeStatusBar>(), Make<TAdvSpinEdit>()}};
}

}  // namespace dump
