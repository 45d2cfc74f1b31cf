/*
 * Pins down which properties Assign copies for a menu styler and each of its parts, and which stay
 * with the target. A typical test gives the source values unlike the defaults and hands
 * ExpectAssignCopies a table of readers with a copied flag; the helper records the target,
 * assigns, and compares. Fields marked false are as much a part of the rule as those marked true.
 * Further tests cover sources of another class, the styler as a whole, and the picture a
 * background holds.
 */
#include "office/menus/AdvMenuStyler.h"
#include "platform/core/Exception.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Picture.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// One field of a class: how to read it as a number, and whether Assign copies it.
template <class T>
struct Field {
    const char* name;
    // Colours, enums and flags convert to a number as they are; fonts and captions are hashed
    // first, so that one table can hold them all.
    std::function<long long(T&)> read;
    bool copied;
};

// Assigns Source to a fresh target and checks each field: copied ones read as in Source,
// the others keep the fresh target's value.
template <class T>
void ExpectAssignCopies(T& Source, T& Target, const std::vector<Field<T>>& Fields) {
    std::vector<long long> fresh;
    for (const auto& f : Fields) {
        fresh.push_back(f.read(Target));
        // If source and target read the same, a copied and an untouched field could not be told
        // apart. ASSERT_NE returns from this helper only: Assign is then not reached, and the
        // calling test goes on with its next statement.
        ASSERT_NE(f.read(Source), f.read(Target)) << f.name << ": give the source another value";
    }
    Target.Assign(&Source);
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        // A field marked false fails as soon as Assign starts to copy it, so a change to the
        // copied set needs the flag changed too.
        EXPECT_EQ(Fields[i].read(Target), Fields[i].copied ? Fields[i].read(Source) : fresh[i])
            << Fields[i].name;
    }
}

long long FontKey(const TFont* Font) {
    // Sees the name and the size, nothing else: two fonts that differ only in style or colour have
    // the same key.
    return qHash(Font->Name()) ^ Font->Size();
}

void Restyle(TFont* Font) {
    Font->SetName(QStringLiteral("Courier New"));
    Font->SetSize(21);
}

TEST(MenuStylerAssign, IconBarCopiesItsMarksAndSizeNotItsGradient) {
    TIconBar source(nullptr), target(nullptr);
    // Each colour of the source has a number of its own, so a value copied to the wrong field is
    // noticed: CheckColor taken from RadioColor would read 6 instead of 3.
    source.SetColor(1);
    source.SetColorTo(2);
    source.SetGradientDirection(gdVertical);
    // The indexed setters fill the pair that the table reads through Marks() as CheckColor and
    // CheckColorTo; the radio colours work likewise.
    source.SetCheckColor(0, 3);
    source.SetCheckColor(1, 4);
    source.Marks().SetCheckBorder(5);
    // The source has to take the direction that is not the default, or the helper's first check
    // fails: horizontal for the marks, vertical for the bar itself.
    source.Marks().SetCheckGradientDirection(gdHorizontal);
    source.SetRadioColor(0, 6);
    source.SetRadioColor(1, 7);
    source.Marks().SetRadioBorder(8);
    source.Marks().SetRadioGradientDirection(gdHorizontal);
    source.SetSize(40);
    source.SetSeparatorColor(9);
    ExpectAssignCopies<TIconBar>(
        source, target,
        {
            {"Color", [](auto& b) { return b.Color(); }, false},
            {"ColorTo", [](auto& b) { return b.ColorTo(); }, false},
            {"GradientDirection", [](auto& b) { return b.GradientDirection(); }, false},
            {"CheckColor", [](auto& b) { return b.Marks().CheckColor(); }, true},
            {"CheckColorTo", [](auto& b) { return b.Marks().CheckColorTo(); }, true},
            {"CheckBorder", [](auto& b) { return b.Marks().CheckBorder(); }, true},
            {"CheckGradientDirection", [](auto& b) { return b.Marks().CheckGradientDirection(); },
             true},
            {"RadioColor", [](auto& b) { return b.Marks().RadioColor(); }, true},
            {"RadioColorTo", [](auto& b) { return b.Marks().RadioColorTo(); }, true},
            {"RadioBorder", [](auto& b) { return b.Marks().RadioBorder(); }, true},
            {"RadioGradientDirection", [](auto& b) { return b.Marks().RadioGradientDirection(); },
             true},
            {"Size", [](auto& b) { return b.Size(); }, true},
            {"SeparatorColor", [](auto& b) { return b.SeparatorColor(); }, true},
        });
}

