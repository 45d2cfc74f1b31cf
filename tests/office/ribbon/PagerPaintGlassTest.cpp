// The caption the pager paints on glass itself (no caption layer), over a fake visual-styles
// library: the theme class it opens, the title and the tab groups' captions handed to
// DrawThemeTextEx with their glow options, where the title goes by Windows version and form
// state, and nothing drawn or kept without the library or its theme data.
#include "gdiplus/AdvSmoothXPVS.h"
#include "gdiplus/AdvStyleIF.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/RibbonShells.h"
#include "office/ribbon/TabGroups.h"
#include "office/ribbon/TabSettings.h"
#include "office/toolbar/DuzUZUDIV.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiAccounting.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/StyleServices.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using winapi::DWORD;
using winapi::FARPROC;

// One DrawThemeTextEx call as the fake library saw it.
struct CaptionThemeText {
    // Text, rectangle and options are copies, so a test can still read them after the paint that
    // passed them has returned.
    std::u16string text;
    DWORD flags = 0;
    TRect rect;
    int part = 0;
    int state = 0;
    DuzUZUDIV::DTTOPTS options;
};

// The log is a global because the library's entry points are plain functions and cannot carry a
// test object. SetUp replaces it whole, so nothing leaks from one test into the next.
struct CaptionThemeLog {
    bool themeData = true;  // OpenThemeData finds theme data
    int opened = 0;
    int closed = 0;
    std::u16string className;
    std::vector<CaptionThemeText> drawn;
};
CaptionThemeLog captionThemeLog;
// Only the address is used, as a theme handle that is not null.
int captionThemeHandle = 0;

DuzUZUDIV::HTHEME CaptionOpenThemeData(HWND, const char16_t* ClassList) {
    // Counted before the answer is known, so a failed open shows up too: opened 1 with closed 0
    // means that no theme data was found.
    ++captionThemeLog.opened;
    captionThemeLog.className = ClassList;
    return captionThemeLog.themeData ? &captionThemeHandle : nullptr;
}

HRESULT CaptionCloseThemeData(DuzUZUDIV::HTHEME) {
    ++captionThemeLog.closed;
    return S_OK;
}

HRESULT CaptionThemeSysFont(DuzUZUDIV::HTHEME, int, LOGFONT* Font) {
    *Font = LOGFONT{};
    // A negative lfHeight asks GDI for a character height rather than a cell height; the other
    // fields stay zero.
    Font->lfHeight = -12;
    return S_OK;
}

HRESULT CaptionDrawThemeTextEx(DuzUZUDIV::HTHEME, HDC, int PartId, int StateId,
                               const char16_t* Text, int CharCount, DWORD TextFlags, TRect* Rect,
                               const DuzUZUDIV::DTTOPTS* Options) {
    // The text is cut by CharCount and not by a terminator, so a wrong count from the caller shows
    // up in the recorded string. Nothing is drawn; the tests look at the arguments only.
    captionThemeLog.drawn.push_back({std::u16string(Text, std::size_t(CharCount)), TextFlags, *Rect,
                                     PartId, StateId, *Options});
    return S_OK;
}

// Gives an address to the entry points whose calls the tests do not record.
void CaptionOtherThemeFunction() {}

winapi::ModuleImage CaptionThemeLibrary() {
    winapi::ModuleImage image;
    // The loop has to run before the four assignments below. It gives each listed name the same
    // empty function, and would wipe out the recording ones if it came later.
    for (const char* name : AdvSmoothXPVS::kThemeEntryPointNames) {
        image.Exports[name] = &CaptionOtherThemeFunction;
    }
    image.Exports["OpenThemeData"] = reinterpret_cast<FARPROC>(&CaptionOpenThemeData);
    image.Exports["CloseThemeData"] = reinterpret_cast<FARPROC>(&CaptionCloseThemeData);
    image.Exports["GetThemeSysFont"] = reinterpret_cast<FARPROC>(&CaptionThemeSysFont);
    image.Exports["DrawThemeTextEx"] = reinterpret_cast<FARPROC>(&CaptionDrawThemeTextEx);
    return image;
}

const String kGlassTitle = QStringLiteral("Document1 - Ribbon Demo");

