/*
 * Writes the settings of an office styler as plain text, one key=value line per setting, with dots
 * in the keys marking nested objects. DumpOfficeStyler owns the text and passes a TDumpLines
 * writer through the toolbar side, the ribbon side and the remaining settings; the helpers append
 * to that one text under the prefix they are given. No line is added or left out because of a
 * value, so two stylers give the same keys in the same order and their dumps can be compared line
 * by line. Sub-objects are dereferenced unchecked and must exist.
 */
#include "office/stylers/StylerDump.h"

#include "office/glow/GlowAppearance.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/ContainerAppearance.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/OfficeStyler.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/VistaBackgrounds.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/graphics/Font.h"

#include <array>

namespace AdvToolBar {

namespace {

// Indexed directly by the TAdvStyle value, so the order must follow the enum: value 8 has to be
// tsCustom and value 16 tsWindows8. A new style needs its name at the matching position and a
// larger array size, because operator[] does not check the index.
constexpr std::array<const char*, 20> kAdvStyleDumpNames{
    "tsOffice2003Blue", "tsOffice2003Silver",   "tsOffice2003Olive",     "tsOffice2003Classic",
    "tsOffice2007Luna", "tsOffice2007Obsidian", "tsWindowsXP",           "tsWhidbey",
    "tsCustom",         "tsOffice2007Silver",   "tsWindowsVista",        "tsWindows7",
    "tsTerminal",       "tsOffice2010Blue",     "tsOffice2010Silver",    "tsOffice2010Black",
    "tsWindows8",       "tsOffice2013White",    "tsOffice2013LightGray", "tsOffice2013Gray",
};
// The position is the TGDIPGradient value, from ggRadial at 0 to ggDiagonalBackward at 3; a name
// moved here would mislabel the gradient lines without any error.
constexpr std::array<const char*, 4> kGradientDumpNames{"ggRadial", "ggVertical",
                                                        "ggDiagonalForward", "ggDiagonalBackward"};
// Looked up by the value of DragGripStyle(), so dsDots must be 0 and dsNone 4.
constexpr std::array<const char*, 5> kGripDumpNames{"dsDots", "dsSingleLine", "dsDoubleLine",
                                                    "dsFlatDots", "dsNone"};
// Looked up by the value of Bevel(), so bvNone must be 0 and bvSpace 3.
constexpr std::array<const char*, 4> kBevelDumpNames{"bvNone", "bvLowered", "bvRaised", "bvSpace"};
// DumpFont uses the font style both as loop counter and as index here, which needs fsBold to be 0
// and the four styles to be consecutive.
constexpr std::array<const char*, 4> kFontStyleDumpNames{"fsBold", "fsItalic", "fsUnderline",
                                                         "fsStrikeOut"};

// Collects the lines under a key prefix.
class TDumpLines {
public:
    explicit TDumpLines(String& Text, String Prefix = {}) : text_(Text), prefix_(Prefix) {}