// Unlike the icon bar, a selected item takes over the gradient as well. Of the two mark borders
// only the radio one is copied, and of the two fonts only Font().
TEST(MenuStylerAssign, SelectedItemKeepsItsCheckBorderAndNotesFont) {
    TSelectedItem source(nullptr), target(nullptr);
    source.SetColor(1);
    source.SetColorTo(2);
    source.SetGradientDirection(gdHorizontal);
    source.SetColorMirror(3);
    source.SetColorMirrorTo(4);
    source.SetBorderColor(5);
    Restyle(source.Font());
    source.SetUseSystemFont(false);
    source.SetCheckColor(0, 6);
    source.SetCheckColor(1, 7);
    source.Marks().SetCheckBorder(8);
    source.Marks().SetCheckGradientDirection(gdHorizontal);
    source.SetRadioColor(0, 9);
    source.SetRadioColor(1, 10);
    source.Marks().SetRadioBorder(11);
    source.Marks().SetRadioGradientDirection(gdHorizontal);
    // Restyled although it is not copied: if both fonts were equal, an untouched one would prove
    // nothing.
    Restyle(source.NotesFont());
    ExpectAssignCopies<TSelectedItem>(
        source, target,
        {
            {"Color", [](auto& b) { return b.Color(); }, true},
            {"ColorTo", [](auto& b) { return b.ColorTo(); }, true},
            {"GradientDirection", [](auto& b) { return b.GradientDirection(); }, true},
            {"ColorMirror", [](auto& b) { return b.ColorMirror(); }, true},
            {"ColorMirrorTo", [](auto& b) { return b.ColorMirrorTo(); }, true},
            {"BorderColor", [](auto& b) { return b.BorderColor(); }, true},
            {"Font", [](auto& b) { return FontKey(b.Font()); }, true},
            {"UseSystemFont", [](auto& b) { return b.UseSystemFont(); }, true},
            {"CheckColor", [](auto& b) { return b.Marks().CheckColor(); }, true},
            {"CheckColorTo", [](auto& b) { return b.Marks().CheckColorTo(); }, true},
            {"CheckBorder", [](auto& b) { return b.Marks().CheckBorder(); }, false},
            {"CheckGradientDirection", [](auto& b) { return b.Marks().CheckGradientDirection(); },
             true},
            {"RadioColor", [](auto& b) { return b.Marks().RadioColor(); }, true},
            {"RadioColorTo", [](auto& b) { return b.Marks().RadioColorTo(); }, true},
            {"RadioBorder", [](auto& b) { return b.Marks().RadioBorder(); }, true},
            {"RadioGradientDirection", [](auto& b) { return b.Marks().RadioGradientDirection(); },
             true},
            {"NotesFont", [](auto& b) { return FontKey(b.NotesFont()); }, false},
        });
}

