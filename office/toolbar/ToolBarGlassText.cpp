/*
 * Paints a glass caption off screen and copies it to the window in one step, so the stages of
 * painting do not show. DrawGlassCaptionText opens the theme, makes a memory context and a bitmap
 * the size of R, has DrawIntoMemory layer the backgrounds and text there, then copies the result
 * to R. Scoped objects give back what was taken, whichever step fails. DrawThemeGlowText also
 * works alone, on a theme the caller has opened.
 */
#include "office/toolbar/ToolBarGlassText.h"

#include "office/toolbar/GlassHandles.h"
#include "office/toolbar/ToolBarGradients.h"
#include "office/toolbar/ToolBarShapes.h"

#include "platform/graphics/GdiObjects.h"
#include "platform/ui/StyleServices.h"
#include "platform/ui/WinControl.h"
#include "platform/ui/WindowPaint.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace AdvToolBar {

namespace {

constexpr std::uint8_t kSheenAlphaBottom = 20;

class WindowDc {
public:
    explicit WindowDc(HWND Window) : window_(Window), dc_(GetDC(Window)) {}
    // ReleaseDC needs the window the context came from, so both are kept; a null context has
    // nothing to release.
    ~WindowDc() {
        if (dc_ != nullptr) {
            ReleaseDC(window_, dc_);
        }
    }
    // A copy would release the same context twice.
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// Each layer paints over the one before, so the text comes last. The bitmap starts at 0,0, hence
// QATRect is shifted by R's corner: with R.Left 10, a frame at 60 goes to 50.
void DrawIntoMemory(HDC MemDC, DuzUZUDIV::HTHEME Theme, const String& Caption, const TRect& R,
                    bool DrawFrame, const TRect& QATRect, TColor GlowColor, bool Sheen) {
    const int w = R.Width();
    const int h = R.Height();
    const TRect all(0, 0, w, h);
    // GlowColor only switches the glow on; its value does not tint it.
    if (GlowColor != clNone) {
        FillCaptionGlow(MemDC, all);
    }
    if (Sheen) {
        FillAlphaGradient(MemDC, all, clWhite, 0, kSheenAlphaBottom);
    }
    if (DrawFrame) {
        DrawQATFrame(MemDC, TRect(QATRect.Left - R.Left, QATRect.Top - R.Top,
                                  QATRect.Right - R.Left, QATRect.Bottom - R.Top));
    }
    DrawThemeGlowText(MemDC, Caption, int(Caption.size()), TRect(4, 6, w, h), Theme,
                      kGlassCaptionFlags);
}

}  // namespace

void DrawThemeGlowText(HDC DC, const String& Text, int Length, const TRect& R,
                       DuzUZUDIV::HTHEME Theme, winapi::DWORD Flags) {
    DuzUZUDIV::DTTOPTS options{};
    options.dwFlags = kGlowTextOptions;
    options.crText = 0;
    options.iGlowSize = kGlowTextSize;
    const TThemedElementDetails caption = StyleServices()->GetElementDetails(twCaptionActive);
    TRect rect = R;
    // Never more characters than the text has (-1 still means up to its end).
    const int count = std::min(Length, int(Text.size()));
    DuzUZUDIV::DynDrawThemeTextEx(Theme, DC, caption.Part, caption.State,
                                  reinterpret_cast<const char16_t*>(Text.utf16()), count, Flags,
                                  rect, options);
}

void DrawGlassCaptionText(TWinControl& Control, const String& Caption, const TRect& R,
                          bool ShowQATFrame, const TRect& QATRect, TColor GlowColor, bool Sheen) {
    const DuzUZUDIV::TOpenThemeData openTheme = DuzUZUDIV::OpenThemeData();
    if (openTheme == nullptr) {
        return;  // the library is not loaded
    }
    const HWND window = Control.Handle();
    const std::unique_ptr<void, ThemeCloser> theme(openTheme(window, u"CompositedWindow::Window"));
    if (theme == nullptr) {
        return;
    }
    const WindowDc dc(window);
    const MemoryDc memDc(CreateCompatibleDC(dc.Get()));
    if (memDc == nullptr) {
        return;
    }
    const ObjectHandle dib = CreateTopDownDib(dc.Get(), R.Width(), R.Height());
    if (dib == nullptr) {
        return;
    }
    const ObjectHandle font = CaptionFontOf(theme.get());
    {
        // The selections end with this block, before font, dib and memDc are destroyed: GDI does
        // not delete a bitmap that is still selected into a context.
        const Selection bitmap(memDc.get(), dib.get());
        std::optional<Selection> fontSelection;
        // Without a theme font the text uses the context's current one.
        if (font != nullptr) {
            fontSelection.emplace(memDc.get(), font.get());
        }
        DrawIntoMemory(memDc.get(), theme.get(), Caption, R, ShowQATFrame, QATRect, GlowColor,
                       Sheen);
        BitBlt(dc.Get(), R.Left, R.Top, R.Width(), R.Height(), memDc.get(), 0, 0, SRCCOPY);
    }
}

}  // namespace AdvToolBar
