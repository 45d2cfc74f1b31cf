/*
 * Handles everything about the panel except its painting: property changes, borrowed components,
 * mouse input, hints and window messages. Changes to caption, fill, size or grip go through
 * PanelChanged, which marks the cached bitmap stale and asks for a repaint. The render that
 * follows also records htmlRect_, on which the anchor hit test, the hand cursor and the hints
 * depend. A press can start a move from the top strip or a resize from the grip; moving_ and
 * mouseDown_ carry that choice through MouseMove until MouseUp clears it.
 */
#include "smooth/AdvSmoothPanel.h"

#include "gdiplus/ComponentVersion.h"
#include "gdiplus/GDIPHtmlText.h"
#include "gdiplus/GDIPPictureContainer.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MouseInput.h"

#include <QtWidgets/QWidget>

TAdvSmoothPanel::TAdvSmoothPanel(TComponent* AOwner)
    : TCustomControl(AOwner),
      caption_(std::make_unique<TAdvSmoothPanelCaption>(this)),
      fill_(std::make_unique<TGDIPFill>()),
      officeHint_(std::make_unique<TAdvHintInfo>()) {
    // Edits made directly on the object that Fill() returns bypass SetFill, so this handler is
    // what marks the look stale for them.
    fill_->OnChange = [this](TObject*) { PanelChanged(); };
    SetControlStyle(ControlStyle() | csAcceptsControls);
    SetBounds(Left(), Top(), 256, 128);
}

TAdvSmoothPanel::~TAdvSmoothPanel() = default;

void TAdvSmoothPanel::Raise(const TNotifyEvent& Event) {
    if (Event) {
        Event(this);
    }
}

// The flag is what forces a new render; Invalidate by itself would make Paint draw the old bitmap
// again.
void TAdvSmoothPanel::PanelChanged() {
    refreshCache_ = true;
    Invalidate();
}

String TAdvSmoothPanel::Version() const {
    return PackedVersionText(std::uint32_t(PackedVersion()));
}

// A null source or one of another type is ignored without an error. transparent_ is written here
// without its setter, so the closing PanelChanged covers it.
void TAdvSmoothPanel::Assign(TPersistent* Source) {
    auto* const source = dynamic_cast<TAdvSmoothPanel*>(Source);
    if (source == nullptr) {
        return;
    }
    caption_->Assign(source->caption_.get());
    fill_->Assign(source->fill_.get());
    transparent_ = source->transparent_;
    PanelChanged();
}

void TAdvSmoothPanel::SetCaption(TAdvSmoothPanelCaption* Value) {
    if (AssignDistinct(*caption_, Value)) {
        PanelChanged();
    }
}

void TAdvSmoothPanel::SetFill(TGDIPFill* Value) {
    if (AssignDistinct(*fill_, Value)) {
        PanelChanged();
    }
}

// Null detaches: Refer drops the registration with the old container and makes no new one.
void TAdvSmoothPanel::SetPictureContainer(TGDIPPictureContainer* Value) {
    Refer(container_, Value);
}

void TAdvSmoothPanel::SetImages(TCustomImageList* Value) {
    Refer(images_, Value);
}

// Clears a borrowed pointer when its component is freed; HtmlParams would otherwise pass on a
// dangling pointer at the next render or hit test. Refer has registered the panel for this call.
void TAdvSmoothPanel::Notification(TComponent* AComponent, TOperation Operation) {
    if (!HasState(csDestroying) && Operation == TOperation::opRemove) {
        if (AComponent == container_) {
            container_ = nullptr;
        }
        if (AComponent == images_) {
            images_ = nullptr;
        }
    }
    TCustomControl::Notification(AComponent, Operation);
}

// The cached bitmap has the size of the window, so a new size needs a new render.
void TAdvSmoothPanel::Resize() {
    TCustomControl::Resize();
    PanelChanged();
}

int TAdvSmoothPanel::ShadowMargin() const {
    return fill_->ShadowColor() == clNone ? 0 : fill_->ShadowOffset();
}

// Measured back from the bottom right corner, moving inwards as the rounding grows so that the
// grip stays clear of the curve. A 256 x 128 panel without shadow offset or rounding and with size
// 17 gives X = 256 - 17 - 3 = 236 and Y = 128 - 17 - 3 = 108.
TGPRectF TAdvSmoothPanel::ResizeHandleRect() const {
    const int extra = fill_->Rounding() == 0 ? 3 : 0;
    const REAL size = REAL(resizeHandleSize_);
    const REAL rounding = REAL(fill_->Rounding()) / 3;
    return MakeGPRectF(REAL(Width() - fill_->ShadowOffset()) - size - rounding - REAL(extra),
                       REAL(Height() - fill_->ShadowOffset()) - size - rounding - REAL(extra), size,
                       size);
}