TEST(MenuStylerAssign, RootItemCopiesItsItemColoursNotTheBarOrTheHoverMirror) {
    TRootItem source(nullptr), target(nullptr);
    source.SetColor(1);
    source.SetColorTo(2);
    source.SetGradientDirection(gdVertical);
    Restyle(source.Font());
    source.SetUseSystemFont(false);
    for (int i = 0; i < 4; ++i) {
        // 10 to 13 and 20 to 23, apart from each other and from the 30 to 33 below, so a mix-up of
        // indexes or groups shows.
        source.SetSelectedColor(i, 10 + i);
        source.SetHoverColor(i, 20 + i);
    }
    source.SetSelectedGradientDirection(gdHorizontal);
    source.SetSelectedBorderColor(30);
    source.SetSelectedTextColor(31);
    source.SetHoverGradientDirection(gdHorizontal);
    source.SetHoverBorderColor(32);
    source.SetHoverTextColor(33);
    // A vector rather than a list in the call, since the loop below adds a reader for each of the
    // eight indexed colours.
    std::vector<Field<TRootItem>> fields{
        {"Color", [](auto& b) { return b.Color(); }, false},
        {"ColorTo", [](auto& b) { return b.ColorTo(); }, false},
        {"GradientDirection", [](auto& b) { return b.GradientDirection(); }, false},
        {"Font", [](auto& b) { return FontKey(b.Font()); }, true},
        {"UseSystemFont", [](auto& b) { return b.UseSystemFont(); }, true},
        {"SelectedGradientDirection", [](auto& b) { return b.SelectedGradientDirection(); }, true},
        {"SelectedBorderColor", [](auto& b) { return b.SelectedBorderColor(); }, true},
        {"SelectedTextColor", [](auto& b) { return b.SelectedTextColor(); }, true},
        {"HoverGradientDirection", [](auto& b) { return b.HoverGradientDirection(); }, true},
        {"HoverBorderColor", [](auto& b) { return b.HoverBorderColor(); }, true},
        {"HoverTextColor", [](auto& b) { return b.HoverTextColor(); }, true},
    };
    for (int i = 0; i < 4; ++i) {
        // i is captured by value because the readers run after the loop has ended. The four
        // readers of a group share one name, so the name in a failure message does not tell the
        // index.
        fields.push_back({"SelectedColor", [i](auto& b) { return b.GetSelectedColor(i); }, true});
        // Only hover colours 0 and 1 are copied; 2 and 3, the mirror pair, keep the target's
        // values, whereas all four selected colours go over.
        fields.push_back({"HoverColor", [i](auto& b) { return b.GetHoverColor(i); }, i < 2});
    }
    ExpectAssignCopies<TRootItem>(source, target, fields);
}

TEST(MenuStylerAssign, BackgroundCopiesPictureOffsetsPositionAndColours) {
    TBackground source(nullptr), target(nullptr);
    // The picture is compared by its width alone, so the 5 only has to differ from the width the
    // target starts with.
    TBitmap bitmap(5, 4);
    source.Image()->SetGraphic(&bitmap);
    source.SetOffsetX(1);
    source.SetOffsetY(2);
    source.SetPosition(bpTiled);
    source.SetColor(3);
    source.SetColorTo(4);
    // The margins and the gradient direction are set but expected to stay behind: the target keeps
    // its own insets around the copied picture and colours.
    source.SetMarginX(5);
    source.SetMarginY(6);
    source.SetGradientDirection(gdHorizontal);
    ExpectAssignCopies<TBackground>(
        source, target,
        {
            {"Image", [](auto& b) { return b.Image()->Width(); }, true},
            {"OffsetX", [](auto& b) { return b.OffsetX(); }, true},
            {"OffsetY", [](auto& b) { return b.OffsetY(); }, true},
            {"Position", [](auto& b) { return b.Position(); }, true},
            {"Color", [](auto& b) { return b.Color(); }, true},
            {"ColorTo", [](auto& b) { return b.ColorTo(); }, true},
            {"MarginX", [](auto& b) { return b.MarginX(); }, false},
            {"MarginY", [](auto& b) { return b.MarginY(); }, false},
            {"GradientDirection", [](auto& b) { return b.GradientDirection(); }, false},
        });
}

