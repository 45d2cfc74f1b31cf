// The floating toolbar's window: its frame, closing it, and reshaping the toolbar into more or
// fewer rows by dragging an edge.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/ControlCanvas.h"
#include "platform/ui/Messages.h"

#include <cstdlib>

namespace AdvToolBar {

namespace {

// How close to an edge the pointer reshapes the toolbar.
constexpr int kEdgeZone = 5;
// The first step of an edge drag needs more than this much movement; further steps the same
// way need kNextStep.
constexpr int kFirstStep = 5;
constexpr int kNextStep = 3;

}  // namespace

void TFloatingWindow::Loaded() {
    TToolBarPopupForm::Loaded();
    oldCursor_ = Cursor();
}

void TFloatingWindow::WndProc(TMessage& Message) {
    TToolBarPopupForm::WndProc(Message);
    // Closing the window (Alt+F4) hides its toolbar, which stays floating.
    if (Message.Msg == WM_CLOSE && AdvCustomToolBar() != nullptr) {
        AdvCustomToolBar()->SetVisible(false);
    }
}

void TFloatingWindow::PaintWindow(HDC DC) {
    TToolBarPopupForm::PaintWindow(DC);
    if (borderColor_ == clNone) {
        return;
    }
    TCanvas* const canvas = ControlCanvasIn(canvas_, this);
    const TControlCanvas::PaintScope scope(canvas, DC);
    canvas->Pen()->SetColor(borderColor_);
    canvas->Pen()->SetWidth(borderWidth_);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(1, 1, Width(), Height());
    const int right = Width() - borderWidth_ - 1;
    const int bottom = Height() - borderWidth_ - 1;
    for (const TPoint corner : {TPoint(borderWidth_, borderWidth_), TPoint(right, borderWidth_),
                                TPoint(borderWidth_, bottom), TPoint(right, bottom)}) {
        canvas->SetPixels(corner.X, corner.Y, borderColor_);
    }
}

bool TFloatingWindow::EdgeAt(int X, int Y, TResizingClip& Clip) const {
    if (X >= Width() - kEdgeZone && X <= Width()) {
        Clip = rcRight;
    } else if (Y >= Height() - kEdgeZone && Y <= Height()) {
        Clip = rcBottom;
    } else if (X >= 0 && X <= kEdgeZone) {
        Clip = rcLeft;
    } else if (Y >= 0 && Y <= kEdgeZone) {
        Clip = rcTop;
    } else {
        return false;
    }
    return true;
}

void TFloatingWindow::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TToolBarPopupForm::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !EdgeAt(X, Y, resizingClip_)) {
        return;
    }
    resizing_ = true;
    resizingDir_ = 0;
    mouseX_ = X;
    mouseY_ = Y;
    HoldMouseOnEdge();
}

void TFloatingWindow::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TToolBarPopupForm::MouseUp(Button, Shift, X, Y);
    if (resizing_) {
        resizing_ = false;
        resizingDir_ = 0;
        mouseX_ = mouseY_ = 0;
    }
}

bool TFloatingWindow::TryFloatingRows(int Rows) {
    TAdvCustomToolBar* const toolBar = AdvCustomToolBar();
    const int before = toolBar->FloatingRows();
    toolBar->SetFloatingRows(Rows);
    return toolBar->FloatingRows() != before;
}

// The pointer came back: the count before the last step returns once the pointer has passed
// the edge that count's size would have.
bool TFloatingWindow::StepBack(int X, int Y) {
    TAdvCustomToolBar* const toolBar = AdvCustomToolBar();
    const bool sideways = resizingClip_ == rcLeft || resizingClip_ == rcRight;
    const bool undoOutward = resizingDir_ == 1;
    // Outward steps on the sides take a row away, on the top and bottom add one.
    const int rows = toolBar->FloatingRows() + ((sideways == undoOutward) ? 1 : -1);
    int h = 0;
    int w = 0;
    if (!toolBar->CalcFloatingSizeForRows(rows, h, w)) {
        return false;
    }
    const int frame = 2 * borderWidth_;
    bool passed = false;
    switch (resizingClip_) {
        case rcLeft:
            passed = undoOutward ? X >= Width() - frame - w : X <= Width() - frame - w;
            break;
        case rcRight:
            passed = undoOutward ? X <= frame + w : X >= frame + w;
            break;
        case rcTop:
            passed = undoOutward ? Y >= Height() - frame - h - 2 : Y <= Height() - frame - h;
            break;
        case rcBottom:
            passed = undoOutward ? Y <= frame + h + 2 : Y >= frame + h;
            break;
    }
    return passed && TryFloatingRows(rows);
}

// The edge opposite the dragged one stays where it was.
void TFloatingWindow::KeepOppositeEdge(int OldWidth, int OldHeight) {
    if (resizingClip_ == rcLeft) {
        SetLeft(Left() + OldWidth - Width());
    } else if (resizingClip_ == rcTop) {
        SetTop(Top() + OldHeight - Height());
    }
    HoldMouseOnEdge();
}

// The drag measures from the dragged edge.
void TFloatingWindow::HoldMouseOnEdge() {
    switch (resizingClip_) {
        case rcLeft:
            mouseX_ = 0;
            break;
        case rcTop:
            mouseY_ = 0;
            break;
        case rcRight:
            mouseX_ = Width();
            break;
        case rcBottom:
            mouseY_ = Height();
            break;
    }
}

void TFloatingWindow::MouseMove(TShiftState Shift, int X, int Y) {
    const auto within = [](int V, int Low, int High) { return V >= Low && V <= High; };
    TCursor cursor = oldCursor_;
    if (within(X, Width() - kEdgeZone, Width()) || within(X, 0, kEdgeZone)) {
        cursor = crSizeWE;
    } else if (within(Y, Height() - kEdgeZone, Height()) || within(Y, 0, kEdgeZone)) {
        cursor = crSizeNS;
    }
    if (cursor != Cursor()) {
        SetCursor(cursor);
    }
    TToolBarPopupForm::MouseMove(Shift, X, Y);
    if (!resizing_ || (Shift & ssLeft) == 0 || AdvCustomToolBar() == nullptr) {
        return;
    }
    const bool sideways = resizingClip_ == rcLeft || resizingClip_ == rcRight;
    const int d = sideways ? X - mouseX_ : Y - mouseY_;
    const int outward = (resizingClip_ == rcLeft || resizingClip_ == rcTop) ? -d : d;
    // Outward on the sides makes the toolbar wider and flatter, on the top and bottom taller.
    const int outwardRows = AdvCustomToolBar()->FloatingRows() + (sideways ? -1 : 1);
    const int inwardRows = AdvCustomToolBar()->FloatingRows() + (sideways ? 1 : -1);
    const int oldWidth = Width();
    const int oldHeight = Height();
    bool changed = false;
    if ((outward > kFirstStep && resizingDir_ == 0) ||
        (outward >= kNextStep && resizingDir_ == 1)) {
        changed = TryFloatingRows(outwardRows);
        resizingDir_ = 1;
    } else if ((-outward > kFirstStep && resizingDir_ == 0) ||
               (-outward >= kNextStep && resizingDir_ == 2)) {
        changed = TryFloatingRows(inwardRows);
        resizingDir_ = 2;
    } else if (resizingDir_ != 0) {
        changed = StepBack(X, Y);
    }
    if (changed) {
        KeepOppositeEdge(oldWidth, oldHeight);
        Invalidate();
    }
}

}  // namespace AdvToolBar