// Both side edges are excluded: with a client area from 0 to 256, X must lie in 1 to 255, and Y
// must be at most 19.
bool TAdvSmoothPanel::InMoveArea(TPoint P) const {
    const TRect client = ClientRect();
    return P.Y < 20 && client.Left < P.X && P.X < client.Right;
}

// Shared by measuring, drawing and hit testing, so that all three lay out the text alike and an
// anchor is found where it was drawn. Callers add Rect and the mode flags. The components are
// borrowed and may be null.
THtmlGDIPParams TAdvSmoothPanel::HtmlParams(TGPGraphics* Graphics) const {
    THtmlGDIPParams params;
    params.Graphics = Graphics;
    params.AFont = caption_->HTMLFont();
    params.HTMLText = caption_->HTMLText();
    params.Images = images_;
    params.PictureContainer = container_;
    params.ShadowOffset = caption_->HTMLShadowOffset();
    params.WordWrap = true;
    params.URLColor = caption_->HTMLURLColor();
    params.ShadowColor = caption_->HTMLShadowColor();
    params.LineSpacing = 2;
    return params;
}

// Lays the text out again in the rectangle of the last render. The check for empty text is needed
// beside the rectangle: once the text is cleared DrawHtml no longer runs, and htmlRect_ keeps its
// old value. Results is left untouched on the early return.
bool TAdvSmoothPanel::HitAnchor(int X, int Y, THtmlGDIPResults& Results) {
    if (!htmlRect_.Contains(TPoint(X, Y)) || caption_->HTMLText().isEmpty()) {
        return false;
    }
    // Only measuring: a graphics on a scratch bitmap serves.
    TGPBitmap scratch(1, 1);
    TGPGraphics graphics(&scratch);
    THtmlGDIPParams params = HtmlParams(&graphics);
    params.Rect = htmlRect_;
    params.HitX = X;
    params.HitY = Y;
    params.HitTest = true;
    return DrawHtmlTextGDIP(params, Results);
}

String TAdvSmoothPanel::GetAnchorAt(int X, int Y, bool Focus) {
    THtmlGDIPResults results;
    HitAnchor(X, Y, results);
    return Focus ? results.HitTitle : results.HitAnchor;
}

// Without a window handle just the field is recorded.
void TAdvSmoothPanel::ShowCursor(TCursor Cursor) {
    shownCursor_ = Cursor;
    if (HandleAllocated()) {
        Widget()->setCursor(QtCursorFromTCursor(Cursor));
    }
}

void TAdvSmoothPanel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const TPoint point(X, Y);
    if (canMove_ && InMoveArea(point)) {
        // The strip drags the panel, as a window caption would; the press is not a click.
        moving_ = true;
        // Kept in screen coordinates because the panel moves under the cursor, which would shift
        // client coordinates with it.
        moveStart_ = ClientToScreen(point);
        SetMouseCapture(true);
        return;
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
    // onAnchor_ dates from the last MouseMove, so the anchor is looked up again at the point of
    // the press.
    if (onAnchor_) {
        const String anchor = GetAnchorAt(X, Y);
        if (!anchor.isEmpty() && OnAnchorClick) {
            OnAnchorClick(this, anchor);
        }
    }
    if (resizable_) {
        // mouseDown_ means that a resize is under way, not merely that a button is held.
        // resizable_ alone enables it; resizeHandle_ just decides whether the grip is drawn.
        mouseDown_ = PointInRectF(MakeGPPointF(REAL(X), REAL(Y)), ResizeHandleRect());
        if (mouseDown_) {
            SetMouseCapture(true);
            oldPos_ = point;
        }
    }
}

