// A form for tests of the toolbar's painting: toolbars of a fixed size docked, fixed or floating,
// a plain styler (one solid colour, no grip, square corners, no border) that each case changes,
// and the toolbar painted over a canvas filled beforehand.
#pragma once

#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/PopupWindows.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SizeConstraints.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <QtGui/QImage>

class ToolBarPaintForm : public ToolBarForm {
protected:
    using ToolBar = AdvToolBar::TAdvToolBar;
    using Styler = AdvToolBar::TCustomAdvToolBarStyler;

    static constexpr TColor kPrefill = TColor(0x00FF00FF);
    static constexpr TColor kFill = TColor(0x00CC8844);
    static constexpr TColor kHandleFace = TColor(0x0088CCAA);

    // One solid background colour, no grip, square corners, no border, a solid right handle.
    static void MakePlain(Styler& S) {
        for (AdvToolBar::TVistaGradientBackground* const color : {S.Color(), S.ColorHot()}) {
            color->SetColor(color == S.Color() ? kFill : clNone);
            color->SetColorTo(clNone);
            color->Mirror()->SetColor(color == S.Color() ? kFill : clNone);
            color->Mirror()->SetColorTo(clNone);
            color->Mirror()->SetColorMirror(clNone);
            color->Mirror()->SetColorMirrorTo(clNone);
        }
        S.SetRoundEdges(false);
        S.SetDragGripStyle(AdvToolBar::dsNone);
        S.SetBorderColor(clNone);
        S.SetBorderColorHot(clNone);
        S.SetRightHandleColor(kHandleFace);
        S.SetRightHandleColorTo(clNone);
    }

    Styler& CurrentStyler(ToolBar* T) { return *T->CurrentToolBarStyler(); }

    // Gives the toolbar exactly these bounds. A docked toolbar keeps sizing itself from its
    // items, so a test that changes its settings gives the bounds again afterwards.
    static ToolBar* Bounds(ToolBar* T, int Left, int Top, int Width, int Height) {
        T->SetAutoSize(false);
        TSizeConstraints& limits = *T->Constraints();
        limits.SetMinWidth(0);
        limits.SetMaxWidth(0);
        limits.SetMinHeight(0);
        limits.SetMaxHeight(0);
        T->SetBounds(Left, Top, Width, Height);
        return T;
    }
    ToolBar* Sized(ToolBar* T, int Left, int Top, int Width, int Height) {
        MakePlain(CurrentStyler(T));
        return Bounds(T, Left, Top, Width, Height);
    }
    ToolBar* FixedToolBar(int Width, int Height) {
        return Sized(NewToolBar(), 10, 10, Width, Height);
    }
    ToolBar* DockedToolBar(AdvToolBar::TDockAlign Align, int Width, int Height, int Left = 10,
                           int Top = 5) {
        panel = New<AdvToolBar::ToolBarDoubles::TRecordingDockPanel>();
        panel->dockAlign = Align;
        return Sized(NewToolBar(panel), Left, Top, Width, Height);
    }
    // Parented to a floating window that is also its floating window, as a torn-off toolbar is.
    ToolBar* FloatingToolBar(int Width, int Height, TWinControl* DockFirst = nullptr) {
        ToolBar* const toolBar = NewToolBar(DockFirst);
        window = new AdvToolBar::TFloatingWindow(form_.get());
        window->SetBounds(100, 100, Width + 10, Height + 10);
        toolBar->SetParent(window);
        toolBar->SetFloatingWindow(window);
        return Sized(toolBar, 2, 2, Width, Height);
    }

    // The control painted over a canvas of its size filled with Prefill.
    static QImage PaintOver(TControl* Control, TColor Prefill = kPrefill) {
        TBitmap bitmap(Control->Width(), Control->Height());
        bitmap.Canvas()->Brush()->SetColor(Prefill);
        bitmap.Canvas()->FillRect(TRect(0, 0, Control->Width(), Control->Height()));
        Control->Perform(WM_PAINT, WPARAM(bitmap.Canvas()->Handle()));
        return bitmap.ToImage();
    }
    static TColor At(const QImage& Image, int X, int Y) { return UiPixels::PixelAt(Image, X, Y); }
    static TColor Solid(TColor Color) { return TColor(ColorToRGB(Color)); }

    AdvToolBar::ToolBarDoubles::TRecordingDockPanel* panel = nullptr;
    AdvToolBar::TFloatingWindow* window = nullptr;
};