    // Returns a writer that appends to the same text with a longer prefix; this one is unchanged.
    // From the prefix "GroupAppearance.", Under("Font") gives "GroupAppearance.Font.". Path may
    // itself contain dots to go down several levels at once.
    TDumpLines Under(const char* Path) const {
        return TDumpLines(text_, prefix_ + QString::fromLatin1(Path) + u'.');
    }
    // Every line ends up here, since the typed writers below only turn their value into text. The
    // value is written verbatim, without quotes or escapes; the keys used in this dump contain no
    // '=', so the first one in a line ends the key.
    void Text(const char* Key, const String& Value) const {
        text_ += prefix_ + QString::fromLatin1(Key) + u'=' + Value + u'\n';
    }
    void Name(const char* Key, const char* Value) const { Text(Key, QString::fromLatin1(Value)); }
    void Color(const char* Key, TColor Value) const { Text(Key, ColorToString(Value)); }
    void Int(const char* Key, int Value) const { Text(Key, QString::number(Value)); }
    void Bool(const char* Key, bool Value) const { Name(Key, Value ? "True" : "False"); }
    // Tests for gdHorizontal alone: any other value is written as gdVertical.
    void Direction(const char* Key, TGradientDirection Value) const {
        Name(Key, Value == gdHorizontal ? "gdHorizontal" : "gdVertical");
    }
    // The value goes into the name table as an index without a range check, so it must be one of
    // the four enum values.
    void Gradient(const char* Key, TGDIPGradient Value) const {
        Name(Key, kGradientDumpNames[Value]);
    }

private:
    // Refers to the caller's string, which must outlive this writer and those made from it by
    // Under. Being a reference, it can be appended to from the const methods.
    String& text_;
    // Either empty or ending in a dot, so that a key can follow it directly. Each writer has its
    // own copy, so one made by Under from a temporary stays valid.
    String prefix_;
};

// WithName is false where the caller wants the font's name left out or written elsewhere, as for
// the styler's caption font.
void DumpFont(const TDumpLines& Lines, const TFont& Font, bool WithName = true) {
    Lines.Color("Color", Font.Color());
    QStringList styles;
    // Walks the enum instead of the set, so the styles come out in a fixed order however they were
    // put into the font.
    for (int style = fsBold; style <= fsStrikeOut; ++style) {
        if (Font.Style().Contains(TFontStyle(style))) {
            styles << QString::fromLatin1(kFontStyleDumpNames[style]);
        }
    }
    // A bold and underlined font gives "Style=fsBold,fsUnderline"; a font with no styles still
    // gets its line, with nothing after the '='.
    Lines.Text("Style", styles.join(u','));
    Lines.Int("Size", Font.Size());
    if (WithName) {
        Lines.Text("Name", Font.Name());
    }
}

// Serves plain gradients such as DockColor and the tab background, and also writes the base part
// of a Vista gradient.
void DumpGradient(const TDumpLines& Lines, const TGradientBackground& Gradient) {
    Lines.Color("Color", Gradient.Color());
    Lines.Color("ColorTo", Gradient.ColorTo());
    Lines.Direction("Direction", Gradient.Direction());
    Lines.Int("Steps", Gradient.Steps());
}

// The inherited gradient settings come first under the given prefix, then the second pair of
// colours one level deeper. For the styler's Color this gives "Color.ColorTo" and later
// "Color.Mirror.ColorTo", two different settings.
void DumpVistaGradient(const TDumpLines& Lines, const TVistaGradientBackground& Gradient) {
    DumpGradient(Lines, Gradient);
    const TDumpLines mirror = Lines.Under("Mirror");
    mirror.Color("Color", Gradient.Mirror()->Color());
    mirror.Color("ColorTo", Gradient.Mirror()->ColorTo());
    mirror.Color("ColorMirror", Gradient.Mirror()->ColorMirror());
    mirror.Color("ColorMirrorTo", Gradient.Mirror()->ColorMirrorTo());
}

// Shared by the styler's own caption and the one inside the group appearance; only the prefix
// tells their lines apart.
void DumpCaption(const TDumpLines& Lines, const TCaptionAppearance& Caption) {
    Lines.Color("CaptionColor", Caption.CaptionColor());
    Lines.Color("CaptionColorTo", Caption.CaptionColorTo());
    Lines.Color("CaptionTextColor", Caption.CaptionTextColor());
    Lines.Color("CaptionBorderColor", Caption.CaptionBorderColor());
    Lines.Color("CaptionColorHot", Caption.CaptionColorHot());
    Lines.Color("CaptionColorHotTo", Caption.CaptionColorHotTo());
    Lines.Color("CaptionTextColorHot", Caption.CaptionTextColorHot());
    Lines.Color("CaptionBorderColorHot", Caption.CaptionBorderColorHot());
}

// Used for both the normal and the compact glow buttons. Each of the five states (normal, hot,
// down, checked, disabled) has a border, two colours, two mirror colours and two gradients, which
// makes 25 colour lines and 10 gradient lines. TranspHover and NoBorderDefault are not among them;
// DumpBeyondThemeFile writes those for the normal buttons.
void DumpGlow(const TDumpLines& Lines, const TGlowButtonAppearance& Glow) {
    Lines.Color("BorderColor", Glow.BorderColor());
    Lines.Color("BorderColorHot", Glow.BorderColorHot());
    Lines.Color("BorderColorDown", Glow.BorderColorDown());
    Lines.Color("BorderColorChecked", Glow.BorderColorChecked());
    Lines.Color("BorderColorDisabled", Glow.BorderColorDisabled());
    Lines.Color("Color", Glow.Color());
    Lines.Color("ColorTo", Glow.ColorTo());
    Lines.Color("ColorChecked", Glow.ColorChecked());
    Lines.Color("ColorCheckedTo", Glow.ColorCheckedTo());
    Lines.Color("ColorDisabled", Glow.ColorDisabled());
    Lines.Color("ColorDisabledTo", Glow.ColorDisabledTo());
    Lines.Color("ColorDown", Glow.ColorDown());
    Lines.Color("ColorDownTo", Glow.ColorDownTo());
    Lines.Color("ColorHot", Glow.ColorHot());
    Lines.Color("ColorHotTo", Glow.ColorHotTo());
    Lines.Color("ColorMirror", Glow.ColorMirror());
    Lines.Color("ColorMirrorTo", Glow.ColorMirrorTo());
    Lines.Color("ColorMirrorHot", Glow.ColorMirrorHot());
    Lines.Color("ColorMirrorHotTo", Glow.ColorMirrorHotTo());
    Lines.Color("ColorMirrorDown", Glow.ColorMirrorDown());
    Lines.Color("ColorMirrorDownTo", Glow.ColorMirrorDownTo());
    Lines.Color("ColorMirrorChecked", Glow.ColorMirrorChecked());
    Lines.Color("ColorMirrorCheckedTo", Glow.ColorMirrorCheckedTo());
    Lines.Color("ColorMirrorDisabled", Glow.ColorMirrorDisabled());
    Lines.Color("ColorMirrorDisabledTo", Glow.ColorMirrorDisabledTo());
    Lines.Gradient("Gradient", Glow.Gradient());
    Lines.Gradient("GradientMirror", Glow.GradientMirror());
    Lines.Gradient("GradientHot", Glow.GradientHot());
    Lines.Gradient("GradientMirrorHot", Glow.GradientMirrorHot());
    Lines.Gradient("GradientDown", Glow.GradientDown());
    Lines.Gradient("GradientMirrorDown", Glow.GradientMirrorDown());
    Lines.Gradient("GradientChecked", Glow.GradientChecked());
    Lines.Gradient("GradientMirrorChecked", Glow.GradientMirrorChecked());
    Lines.Gradient("GradientDisabled", Glow.GradientDisabled());
    Lines.Gradient("GradientMirrorDisabled", Glow.GradientMirrorDisabled());
}

// Takes the common base type, so it serves the ribbon's tabs as well as the tabs of a group. What
// only the ribbon's tab appearance adds, its BackGround, is written by DumpRibbonSide. The down
// and selected-hot states have just a border and a highlight colour here, without fill or gradient
// lines.
void DumpTab(const TDumpLines& Lines, const TCustomTabAppearance& Tab) {
    Lines.Color("BorderColor", Tab.BorderColor());
    Lines.Color("BorderColorHot", Tab.BorderColorHot());
    Lines.Color("BorderColorSelected", Tab.BorderColorSelected());
    Lines.Color("BorderColorSelectedHot", Tab.BorderColorSelectedHot());
    Lines.Color("BorderColorDown", Tab.BorderColorDown());
    Lines.Color("BorderColorDisabled", Tab.BorderColorDisabled());
    Lines.Color("Color", Tab.Color());
    Lines.Color("ColorTo", Tab.ColorTo());
    Lines.Color("ColorSelected", Tab.ColorSelected());
    Lines.Color("ColorSelectedTo", Tab.ColorSelectedTo());
    Lines.Color("ColorDisabled", Tab.ColorDisabled());
    Lines.Color("ColorDisabledTo", Tab.ColorDisabledTo());
    Lines.Color("ColorHot", Tab.ColorHot());
    Lines.Color("ColorHotTo", Tab.ColorHotTo());
    Lines.Color("ColorMirror", Tab.ColorMirror());
    Lines.Color("ColorMirrorTo", Tab.ColorMirrorTo());
    Lines.Color("ColorMirrorHot", Tab.ColorMirrorHot());
    Lines.Color("ColorMirrorHotTo", Tab.ColorMirrorHotTo());
    Lines.Color("ColorMirrorSelected", Tab.ColorMirrorSelected());
    Lines.Color("ColorMirrorSelectedTo", Tab.ColorMirrorSelectedTo());
    Lines.Color("ColorMirrorDisabled", Tab.ColorMirrorDisabled());
    Lines.Color("ColorMirrorDisabledTo", Tab.ColorMirrorDisabledTo());
    DumpFont(Lines.Under("Font"), *Tab.Font());
    Lines.Gradient("Gradient", Tab.Gradient());
    Lines.Gradient("GradientMirror", Tab.GradientMirror());
    Lines.Gradient("GradientHot", Tab.GradientHot());
    Lines.Gradient("GradientMirrorHot", Tab.GradientMirrorHot());
    Lines.Gradient("GradientSelected", Tab.GradientSelected());
    Lines.Gradient("GradientMirrorSelected", Tab.GradientMirrorSelected());
    Lines.Gradient("GradientDisabled", Tab.GradientDisabled());
    Lines.Gradient("GradientMirrorDisabled", Tab.GradientMirrorDisabled());
    Lines.Color("TextColor", Tab.TextColor());
    Lines.Color("TextColorHot", Tab.TextColorHot());
    Lines.Color("TextColorSelected", Tab.TextColorSelected());
    Lines.Color("TextColorDisabled", Tab.TextColorDisabled());
    Lines.Color("ShadowColor", Tab.ShadowColor());
    Lines.Color("HighLightColor", Tab.HighLightColor());
    Lines.Color("HighLightColorHot", Tab.HighLightColorHot());
    Lines.Color("HighLightColorSelected", Tab.HighLightColorSelected());
    Lines.Color("HighLightColorSelectedHot", Tab.HighLightColorSelectedHot());
    Lines.Color("HighLightColorDown", Tab.HighLightColorDown());
}

// The four colours and the border of a two-band background.
void DumpBands(const TDumpLines& Lines, const TVistaBackground& Bands) {
    Lines.Color("BorderColor", Bands.BorderColor());
    Lines.Color("Color", Bands.Color());
    Lines.Color("ColorTo", Bands.ColorTo());
    Lines.Color("ColorMirror", Bands.ColorMirror());
    Lines.Color("ColorMirrorTo", Bands.ColorMirrorTo());
}

// Separate from DumpBands so that a caller can put lines of its own between the two, as
// DumpRibbonSide does with the page's ShadowColor. Both calls must be given the same prefix for
// the keys to belong together.
void DumpBandGradients(const TDumpLines& Lines, const TVistaBackground& Bands) {
    Lines.Gradient("Gradient", Bands.Gradient());
    Lines.Gradient("GradientMirror", Bands.GradientMirror());
    Lines.Int("Steps", Bands.Steps());
}

// Unlike the glow buttons, these have a plain direction per state instead of a GDI+ gradient type,
// and no lines for a disabled state.
void DumpButtonAppearance(const TDumpLines& Lines, const TButtonAppearance& Button) {
    Lines.Color("Color", Button.Color());
    Lines.Color("ColorTo", Button.ColorTo());
    Lines.Color("ColorChecked", Button.ColorChecked());
    Lines.Color("ColorCheckedTo", Button.ColorCheckedTo());
    Lines.Color("ColorDown", Button.ColorDown());
    Lines.Color("ColorDownTo", Button.ColorDownTo());
    Lines.Color("ColorHot", Button.ColorHot());
    Lines.Color("ColorHotTo", Button.ColorHotTo());
    Lines.Color("CaptionTextColor", Button.CaptionTextColor());
    Lines.Color("CaptionTextColorHot", Button.CaptionTextColorHot());
    Lines.Color("CaptionTextColorDown", Button.CaptionTextColorDown());
    Lines.Color("CaptionTextColorChecked", Button.CaptionTextColorChecked());
    Lines.Direction("GradientDirection", Button.GradientDirection());
    Lines.Direction("GradientDirectionHot", Button.GradientDirectionHot());
    Lines.Direction("GradientDirectionDown", Button.GradientDirectionDown());
    Lines.Direction("GradientDirectionChecked", Button.GradientDirectionChecked());
    Lines.Color("BorderColor", Button.BorderColor());
    Lines.Color("BorderDownColor", Button.BorderDownColor());
    Lines.Color("BorderHotColor", Button.BorderHotColor());
    Lines.Color("BorderCheckedColor", Button.BorderCheckedColor());
    DumpFont(Lines.Under("CaptionFont"), *Button.CaptionFont());
}

// Writes the styler's settings for toolbars, docks and floating windows. The order of the calls is
// the order of the lines, so moving one makes new dumps differ from earlier ones even when no
// setting has changed.
void DumpToolBarSide(const TDumpLines& Lines, const TAdvToolBarOfficeStyler& Styler) {
    DumpButtonAppearance(Lines.Under("ButtonAppearance"), *Styler.ButtonAppearance());
    DumpVistaGradient(Lines.Under("Color"), *Styler.Color());
    DumpGradient(Lines.Under("DockColor"), *Styler.DockColor());
    DumpFont(Lines.Under("Font"), *Styler.Font());
    // The grip style is an unchecked index into its name table, so a new style needs a name there
    // first.
    Lines.Name("DragGripStyle", kGripDumpNames[Styler.DragGripStyle()]);
    Lines.Color("RightHandleColor", Styler.RightHandleColor());
    Lines.Color("RightHandleColorHot", Styler.RightHandleColorHot());
    Lines.Color("RightHandleColorTo", Styler.RightHandleColorTo());
    Lines.Color("RightHandleColorHotTo", Styler.RightHandleColorHotTo());
    Lines.Color("RightHandleColorDown", Styler.RightHandleColorDown());
    Lines.Color("RightHandleColorDownTo", Styler.RightHandleColorDownTo());
    Lines.Color("FloatingWindowBorderColor", Styler.FloatingWindowBorderColor());
    Lines.Int("FloatingWindowBorderWidth", Styler.FloatingWindowBorderWidth());
    DumpCaption(Lines.Under("CaptionAppearance"), *Styler.CaptionAppearance());
    Lines.Color("BorderColor", Styler.BorderColor());
    Lines.Color("BorderColorHot", Styler.BorderColorHot());
    DumpVistaGradient(Lines.Under("ColorHot"), *Styler.ColorHot());
    // Leaves out the font's name; DumpBeyondThemeFile adds it near the end under the key
    // "CaptionFont.Name".
    DumpFont(Lines.Under("CaptionFont"), *Styler.CaptionFont(), false);
    // The dotted key is spelled out and gives the same text as Under("ContainerAppearance")
    // followed by "LineColor".
    Lines.Color("ContainerAppearance.LineColor", Styler.ContainerAppearance()->LineColor());
    Lines.Bool("ContainerAppearance.Line3D", Styler.ContainerAppearance()->Line3D());
    DumpGlow(Lines.Under("GlowButtonAppearance"), *Styler.GlowButtonAppearance());
}

// Expects a writer already placed under "GroupAppearance" and nests further from there, so the
// size of the group tabs' font comes out as "GroupAppearance.TabAppearance.Font.Size".
void DumpGroup(const TDumpLines& Lines, const TGroupAppearance& Group) {
    Lines.Color("BorderColor", Group.BorderColor());
    Lines.Color("Color", Group.Color());
    Lines.Color("ColorTo", Group.ColorTo());
    Lines.Color("ColorMirror", Group.ColorMirror());
    Lines.Color("ColorMirrorTo", Group.ColorMirrorTo());
    DumpFont(Lines.Under("Font"), *Group.Font());
    Lines.Gradient("Gradient", Group.Gradient());
    Lines.Gradient("GradientMirror", Group.GradientMirror());
    Lines.Color("TextColor", Group.TextColor());
    DumpCaption(Lines.Under("CaptionAppearance"), *Group.CaptionAppearance());
    // The page's ShadowColor and HighLightColor are not written with these lines; they follow in
    // DumpBeyondThemeFile.
    DumpBands(Lines.Under("PageAppearance"), *Group.PageAppearance());
    DumpBandGradients(Lines.Under("PageAppearance"), *Group.PageAppearance());
    DumpTab(Lines.Under("TabAppearance"), *Group.TabAppearance());
    // Kept as a named writer because the gradients below nest once more from it, to keys such as
    // "GroupAppearance.ToolBarAppearance.ColorHot.Steps".
    const TDumpLines toolBar = Lines.Under("ToolBarAppearance");
    toolBar.Color("BorderColor", Group.ToolBarAppearance()->BorderColor());
    toolBar.Color("BorderColorHot", Group.ToolBarAppearance()->BorderColorHot());
    DumpGradient(toolBar.Under("Color"), *Group.ToolBarAppearance()->Color());
    DumpGradient(toolBar.Under("ColorHot"), *Group.ToolBarAppearance()->ColorHot());
}

// Counterpart of DumpToolBarSide for the pager, its tabs, pages and groups, the compact glow
// buttons and the quick access toolbar; it ends with the form's border colour.
void DumpRibbonSide(const TDumpLines& Lines, const TAdvToolBarOfficeStyler& Styler) {
    const TDumpLines caption = Lines.Under("PagerCaption");
    // The band helpers see only the base part of the caption background, so its text colour and
    // font are written separately below.
    DumpBands(caption, *Styler.PagerCaption());
    DumpBandGradients(caption, *Styler.PagerCaption());
    caption.Color("TextColor", Styler.PagerCaption()->TextColor());
    DumpFont(caption.Under("Font"), *Styler.PagerCaption()->Font());
    // Written before the other tab lines, with the prefix "TabAppearance.BackGround.", because
    // DumpTab cannot reach this gradient through the base type it takes.
    DumpGradient(Lines.Under("TabAppearance.BackGround"), *Styler.TabAppearance()->BackGround());
    DumpTab(Lines.Under("TabAppearance"), *Styler.TabAppearance());
    const TDumpLines page = Lines.Under("PageAppearance");
    DumpBands(page, *Styler.PageAppearance());
    // Sits between the colours and the gradients of the page; the group's page has no such line at
    // this point.
    page.Color("ShadowColor", Styler.PageAppearance()->ShadowColor());
    DumpBandGradients(page, *Styler.PageAppearance());
    DumpGroup(Lines.Under("GroupAppearance"), *Styler.GroupAppearance());
    DumpGlow(Lines.Under("CompactGlowButtonAppearance"), *Styler.CompactGlowButtonAppearance());
    const TDumpLines qat = Lines.Under("QATAppearance");
    const TQATAppearance& quickAccess = *Styler.QATAppearance();
    qat.Color("BorderColor", quickAccess.BorderColor());
    qat.Color("Color", quickAccess.Color());
    qat.Color("ColorTo", quickAccess.ColorTo());
    qat.Color("FullSizeBorderColor", quickAccess.FullSizeBorderColor());
    qat.Color("FullSizeColor", quickAccess.FullSizeColor());
    qat.Color("FullSizeColorTo", quickAccess.FullSizeColorTo());
    // TQATAppearance::Assign does not copy Steps, so this line can differ between two stylers
    // whose quick access colours were assigned from one another.
    qat.Int("Steps", quickAccess.Steps());
    Lines.Color("FormBorderColor", Styler.FormBorderColor());
}

// Covers the application button's colours and the text, hover and selected colours; the hover and
// selected states each have a fill, a text and a border colour.
void DumpAppColor(const TDumpLines& Lines, const TAppColor& App) {
    Lines.Color("AppButtonColor", App.AppButtonColor());
    Lines.Color("AppButtonHoverColor", App.AppButtonHoverColor());
    Lines.Color("TextColor", App.TextColor());
    Lines.Color("HoverColor", App.HoverColor());
    Lines.Color("HoverTextColor", App.HoverTextColor());
    Lines.Color("HoverBorderColor", App.HoverBorderColor());
    Lines.Color("SelectedColor", App.SelectedColor());
    Lines.Color("SelectedTextColor", App.SelectedTextColor());
    Lines.Color("SelectedBorderColor", App.SelectedBorderColor());
}

// What the theme file leaves out.
void DumpBeyondThemeFile(const TDumpLines& Lines, const TAdvToolBarOfficeStyler& Styler) {
    // These keys come last in the dump, apart from the related ones above. A setting added here
    // leaves the order of the earlier lines as it is.
    Lines.Color("SysButtonColor", Styler.SysButtonColor());
    Lines.Bool("RoundEdges", Styler.RoundEdges());
    Lines.Name("Bevel", kBevelDumpNames[Styler.Bevel()]);
    Lines.Bool("UseBevel", Styler.UseBevel());
    // Completes the CaptionFont lines that DumpToolBarSide wrote without a name.
    Lines.Text("CaptionFont.Name", Styler.CaptionFont()->Name());
    Lines.Color("PagerCaption.TextColorExtended", Styler.PagerCaption()->TextColorExtended());
    Lines.Color("PageAppearance.HighLightColor", Styler.PageAppearance()->HighLightColor());
    // The full path is spelled out in the two keys below because Lines has no prefix here; it must
    // match the one DumpGroup builds, or the lines would seem to belong to another object.
    const TVistaPageBackground& groupPage = *Styler.GroupAppearance()->PageAppearance();
    Lines.Color("GroupAppearance.PageAppearance.ShadowColor", groupPage.ShadowColor());
    Lines.Color("GroupAppearance.PageAppearance.HighLightColor", groupPage.HighLightColor());
    DumpAppColor(Lines.Under("AppColor"), *Styler.AppColor());
    Lines.Bool("GlowButtonAppearance.TranspHover", Styler.GlowButtonAppearance()->TranspHover());
    Lines.Bool("GlowButtonAppearance.NoBorderDefault",
               Styler.GlowButtonAppearance()->NoBorderDefault());
    Lines.Bool("QatSharpCurve", Styler.QatSharpCurve());
    Lines.Name("AdvStyle", kAdvStyleDumpNames[Styler.AdvStyle()]);
    // ApplyStyleToPagers stores the style it is given here, so this is written beside AdvStyle as
    // a value of its own. Both use the same name table.
    Lines.Name("NewZUVStyle", kAdvStyleDumpNames[Styler.NewZUVStyle()]);
}

}  // namespace

// Only reads the styler and returns the whole dump as one string, each line ending in a newline.
String DumpOfficeStyler(const TAdvToolBarOfficeStyler& Styler) {
    String text;
    // Declared after the string it refers to and without a prefix, so the keys passed to it
    // directly stand at the top level.
    const TDumpLines lines(text);
    lines.Name("Style", ToolBarStyleName(Styler.Style()));
    lines.Bool("AutoThemeAdapt", Styler.AutoThemeAdapt());
    DumpToolBarSide(lines, Styler);
    DumpRibbonSide(lines, Styler);
    DumpBeyondThemeFile(lines, Styler);
    return text;
}

}  // namespace AdvToolBar