void TAdvSmoothPanel::MouseMove(TShiftState Shift, int X, int Y) {
    if (moving_) {
        const TPoint screen = ClientToScreen(TPoint(X, Y));
        const int dx = screen.X - moveStart_.X;
        const int dy = screen.Y - moveStart_.Y;
        moveStart_ = screen;
        SetBounds(Left() + dx, Top() + dy, Width(), Height());
        return;
    }
    TCustomControl::MouseMove(Shift, X, Y);
    if (mouseDown_) {
        // Client coordinates serve here because the top left corner stays put. Grabbed at X = 240
        // and dragged to 250, a width of 256 becomes 266, and oldPos_ then moves to 250 so that
        // the same step is not added twice.
        SetBounds(Left(), Top(), Width() + X - oldPos_.X, Height() + Y - oldPos_.Y);
        oldPos_ = TPoint(X, Y);
        return;
    }
    onAnchor_ = !GetAnchorAt(X, Y).isEmpty();
    if (onAnchor_) {
        ShowCursor(crHandPoint);
    } else if (resizable_ && PointInRectF(MakeGPPointF(REAL(X), REAL(Y)), ResizeHandleRect())) {
        ShowCursor(crSizeNWSE);
    } else {
        ShowCursor(Cursor());
    }
}

void TAdvSmoothPanel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (moving_) {
        // Cleared before the event is raised, so a handler already sees the move as finished.
        moving_ = false;
        SetMouseCapture(false);
        Raise(OnEndMoveSize);
        return;
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (mouseDown_) {
        mouseDown_ = false;
        SetMouseCapture(false);
    }
    ShowCursor(Cursor());
}

void TAdvSmoothPanel::ShowHint(TMessage& Message) {
    auto* const info = reinterpret_cast<THintInfo*>(Message.LParam);
    const TPoint p = info->CursorPos;
    THtmlGDIPResults results;
    if (HitAnchor(p.X, p.Y, results) && !results.HitTitle.isEmpty()) {
        // The title stays while the cursor is on this anchor; the next one asks again.
        info->HintStr = results.HitTitle;
        info->CursorRect = results.HotRect;
    } else if (htmlRect_.Contains(p)) {
        // One pixel is enough to make the next movement ask again, so an anchor elsewhere in the
        // block is noticed.
        info->HintStr = Hint();
        info->CursorRect = TRect(p.X, p.Y, p.X + 1, p.Y + 1);
    } else {
        info->HintStr = Hint();
        // The part of the panel beside the HTML block that holds the cursor.
        const TRect client = ClientRect();
        // The strips overlap at the corners and the first match wins. With a 256 x 128 client area
        // and a block from (50, 40) to (200, 90), a cursor at (10, 60) misses the top and bottom
        // strips and gets the left one, 0 to 50 wide and of full height.
        const TRect strips[] = {
            TRect(client.Left, client.Top, client.Right, htmlRect_.Top),
            TRect(client.Left, htmlRect_.Bottom, client.Right, client.Bottom),
            TRect(client.Left, client.Top, htmlRect_.Left, client.Bottom),
            TRect(htmlRect_.Right, client.Top, client.Right, client.Bottom),
        };
        for (const TRect& strip : strips) {
            if (strip.Contains(p)) {
                info->CursorRect = strip;
                break;
            }
        }
    }
    info->ReshowTimeout = 0;
}

void TAdvSmoothPanel::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_ERASEBKGND:
            if (transparent_) {
                // Qt paints the parent beneath; nothing to erase.
                Message.Result = 1;
                return;
            }
            break;
        case CM_MOUSEENTER:
            TCustomControl::WndProc(Message);
            Raise(OnMouseEnter);
            return;
        case CM_MOUSELEAVE:
            TCustomControl::WndProc(Message);
            Raise(OnMouseLeave);
            return;
        case CM_HINTSHOW:
            ShowHint(Message);
            return;
        case WM_EXITSIZEMOVE:
            TCustomControl::WndProc(Message);
            Raise(OnEndMoveSize);
            return;
        case WM_SIZE:
            TCustomControl::WndProc(Message);
            Invalidate();
            return;
        case CM_SHOWINGCHANGED:
            TCustomControl::WndProc(Message);
            if (!Showing()) {
                // A page the user left keeps no window-sized picture; the next paint renders
                // it again.
                cache_.reset();
                // Must go together with the reset: Paint draws cache_ without a null check and
                // relies on this flag to have it rebuilt first.
                refreshCache_ = true;
            }
            return;
        case WM_WINDOWPOSCHANGED:
            // Only a shadow makes the surroundings part of the look.
            if (fill_->ShadowColor() != clNone && fill_->ShadowOffset() > 0) {
                // The position is not part of the cached picture, so a repaint from the cache is
                // enough.
                Invalidate();
            }
            break;
        default:
            break;
    }
    TCustomControl::WndProc(Message);
}
