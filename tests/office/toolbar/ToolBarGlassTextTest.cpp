// The ribbon title on glass over a fake visual-styles library: what DrawThemeTextEx is given,
// where the bitmap lands, nothing drawn without the library or theme data, and every handle
// given back when a memory context or bitmap cannot be had.
#include "office/toolbar/ToolBarGlassText.h"

#include "gdiplus/AdvSmoothXPVS.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiAccounting.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StyleServices.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using winapi::DWORD;
using winapi::FARPROC;
using winapi::ModuleImage;
using winapi::ScopedVersionProfile;

// Draws a caption on a shown form through DrawGlassCaptionText, with uxtheme.dll replaced by
// fakes, and checks the result from three sides. The fakes write what they receive into one global
// record, GDI object counts taken before and after show whether handles came back, and a render of
// the form shows where the bitmap went. The fixture resets the record and initialises the theme
// unit but leaves the library unloaded, so a test that needs the fakes must call LoadThemeLibrary
// before it draws. Navy form, black bitmap and lime text mark keep the three areas apart.
constexpr TColor kGlassFormColor = clNavy;
constexpr TColor kGlassTextMark = clLime;

// What the fake library was asked.
struct GlassThemeCalls {
    bool themeData = true;  // OpenThemeData finds theme data
    int opened = 0;
    int closed = 0;
    int fontAsked = 0;
    int drawn = 0;
    std::u16string className;
    int part = 0;
    int state = 0;
    std::u16string text;
    DWORD flags = 0;
    TRect rect;
    DuzUZUDIV::DTTOPTS options;
    GdiObjectCounts liveWhileDrawing;
};
// Global because the fakes are plain functions reached through bare pointers, with no argument
// that could carry a test's own record. It outlives each test, so the fixture starts with a fresh
// one.
GlassThemeCalls glassThemeCalls;
// Only the address matters: it serves as a non-null theme handle, and the value is never read.
int glassThemeData = 0;

DuzUZUDIV::HTHEME GlassOpenThemeData(HWND, const char16_t* ClassList) {
    ++glassThemeCalls.opened;
    glassThemeCalls.className = ClassList;
    return glassThemeCalls.themeData ? &glassThemeData : nullptr;
}

HRESULT GlassCloseThemeData(DuzUZUDIV::HTHEME) {
    ++glassThemeCalls.closed;
    return S_OK;
}

HRESULT GlassGetThemeSysFont(DuzUZUDIV::HTHEME, int FontId, LOGFONT* Font) {
    ++glassThemeCalls.fontAsked;
    EXPECT_EQ(FontId, 801);
    *Font = LOGFONT{};
    // The rest of the structure is zero, so the caller gets a font description with nothing but a
    // height. In GDI a negative height is the character height without internal leading.
    Font->lfHeight = -12;
    return S_OK;
}

// Marks the rectangle it is given, so the copy onto the window shows.
HRESULT GlassDrawThemeTextEx(DuzUZUDIV::HTHEME, HDC DC, int PartId, int StateId,
                             const char16_t* Text, int CharCount, DWORD TextFlags, TRect* Rect,
                             const DuzUZUDIV::DTTOPTS* Options) {
    ++glassThemeCalls.drawn;
    glassThemeCalls.part = PartId;
    glassThemeCalls.state = StateId;
    // -1: up to the terminating zero.
    glassThemeCalls.text =
        CharCount < 0 ? std::u16string(Text) : std::u16string(Text, std::size_t(CharCount));
    glassThemeCalls.flags = TextFlags;
    // Rectangle and options are copied, because the caller's pointers need not stay valid after
    // this call returns.
    glassThemeCalls.rect = *Rect;
    glassThemeCalls.options = *Options;
    // Counted before the brush below exists, so the figures hold just what the caller has open at
    // this moment.
    glassThemeCalls.liveWhileDrawing = LiveGdiObjects();
    const HBRUSH brush = CreateSolidBrush(kGlassTextMark);
    FillRect(DC, Rect, brush);
    DeleteObject(brush);
    return S_OK;
}

// Gives the loader an address for entry points that have no fake of their own. Its signature does
// not match theirs, so it is there to be found, not to be called.
void GlassOtherThemeFunction() {}

