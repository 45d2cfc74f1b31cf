// The scroll bars of an auto-scrolling form: shown when the client area is smaller than the
// extent of the form's controls, they scroll by moving the controls (their Left and Top
// change, as on the original platform). The bars are Qt scroll bars over the edges of the
// form's window; the part of the client area the aligned controls share leaves them out.
#pragma once

#include "platform/graphics/Geometry.h"

#include <QtCore/QPointer>

class QScrollBar;
class TCustomForm;

class TFormScroller {
public:
    explicit TFormScroller(TCustomForm& form) : form_(form) {}
    ~TFormScroller();
    TFormScroller(const TFormScroller&) = delete;
    TFormScroller& operator=(const TFormScroller&) = delete;

    // Measures the controls again and shows, hides and sets the bars; a position past the new
    // range comes back to it. Off: no bars and the controls back at their places.
    void Update(bool enabled);
    // Scrolls to the offset (clamped to the range).
    void ScrollTo(TPoint position);

    TPoint Position() const { return position_; }
    // How far the content reaches, in unscrolled client coordinates.
    TPoint Range() const { return range_; }
    bool HorzVisible() const { return horz_; }
    bool VertVisible() const { return vert_; }
    // The client area less the shown bars.
    TRect ViewRect() const;

private:
    void MoveControls(TPoint delta);
    void PlaceBars();
    QScrollBar* Bar(QPointer<QScrollBar>& bar, bool vertical);

    TCustomForm& form_;
    TPoint position_;
    TPoint range_;
    bool horz_ = false;
    bool vert_ = false;
    bool updating_ = false;
    QPointer<QScrollBar> horzBar_;
    QPointer<QScrollBar> vertBar_;
};