class PagerPaintGlass : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        // themeData goes back to true here, so a test that turns it off does not affect the next.
        captionThemeLog = CaptionThemeLog{};
        DuzUZUDIV::InitializeUnit();
        ribbonForm = std::make_unique<AdvToolBar::TAdvToolBarForm>(nullptr, 0);
        ribbonForm->SetBounds(0, 0, 800, 400);
    }
    void TearDown() override {
        // The form goes before the library is freed and the unit finalized, the reverse of the
        // order in SetUp.
        ribbonForm.reset();
        DuzUZUDIV::FreeUxTheme();
        DuzUZUDIV::FinalizeUnit();
        RibbonFixture::TearDown();
    }

    void LoadThemeLibrary() {
        // The module has to be in the profile before LoadUxTheme looks for it. Tests choose when
        // to call this, which lets one of them paint without the library first.
        profile.SetModule(QStringLiteral("uxtheme.dll"), CaptionThemeLibrary());
        DuzUZUDIV::LoadUxTheme();
        ASSERT_TRUE(DuzUZUDIV::UxThemeLoaded.load());
    }

    // A flat-look pager (it paints its caption itself) that the ribbon form put on glass; the
    // Windows version is the profile's when it is made.
    AdvToolBar::TAdvToolBarPager* NewGlassPager() {
        auto* const pager = new AdvToolBar::TAdvToolBarPager(ribbonForm.get());
        pager->SetAlign(alNone);
        pager->SetParent(ribbonForm.get());
        pager->SetBounds(0, 0, 600, 149);
        pager->Update();
        for (const char* caption : {"Home", "Insert", "View"}) {
            NewPage(pager, QString::fromLatin1(caption));
        }
        // Home is active, so a group over the pages 1 and 2 does not hold the active page.
        pager->SetActivePageIndex(0);
        pager->Caption()->SetCaption(kGlassTitle);
        pager->EnableMetro();
        pager->SetIsAeroVista(true);
        return pager;
    }

    // The calls of one paint of the pager.
    void PaintOnce(AdvToolBar::TAdvToolBarPager* Pager) {
        // Only the record of calls is emptied. themeData stays as the test set it, so it can be
        // switched before the paint.
        captionThemeLog.drawn.clear();
        captionThemeLog.opened = 0;
        captionThemeLog.closed = 0;
        UiPixels::PaintIntoMemory(Pager);
    }

    // Members are destroyed in reverse order, so the version profile and the styles outlast the
    // form.
    winapi::ScopedVersionProfile profile;
    TStyleServicesScope styles;
    std::unique_ptr<AdvToolBar::TAdvToolBarForm> ribbonForm;
};

TEST_F(PagerPaintGlass, TheTitleGlowsThroughTheCompositedWindowTheme) {
    LoadThemeLibrary();
    AdvToolBar::TAdvToolBarPager* const pager = NewGlassPager();
    // Counted once the pager exists and before it paints, so any GDI object that the paint leaves
    // behind shows as a difference.
    const GdiObjectCounts live = LiveGdiObjects();
    PaintOnce(pager);
    EXPECT_EQ(captionThemeLog.className, u"CompositedWindow::Window");
    EXPECT_EQ(captionThemeLog.opened, 1);
    EXPECT_EQ(captionThemeLog.closed, 1);
    EXPECT_EQ(LiveGdiObjects(), live) << "the context, bitmap and font given back";
    ASSERT_EQ(captionThemeLog.drawn.size(), 1u);
    const CaptionThemeText& title = captionThemeLog.drawn.front();
    EXPECT_EQ(title.text, kGlassTitle.toStdU16String());
    EXPECT_EQ(title.flags, 0x8044u);
    EXPECT_EQ(title.options.dwFlags, 0x2801u);
    EXPECT_EQ(title.options.iGlowSize, 12);
    // clWindowText is a system colour index, while the theme options carry a plain RGB value,
    // hence the conversion.
    EXPECT_EQ(title.options.crText, COLORREF(ColorToRGB(clWindowText)));
    EXPECT_EQ(title.part, WP_CAPTION);
    EXPECT_EQ(title.state, CS_ACTIVE);
}