ModuleImage GlassThemeLibrary() {
    ModuleImage image;
    // Each listed name gets an address first and the four fakes follow. Run last, this loop would
    // overwrite those of the four that the list also names.
    for (const char* name : AdvSmoothXPVS::kThemeEntryPointNames) {
        image.Exports[name] = &GlassOtherThemeFunction;
    }
    image.Exports["OpenThemeData"] = reinterpret_cast<FARPROC>(&GlassOpenThemeData);
    image.Exports["CloseThemeData"] = reinterpret_cast<FARPROC>(&GlassCloseThemeData);
    image.Exports["GetThemeSysFont"] = reinterpret_cast<FARPROC>(&GlassGetThemeSysFont);
    image.Exports["DrawThemeTextEx"] = reinterpret_cast<FARPROC>(&GlassDrawThemeTextEx);
    return image;
}

class GlassTitle : public ::testing::Test {
protected:
    // The record is reset before any fake can be called, and the form is shown because its window
    // is what gets drawn on and rendered. InitializeUnit does not load the library, which the
    // first test relies on.
    GlassTitle() : form(std::make_unique<TForm>(nullptr)) {
        glassThemeCalls = GlassThemeCalls{};
        form->SetBounds(100, 100, 300, 160);
        form->SetColor(kGlassFormColor);
        UiInput::ShowForm(form.get());
        DuzUZUDIV::InitializeUnit();
    }
    // This body runs before the members are destroyed, so the unit lets go of the library while
    // the profile that supplies it still exists.
    ~GlassTitle() override {
        DuzUZUDIV::FreeUxTheme();
        DuzUZUDIV::FinalizeUnit();
    }
    void LoadThemeLibrary() {
        // The module has to be registered before LoadUxTheme looks for it.
        profile.SetModule("uxtheme.dll", GlassThemeLibrary());
        DuzUZUDIV::LoadUxTheme();
        ASSERT_TRUE(DuzUZUDIV::UxThemeLoaded.load());
    }
    // The plain case: both switches off, an empty rectangle and no colour. The last test sets all
    // four to get the glow, sheen and frame.
    void DrawTitle() {
        AdvToolBar::DrawGlassCaptionText(*form, QStringLiteral("Book1"), title, false, TRect(),
                                         clNone, false);
    }
    QImage Shown() { return UiPixels::Render(form.get()); }

    GdiplusSession gdiplus;  // the glow and the sheen are GDI+ fills
    ScopedVersionProfile profile;
    std::unique_ptr<TForm> form;
    const TRect title{40, 20, 200, 50};
};

TEST_F(GlassTitle, WithoutTheLibraryOrThemeDataNothingIsDrawn) {
    const QImage before = Shown();
    DrawTitle();
    EXPECT_EQ(glassThemeCalls.opened, 0) << "nothing called without the library";
    EXPECT_EQ(Shown(), before);

    LoadThemeLibrary();
    glassThemeCalls.themeData = false;
    // Taken after loading, so that the comparison below covers the drawing call alone.
    const GdiObjectCounts live = LiveGdiObjects();
    DrawTitle();
    EXPECT_EQ(glassThemeCalls.opened, 1);
    EXPECT_EQ(glassThemeCalls.drawn, 0);
    EXPECT_EQ(glassThemeCalls.closed, 0) << "no theme data: nothing to close";
    EXPECT_EQ(LiveGdiObjects(), live);
    EXPECT_EQ(Shown(), before);
}

