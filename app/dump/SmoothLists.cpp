/*
 * Turns the look and state of the smooth controls into text for a dump. The readers reach through
 * a control to its caption, fill, appearance or tab settings and format what they find there, with
 * FillText and FaceFontText joining several values into one entry. SmoothLibrary returns the
 * readers grouped by class, along with Make entries for the same seven classes.
 */
#include "app/DumpText.h"
#include "app/dump/DumpLists.h"
#include "platform/graphics/Font.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothLabel.h"
#include "smooth/AdvSmoothPanel.h"
#include "smooth/AdvSmoothProgressBar.h"
#include "smooth/AdvSmoothTabPager.h"
#include "smooth/AdvSmoothToggleButton.h"

namespace dump {

namespace {

// Covers the two ends of the main gradient and leaves out the mirror colors, so a change to the
// mirror does not show in this text. A solid page from BuildPager, which sets both ends alike,
// gives the same color twice around the slash.
String FillText(TGDIPFill& fill) {
    return ColorText(fill.Color()) + u'/' + ColorText(fill.ColorTo());
}

// The caption font a face draws with: name, height and whether bold.
String FaceFontText(const TFont& font) {
    // The sign of the height is kept: the button font from SmoothFrameBuild.cpp gives the quoted
    // name Tahoma followed by ",-16,bold". Of the styles just bold is written, so italic or
    // underline would leave no trace.
    return QuotedText(font.Name()) + u',' + NumberText(static_cast<long long>(font.Height())) +
           (font.Style().Contains(fsBold) ? QStringLiteral(",bold") : String());
}

}  // namespace

// The last two classes stand in opposite order in the two groups, the label before the page among
// the readers and after it among the Make entries. A position in one group therefore does not
// identify the class in the other.
DumpLibrary SmoothLibrary() {
    return {
        {
            ListOf<TAdvSmoothPanel>({
                {"CaptionText", [](TAdvSmoothPanel& c) { return QuotedText(c.Caption()->Text()); }},
                {"Fill", [](TAdvSmoothPanel& c) { return FillText(*c.Fill()); }},
                {"Border", [](TAdvSmoothPanel& c) { return ColorText(c.Fill()->BorderColor()); }},
            }),
            ListOf<TAdvSmoothButton>({
                {"Color", [](TAdvSmoothButton& c) { return ColorText(c.Color()); }},
                {"BevelColor", [](TAdvSmoothButton& c) { return ColorText(c.BevelColor()); }},
                {"Appearance.Font",
                 [](TAdvSmoothButton& c) { return FaceFontText(*c.Appearance()->Font()); }},
            }),
            ListOf<TAdvSmoothToggleButton>({
                {"Down", [](TAdvSmoothToggleButton& c) { return BoolText(c.Down()); }},
                {"Color", [](TAdvSmoothToggleButton& c) { return ColorText(c.Color()); }},
                {"ColorDown", [](TAdvSmoothToggleButton& c) { return ColorText(c.ColorDown()); }},
                {"Appearance.Font",
                 [](TAdvSmoothToggleButton& c) { return FaceFontText(*c.Appearance()->Font()); }},
            }),
            ListOf<TAdvSmoothProgressBar>({
                {"Maximum", [](TAdvSmoothProgressBar& c) { return NumberText(c.Maximum()); }},
                {"Step", [](TAdvSmoothProgressBar& c) { return NumberText(c.Step()); }},
                {"ValueFormat",
                 [](TAdvSmoothProgressBar& c) {
                     // This is the raw format string, such as the "%.0f%%" set by
                     // BuildProgressBar, not a formatted progress value.
                     return QuotedText(c.Appearance()->ValueFormat());
                 }},
            }),
            ListOf<TAdvSmoothTabPager>({
                {"ActivePageIndex",
                 [](TAdvSmoothTabPager& c) {
                     // The index counts from zero: BuildPager selects 6, the seventh page.
                     return NumberText(static_cast<long long>(c.ActivePageIndex()));
                 }},
                {"TabPosition",
                 [](TAdvSmoothTabPager& c) {
                     // Names go by position, so their order must follow the enumeration. The
                     // tpLeftTop set by BuildPager is the fourth name.
                     return EnumText(
                         c.TabPosition(),
                         {"tpTopRight", "tpTopCenter", "tpTopLeft", "tpLeftTop", "tpLeftBottom",
                          "tpLeftCenter", "tpRightTop", "tpRightBottom", "tpRightCenter",
                          "tpBottomLeft", "tpBottomRight", "tpBottomCenter"});
                 }},
                {"StartMargin",
                 [](TAdvSmoothTabPager& c) {
                     return NumberText(static_cast<long long>(c.TabSettings()->StartMargin()));
                 }},
            }),
            ListOf<TAdvSmoothLabel>({
                {"CaptionText", [](TAdvSmoothLabel& c) { return QuotedText(c.Caption()->Text()); }},
            }),
            ListOf<TAdvSmoothTabPage>({
                {"TabVisible", [](TAdvSmoothTabPage& c) { return BoolText(c.TabVisible()); }},
                {"PageFill", [](TAdvSmoothTabPage& c) { return FillText(*c.PageAppearance()); }},
            }),
        },
        {Make<TAdvSmoothPanel>(), Make<TAdvSmoothButton>(), Make<TAdvSmoothToggleButton>(),
         Make<TAdvSmoothProgressBar>(), Make<TAdvSmoothTabPager>(), Make<TAdvSmoothTabPage>(),
         Make<TAdvSmoothLabel>()}};
}

}  // namespace dump