TEST(MenuStylerAssign, SeparatorCopiesItsLineAndFromAnyGradientBarOnlyTheGradient) {
    TSeparator source(nullptr), target(nullptr);
    source.SetWidth(3);
    source.SetGradientType(gtLeft);
    source.SetGradientWidth(7);
    source.SetMargin(9);
    source.SetColor(1);
    source.SetColorTo(2);
    source.SetGradientDirection(gdVertical);
    ExpectAssignCopies<TSeparator>(
        source, target,
        {
            {"Width", [](auto& b) { return b.Width(); }, true},
            {"GradientType", [](auto& b) { return b.GradientType(); }, true},
            {"GradientWidth", [](auto& b) { return b.GradientWidth(); }, true},
            {"Margin", [](auto& b) { return b.Margin(); }, true},
            {"Color", [](auto& b) { return b.Color(); }, true},
            {"ColorTo", [](auto& b) { return b.ColorTo(); }, true},
            {"GradientDirection", [](auto& b) { return b.GradientDirection(); }, true},
        });

    // A new separator, so that its margin is still the default. The icon bar is a gradient bar of
    // another class: the three gradient fields come over from it, while the margin of 2 stays.
    TSeparator separator(nullptr);
    TIconBar other(nullptr);
    separator.Assign(&other);
    EXPECT_EQ(separator.Color(), other.Color());
    EXPECT_EQ(separator.ColorTo(), other.ColorTo());
    EXPECT_EQ(separator.GradientDirection(), other.GradientDirection());
    EXPECT_EQ(separator.Margin(), 2);
}

TEST(MenuStylerAssign, SideBarCopiesItsBarAndCaptionNotSplitterColoursOrVisibleIn) {
    TSideBar source, target;
    source.SetVisible(true);
    source.Image()->SetColor(1);
    source.Background()->SetColor(2);
    source.SetSize(40);
    source.SetSplitterWidth(3);
    source.SetSplitterMargin(4);
    source.SetSplitterGradientWidth(5);
    source.SetSplitterGradientType(gtLeft);
    source.SetBorderColor(6);
    // The splitter's width, margin and gradient settings are copied but its two colours are not,
    // so after an Assign the target keeps its old splitter colours. VisibleIn stays with the
    // target as well.
    source.SetSplitterColor(7);
    source.SetSplitterColorTo(8);
    source.SetVisibleIn(viAnyLevel);
    source.SetAlignment(taCenter);
    source.SetCaption(QStringLiteral("Side"));
    Restyle(source.Font());
    source.SetShadowColor(9);
    source.SetHighlightColor(10);
    source.SetDepth(3);
    source.SetDirection(dUpToDown);
    ExpectAssignCopies<TSideBar>(
        source, target,
        {
            {"Visible", [](auto& b) { return b.Visible(); }, true},
            {"Image", [](auto& b) { return b.Image()->Color(); }, true},
            {"Background", [](auto& b) { return b.Background()->Color(); }, true},
            {"Size", [](auto& b) { return b.Size(); }, true},
            {"SplitterWidth", [](auto& b) { return b.SplitterWidth(); }, true},
            {"SplitterMargin", [](auto& b) { return b.SplitterMargin(); }, true},
            {"SplitterGradientWidth", [](auto& b) { return b.SplitterGradientWidth(); }, true},
            {"SplitterGradientType", [](auto& b) { return b.SplitterGradientType(); }, true},
            {"BorderColor", [](auto& b) { return b.BorderColor(); }, true},
            {"SplitterColor", [](auto& b) { return b.SplitterColor(); }, false},
            {"SplitterColorTo", [](auto& b) { return b.SplitterColorTo(); }, false},
            {"VisibleIn", [](auto& b) { return b.VisibleIn(); }, false},
            {"Alignment", [](auto& b) { return b.Alignment(); }, true},
            {"Caption", [](auto& b) { return qHash(b.Caption()); }, true},
            {"Font", [](auto& b) { return FontKey(b.Font()); }, true},
            {"ShadowColor", [](auto& b) { return b.ShadowColor(); }, true},
            {"HighlightColor", [](auto& b) { return b.HighlightColor(); }, true},
            {"Depth", [](auto& b) { return b.Depth(); }, true},
            {"Direction", [](auto& b) { return b.Direction(); }, true},
        });
}