TEST_F(GlassTitle, TheTitleIsDrawnIntoABitmapCopiedToR) {
    LoadThemeLibrary();
    const GdiObjectCounts live = LiveGdiObjects();
    DrawTitle();
    EXPECT_EQ(glassThemeCalls.className, u"CompositedWindow::Window");
    ASSERT_EQ(glassThemeCalls.drawn, 1);
    EXPECT_EQ(glassThemeCalls.text, u"Book1");
    EXPECT_EQ(glassThemeCalls.flags, 0x8044u);
    // In the bitmap's own coordinates: the title is 200 - 40 = 160 wide and 50 - 20 = 30 high, and
    // the text area starts 4 in and 6 down.
    EXPECT_EQ(glassThemeCalls.rect, TRect(4, 6, 160, 30));
    EXPECT_EQ(glassThemeCalls.options.dwFlags, 0x2801u);
    EXPECT_EQ(glassThemeCalls.options.iGlowSize, 12);
    EXPECT_EQ(glassThemeCalls.options.crText, 0u);
    EXPECT_EQ(glassThemeCalls.part, WP_CAPTION);
    EXPECT_EQ(glassThemeCalls.state, CS_ACTIVE);
    EXPECT_EQ(glassThemeCalls.fontAsked, 1);
    EXPECT_EQ(glassThemeCalls.liveWhileDrawing.fonts, live.fonts + 1) << "the caption font";
    EXPECT_EQ(glassThemeCalls.liveWhileDrawing.memoryDcs, live.memoryDcs + 1);
    EXPECT_EQ(glassThemeCalls.liveWhileDrawing.windowDcs, live.windowDcs + 1);
    EXPECT_EQ(glassThemeCalls.closed, 1);
    EXPECT_EQ(LiveGdiObjects(), live) << "everything given back";

    const QImage image = Shown();
    // On the form the text area starts at (40 + 4, 20 + 6) = (44, 26) and its last pixel is (199,
    // 49), as right and bottom are exclusive.
    EXPECT_EQ(UiPixels::PixelAt(image, title.Left + 4, title.Top + 6), kGlassTextMark);
    EXPECT_EQ(UiPixels::PixelAt(image, title.Right - 1, title.Bottom - 1), kGlassTextMark);
    EXPECT_EQ(UiPixels::PixelAt(image, title.Left + 3, title.Top + 6), clBlack)
        << "the bitmap's own black shows beside the text";
    EXPECT_EQ(UiPixels::PixelAt(image, title.Left - 1, title.Top), kGlassFormColor);
    EXPECT_EQ(UiPixels::PixelAt(image, title.Right, title.Bottom), kGlassFormColor);
}

TEST_F(GlassTitle, GlowTextNeverPassesMoreCharactersThanTheTextHas) {
    LoadThemeLibrary();
    TBitmap bitmap(40, 20);
    // The text has five characters. 3 cuts it short, 99 must be lowered to 5 or the fake would
    // build its string from memory past the end, and -1 means the whole text, whether it is passed
    // on as -1 or as a length.
    for (const int length : {3, 99, -1}) {
        AdvToolBar::DrawThemeGlowText(bitmap.Canvas()->Handle(), QStringLiteral("Sheet"), length,
                                      TRect(0, 0, 40, 20), &glassThemeData, 0);
        EXPECT_EQ(glassThemeCalls.text, length == 3 ? u"She" : u"Sheet") << length;
    }
}

TEST_F(GlassTitle, AFailedContextOrBitmapGivesBackEverything) {
    LoadThemeLibrary();
    for (const GdiAllocation failing : {GdiAllocation::CompatibleDc, GdiAllocation::DibSection}) {
        SCOPED_TRACE(int(failing));
        // The counts add up over a test, so without this the second round would see two opens and
        // two closes.
        glassThemeCalls = GlassThemeCalls{};
        const QImage before = Shown();
        const GdiObjectCounts live = LiveGdiObjects();
        {
            // The failure lasts for the drawing only, so the render below can have its contexts
            // and bitmaps again.
            const ScopedGdiFailure failure(failing);
            DrawTitle();
        }
        EXPECT_EQ(glassThemeCalls.drawn, 0);
        // The theme data is already open when the allocation fails, so this path has to close it
        // too.
        EXPECT_EQ(glassThemeCalls.opened, 1);
        EXPECT_EQ(glassThemeCalls.closed, 1);
        EXPECT_EQ(LiveGdiObjects(), live);
        EXPECT_EQ(Shown(), before);
    }
}

TEST_F(GlassTitle, GlowSheenAndFrameGoUnderTheText) {
    LoadThemeLibrary();
    const GdiObjectCounts live = LiveGdiObjects();
    AdvToolBar::DrawGlassCaptionText(*form, QStringLiteral("Book1"), title, true,
                                     TRect(45, 22, 120, 45), clYellow, true);
    EXPECT_EQ(glassThemeCalls.drawn, 1);
    EXPECT_EQ(LiveGdiObjects(), live);
    const QImage image = Shown();
    // Bitmap pixel (1, 28), left of the 4-pixel inset at which the plain title's text area starts.
    EXPECT_NE(UiPixels::PixelAt(image, title.Left + 1, title.Bottom - 2), clBlack)
        << "the glow and the sheen lighten the bitmap";
}

}  // namespace
