/*
 * Scrolls a form's unaligned controls within its client area. Update measures how far the visible
 * ones reach and decides which bars are needed; ScrollTo then clamps the offset and moves the
 * controls, and PlaceBars sets the Qt bars to match. A bar the user moves calls ScrollTo directly.
 * Measuring and moving both reckon from position_, so it has to equal the distance the controls
 * have been shifted so far.
 */
#include "platform/ui/FormScroller.h"

#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SystemMetrics.h"

#include <QtWidgets/QScrollBar>

#include <algorithm>

TFormScroller::~TFormScroller() {
    // Null when the form's window, and the bars with it, are gone already.
    delete horzBar_.data();
    delete vertBar_.data();
}

TRect TFormScroller::ViewRect() const {
    const TRect client = form_.ClientRect();
    return TRect(0, 0, client.Width() - (vert_ ? GetSystemMetrics(SM_CXVSCROLL) : 0),
                 client.Height() - (horz_ ? GetSystemMetrics(SM_CYHSCROLL) : 0));
}

void TFormScroller::Update(bool enabled) {
    if (updating_) {
        return;
    }
    // A further call that comes while ScrollTo and PlaceBars are at work is turned away: it would
    // measure controls that are only partly moved.
    updating_ = true;
    range_ = TPoint();
    if (enabled) {
        for (int i = 0; i < form_.ControlCount(); ++i) {
            const TControl* const control = form_.Controls(i);
            if (control->Visible() && control->Align() == alNone) {
                // Adding the offset back undoes the scrolling: a control 100 wide that stands at
                // Left 280 after a scroll of 20 reaches to 400.
                range_.X = std::max(range_.X, control->Left() + control->Width() + position_.X);
                range_.Y = std::max(range_.Y, control->Top() + control->Height() + position_.Y);
            }
        }
    }
    // Each bar takes room from the other direction, so a second look settles both.
    const TRect client = form_.ClientRect();
    horz_ = vert_ = false;
    // With a client area of 300 by 200, bars 17 thick and a range of 350 by 190, the first pass
    // wants only the horizontal bar; in the second 190 exceeds 183, so the vertical one comes too.
    for (int pass = 0; pass < 2; ++pass) {
        vert_ = range_.Y > client.Height() - (horz_ ? GetSystemMetrics(SM_CYHSCROLL) : 0);
        horz_ = range_.X > client.Width() - (vert_ ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    }
    ScrollTo(position_);
    PlaceBars();
    updating_ = false;
}

void TFormScroller::ScrollTo(TPoint position) {
    const TRect view = ViewRect();
    const TPoint limit(horz_ ? std::max(range_.X - view.Width(), 0) : 0,
                       vert_ ? std::max(range_.Y - view.Height(), 0) : 0);
    const TPoint target(std::clamp(position.X, 0, limit.X), std::clamp(position.Y, 0, limit.Y));
    if (target != position_) {
        MoveControls(TPoint(position_.X - target.X, position_.Y - target.Y));
        position_ = target;
    }
    for (QScrollBar* const bar : {horzBar_.data(), vertBar_.data()}) {
        if (bar != nullptr) {
            // Otherwise setValue would emit valueChanged and run ScrollTo again.
            const QSignalBlocker quiet(bar);
            bar->setValue(bar == horzBar_ ? position_.X : position_.Y);
        }
    }
}

void TFormScroller::MoveControls(TPoint delta) {
    for (int i = 0; i < form_.ControlCount(); ++i) {
        TControl* const control = form_.Controls(i);
        // Hidden controls move too, though Update does not measure them, so one shown later stands
        // at the right offset.
        if (control->Align() == alNone) {
            control->SetBounds(control->Left() + delta.X, control->Top() + delta.Y,
                               control->Width(), control->Height());
        }
    }
}

QScrollBar* TFormScroller::Bar(QPointer<QScrollBar>& bar, bool vertical) {
    if (bar == nullptr) {
        bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, form_.Widget());
        // The handler keeps a pointer to this scroller, so the bar must not outlive it; the
        // destructor sees to that.
        QObject::connect(bar.data(), &QScrollBar::valueChanged, [this, vertical](int value) {
            GuardedCall(
                [&] {
                    ScrollTo(vertical ? TPoint(position_.X, value) : TPoint(value, position_.Y));
                },
                &form_);
        });
    }
    return bar;
}

void TFormScroller::PlaceBars() {
    if (!form_.HandleAllocated()) {
        return;
    }
    const TRect view = ViewRect();
    // The bars stand in the client area, below what the widget holds above it (a menu bar).
    const TRect inset = form_.ClientInset();
    const auto place = [&](QPointer<QScrollBar>& held, bool shown, bool vertical) {
        if (!shown) {
            if (held != nullptr) {
                held->hide();
            }
            return;
        }
        QScrollBar* const bar = Bar(held, vertical);
        const QSignalBlocker quiet(bar);
        if (vertical) {
            bar->setGeometry(inset.Left + view.Right, inset.Top, GetSystemMetrics(SM_CXVSCROLL),
                             view.Height());
            // The range comes before the value, which QScrollBar clamps to the range it has.
            bar->setRange(0, range_.Y - view.Height());
            bar->setPageStep(view.Height());
            bar->setValue(position_.Y);
        } else {
            bar->setGeometry(inset.Left, inset.Top + view.Bottom, view.Width(),
                             GetSystemMetrics(SM_CYHSCROLL));
            bar->setRange(0, range_.X - view.Width());
            bar->setPageStep(view.Width());
            bar->setValue(position_.X);
        }
        bar->show();
        bar->raise();
    };
    place(horzBar_, horz_, false);
    place(vertBar_, vert_, true);
}