TEST(MenuStylerAssign, ButtonAppearanceCopiesColoursWithoutOnChange) {
    TButtonAppearance source, target;
    source.SetColor(1);
    source.SetColorTo(2);
    source.SetHoverColor(3);
    source.SetHoverColorTo(4);
    source.SetDownColor(5);
    source.SetDownColorTo(6);
    source.SetGradientDirection(gdHorizontal);
    source.SetBorderColor(7);
    source.SetHoverBorderColor(8);
    source.SetDownBorderColor(9);
    Restyle(source.CaptionFont());
    source.SetUseSystemFont(false);
    int changes = 0;
    // Set on the target before Assign runs; the setters called on the source above do not count.
    // Ten fields change during the assignment, and the expected count of 0 means that code relying
    // on OnChange has to refresh by itself after an Assign.
    target.OnChange = [&](TObject*) { ++changes; };
    ExpectAssignCopies<TButtonAppearance>(
        source, target,
        {
            {"Color", [](auto& b) { return b.Color(); }, true},
            {"ColorTo", [](auto& b) { return b.ColorTo(); }, true},
            {"HoverColor", [](auto& b) { return b.HoverColor(); }, true},
            {"HoverColorTo", [](auto& b) { return b.HoverColorTo(); }, true},
            {"DownColor", [](auto& b) { return b.DownColor(); }, true},
            {"DownColorTo", [](auto& b) { return b.DownColorTo(); }, true},
            {"GradientDirection", [](auto& b) { return b.GradientDirection(); }, true},
            {"BorderColor", [](auto& b) { return b.BorderColor(); }, true},
            {"HoverBorderColor", [](auto& b) { return b.HoverBorderColor(); }, true},
            {"DownBorderColor", [](auto& b) { return b.DownBorderColor(); }, true},
            {"CaptionFont", [](auto& b) { return FontKey(b.CaptionFont()); }, false},
            {"UseSystemFont", [](auto& b) { return b.UseSystemFont(); }, false},
        });
    EXPECT_EQ(changes, 0);
}

// There are two answers to a source of a wrong class: the parts in the table raise EConvertError,
// while TMenuGlyphs and TAdvMenuStyler accept the call without an error.
TEST(MenuStylerAssign, ForeignSourcesRaiseTheConversionErrorOrAreIgnored) {
    TFont font;
    struct Raising {
        const char* name;
        // Wrapped so that the calls are made inside the try block and not while the table is
        // built. The lambdas hold references, so the objects have to be declared before the table.
        std::function<void()> assign;
    };
    TSeparator separator(nullptr);
    TIconBar iconBar(nullptr);
    TSideBar sideBar;
    TBarCaption caption;
    TButtonAppearance appearance;
    const Raising raising[] = {
        {"TSeparator", [&] { separator.Assign(&font); }},
        {"TIconBar", [&] { iconBar.Assign(&font); }},
        {"TSideBar", [&] { sideBar.Assign(&font); }},
        {"TBarCaption", [&] { caption.Assign(&font); }},
        {"TButtonAppearance", [&] { appearance.Assign(&font); }},
    };
    for (const Raising& r : raising) {
        SCOPED_TRACE(r.name);
        try {
            r.assign();
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            // The source's class comes first, then the target's, so the names in the table have to
            // be the exact class names: "Cannot assign a TFont to a TSeparator".
            EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a TFont to a %1").arg(r.name));
        }
    }
    TMenuGlyphs glyphs(nullptr);
    EXPECT_NO_THROW(glyphs.Assign(&font));
    EXPECT_EQ(glyphs.Check()->Width(), 16);
    TAdvMenuStyler styler(nullptr);
    EXPECT_NO_THROW(styler.Assign(&font));
    // A separator is one of the parts a styler holds; handing over the bare part is expected to
    // pass without an error too.
    EXPECT_NO_THROW(styler.Assign(&separator));
}