TEST_F(PagerPaintGlass, TheTitleSitsLowerBeforeWindows8AndLowerStillGlassMaximized) {
    LoadThemeLibrary();
    const struct {
        const char* name;
        DWORD minor;
        bool maximized;
        // Pixels added to the top of the caption's text rectangle: 6 on Windows 7 and 4 on Windows
        // 8, and a maximized glass window adds 5 to either, giving 11 and 9.
        int down;
    } cases[] = {
        {"Windows 7", 1, false, 6},
        {"Windows 8", 2, false, 4},
        {"Windows 7, glass maximized", 1, true, 11},
        {"Windows 8, glass maximized", 2, true, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before NewGlassPager, because the pager goes by the version in force when it
        // is made.
        profile.SetVersion(6, c.minor);
        // Undoes the maximized state that an earlier row may have left on the shared form.
        ribbonForm->SetWindowState(wsNormal);
        AdvToolBar::TAdvToolBarPager* const pager = NewGlassPager();
        if (c.maximized) {
            // The assertion below confirms that glass tabs, the shaded background and the
            // maximized form together put the pager in the glass maximized state.
            pager->TabSettings()->SetGlass(true);
            pager->SetTabBackGroundShaded(true);
            ribbonForm->SetWindowState(wsMaximized);
            ASSERT_TRUE(pager->IsGlassMaximized());
        }
        TRect expected;
        int alignment = 0;
        // Asked after the window state is set, so the expected rectangle starts from the layout
        // that the paint will use.
        pager->GetCaptionTextRect(expected, alignment);
        expected.Left += 8;
        expected.Right += pager->Caption()->RightIndent() - 105;
        expected.Top += c.down;
        PaintOnce(pager);
        ASSERT_EQ(captionThemeLog.drawn.size(), 1u);
        EXPECT_EQ(captionThemeLog.drawn.front().rect, expected);
        // The form is shared by the rows, so each pager is removed before the next one is put on
        // it.
        delete pager;
    }
}

TEST_F(PagerPaintGlass, OffTheGlassLookGroupCaptionsGlowAlignedAsTheGroupSays) {
    LoadThemeLibrary();
    AdvToolBar::TAdvToolBarPager* const pager = NewGlassPager();
    AdvToolBar::TTabGroupItem* const group = pager->TabGroups()->Add();
    // The group covers Insert (1) and View (2); the end index is inclusive.
    group->SetTabIndexStart(1);
    group->SetTabIndexEnd(2);
    group->SetCaption(QStringLiteral("Tools"));
    ASSERT_FALSE(pager->IsGlassRibbon(false));
    bool left = false;
    bool right = false;
    TRect band;
    pager->GetTabGroupRect(0, left, band, right);
    const TRect caption = pager->GetCaptionRect();
    // The group's frame, 3 in for the caption, which moves 2 up and 3 right.
    const TRect expected(band.Left + 6, caption.Top + 6, band.Right + 3,
                         pager->GetTabStripRect().Top - 2);
    const struct {
        TAlignment alignment;
        DWORD flags;
    } cases[] = {
        {taLeftJustify, 0x8044u},
        {taCenter, 0x8044u | DT_CENTER},
        {taRightJustify, 0x8044u | DT_RIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        group->SetCaptionAlignment(c.alignment);
        PaintOnce(pager);
        // The order matters to the checks below: front() is the group's caption and back() is the
        // title.
        ASSERT_EQ(captionThemeLog.drawn.size(), 2u) << "the group's caption, then the title";
        const CaptionThemeText& text = captionThemeLog.drawn.front();
        EXPECT_EQ(text.text, u"Tools");
        EXPECT_EQ(text.flags, c.flags);
        EXPECT_EQ(text.rect, expected);
        EXPECT_EQ(text.options.iGlowSize, 12);
        EXPECT_EQ(captionThemeLog.drawn.back().text, kGlassTitle.toStdU16String());
    }

    // In the glass look the group caption is drawn as ribbon text, not glowing.
    SetWin7ScenicRibbonFlag(true);
    pager->TabSettings()->SetGlass(true);
    ASSERT_TRUE(pager->IsGlassRibbon(false));
    PaintOnce(pager);
    // Only the title is left of the two calls, since the group's caption no longer goes through
    // the theme library.
    ASSERT_EQ(captionThemeLog.drawn.size(), 1u);
    EXPECT_EQ(captionThemeLog.drawn.front().text, kGlassTitle.toStdU16String());
}

TEST_F(PagerPaintGlass, WithoutTheLibraryThemeDataOrGlassNothingGlows) {
    // The pager is made before the library is loaded, and the same pager opens the theme later on.
    // So the library is looked for when painting, not fixed when the pager is created.
    AdvToolBar::TAdvToolBarPager* const pager = NewGlassPager();
    const GdiObjectCounts live = LiveGdiObjects();
    PaintOnce(pager);
    EXPECT_EQ(captionThemeLog.opened, 0) << "no library";

    LoadThemeLibrary();
    captionThemeLog.themeData = false;
    PaintOnce(pager);
    EXPECT_EQ(captionThemeLog.opened, 1);
    EXPECT_EQ(captionThemeLog.closed, 0) << "no theme data: nothing to close";
    EXPECT_TRUE(captionThemeLog.drawn.empty());
    EXPECT_EQ(LiveGdiObjects(), live);

    // Theme data is back, so the zero that follows can only come from leaving the glass.
    captionThemeLog.themeData = true;
    pager->SetIsAeroVista(false);
    PaintOnce(pager);
    EXPECT_EQ(captionThemeLog.opened, 0) << "not on glass";
    // Back on glass, so that the hidden caption is the one reason left for opening nothing.
    pager->SetIsAeroVista(true);
    pager->Caption()->SetVisible(false);
    PaintOnce(pager);
    EXPECT_EQ(captionThemeLog.opened, 0) << "no caption";
}

}  // namespace
