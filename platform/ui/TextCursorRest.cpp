/*
 * Watches the application's events and stops the caret's blinking after a quiet spell. Input only
 * stamps lastInput_; when the timer comes due, CheckIdle compares that stamp with the clock and
 * either rests or waits for what is left. Input during a rest restores the saved flash time and
 * starts the timer again.
 */
#include "platform/ui/TextCursorRest.h"

#include "platform/core/Clock.h"
#include "platform/ui/Timer.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>

namespace {

bool WakesTheCaret(QEvent::Type Type) {
    switch (Type) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:  // a key a shortcut takes never arrives as a press
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::FocusIn:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::shared_ptr<TextCursorRest> TextCursorRest::Share() {
    static std::weak_ptr<TextCursorRest> shared;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return nullptr;
    }
    std::shared_ptr<TextCursorRest> rest = shared.lock();
    if (!rest) {
        // The static pointer is weak, so the last holder's release ends the rest and a later call
        // makes a new one. make_shared could not reach the private constructor.
        rest.reset(new TextCursorRest());
        shared = rest;
    }
    return rest;
}

TextCursorRest::TextCursorRest()
    : timer_(std::make_unique<TTimer>(nullptr)), lastInput_(GetTickCount()) {
    timer_->SetName(QStringLiteral("TextCursorRest"));
    timer_->SetInterval(RestAfterMs);
    timer_->OnTimer = [this](TObject*) { CheckIdle(); };
    QCoreApplication::instance()->installEventFilter(this);
}

TextCursorRest::~TextCursorRest() {
    if (qGuiApp != nullptr) {
        RestoreFlashTime();
    }
}

bool TextCursorRest::eventFilter(QObject*, QEvent* Event) {
    if (WakesTheCaret(Event->type())) {
        NoteInput();
    }
    // False passes the event on to its receiver; the filter only looks.
    return false;
}

void TextCursorRest::NoteInput() {
    // Input while the cursor blinks only moves the time the timer measures from: the timer
    // is not restarted for every key.
    lastInput_ = GetTickCount();
    if (resting_) {
        Wake();
    }
}

void TextCursorRest::CheckIdle() {
    const std::uint64_t now = GetTickCount();
    // The times are unsigned: a clock behind lastInput_ would otherwise wrap to a huge idle time
    // and rest at once.
    const std::uint64_t idle = now > lastInput_ ? now - lastInput_ : 0;
    if (idle >= RestAfterMs) {
        Rest();
    } else {
        // With the last input at 4000 and the timer due at 10000, idle is 6000, so the next look
        // comes 4000 ms later, at 14000.
        timer_->SetInterval(std::uint32_t(RestAfterMs - idle));
    }
}

void TextCursorRest::Rest() {
    timer_->SetEnabled(false);
    resting_ = true;
    QStyleHints* const hints = QGuiApplication::styleHints();
    const int flashTime = hints->cursorFlashTime();
    // At 0 the caret does not blink anyway, so nothing is saved and waking leaves the flash time
    // alone.
    if (flashTime > 0) {
        blinkingFlashTime_ = flashTime;
        hints->setCursorFlashTime(0);  // the focused field's caret stops, shown
    }
}

void TextCursorRest::Wake() {
    resting_ = false;
    RestoreFlashTime();
    // CheckIdle may have left a shorter interval. Setting it while the timer is off lets the
    // enabling below start one full period.
    timer_->SetInterval(RestAfterMs);
    timer_->SetEnabled(true);
}

void TextCursorRest::RestoreFlashTime() {
    if (blinkingFlashTime_) {
        QGuiApplication::styleHints()->setCursorFlashTime(*blinkingFlashTime_);
        blinkingFlashTime_.reset();
    }
}