TEST(MenuStylerAssign, StylerCopiesTheLookButNotAntiAliasBorderButtonsOrBarColours) {
    // Written out by hand instead of going through ExpectAssignCopies, so nothing checks that a
    // source value differs from the default; a value that matched it would make its expectation
    // empty.
    TAdvMenuStyler source(nullptr), target(nullptr);
    source.Background()->SetColor(1);
    source.IconBar()->SetSize(33);
    // The parts follow the same rules as in the tests above: the icon bar's size and the root
    // item's hover colour go over, the Color() of either does not.
    source.IconBar()->SetColor(2);
    source.SelectedItem()->SetColor(3);
    source.RootItem()->SetColor(4);
    source.RootItem()->SetHoverColor(0, 5);
    source.SideBar()->SetSize(44);
    source.Separator()->SetMargin(7);
    Restyle(source.Font());
    Restyle(source.NotesFont());
    source.SetUseSystemFont(false);
    source.SetAntiAlias(aaAntiAlias);
    source.SetMenuBorderColor(8);
    source.ButtonAppearance()->SetColor(9);
    // 2 pixels wide, to be told from the 16 of the default check glyph.
    TBitmap glyph(2, 2);
    source.Glyphs()->SetCheck(&glyph);
    target.Assign(&source);
    EXPECT_EQ(target.Background()->Color(), 1);
    EXPECT_EQ(target.IconBar()->Size(), 33);
    EXPECT_EQ(target.SelectedItem()->Color(), 3);
    EXPECT_EQ(target.RootItem()->GetHoverColor(0), 5);
    EXPECT_EQ(target.SideBar()->Size(), 44);
    EXPECT_EQ(target.Separator()->Margin(), 7);
    EXPECT_EQ(FontKey(target.Font()), FontKey(source.Font()));
    EXPECT_EQ(FontKey(target.NotesFont()), FontKey(source.NotesFont()));
    EXPECT_FALSE(target.UseSystemFont());
    EXPECT_EQ(target.Glyphs()->Check()->Width(), 2);

    // Supplies the defaults that the untouched properties are compared with, so that they need not
    // be repeated as numbers.
    const TAdvMenuStyler fresh(nullptr);
    EXPECT_EQ(target.AntiAlias(), aaNone);
    EXPECT_EQ(target.MenuBorderColor(), fresh.MenuBorderColor());
    EXPECT_EQ(target.ButtonAppearance()->Color(), fresh.ButtonAppearance()->Color());
    EXPECT_EQ(target.IconBar()->Color(), fresh.IconBar()->Color());
    EXPECT_EQ(target.RootItem()->Color(), fresh.RootItem()->Color());
    EXPECT_EQ(target.Menu(), nullptr);
}

TEST(MenuStylerBackground, ImageIsNeverNoneAndABitmapReadsBackTransparent) {
    TBackground background(nullptr);
    background.SetImage(nullptr);
    TPicture* image = background.Image();
    // Asserted before the pointer is used. Given no image, the background still hands out a
    // picture, just one without a graphic, so its users can ask for Graphic() without a null check
    // on the picture.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Graphic(), nullptr);

    TPicture picture;
    TBitmap bitmap(3, 3);
    // Names a transparent colour on purpose; the bitmap held by the background is nevertheless
    // expected to read tmAuto.
    bitmap.SetTransparentColor(clRed);
    picture.SetGraphic(&bitmap);
    background.SetImage(&picture);
    auto* held = dynamic_cast<TBitmap*>(background.Image()->Graphic());
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->Transparent());
    EXPECT_EQ(held->TransparentMode(), tmAuto);
}

}  // namespace
