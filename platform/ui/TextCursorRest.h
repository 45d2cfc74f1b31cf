// Lets the text cursor rest after a while without input, as desktop toolkits do: once no key,
// mouse button or wheel has reached the program for RestAfterMs, the caret stops blinking and
// stays shown (the cursor flash time becomes 0), so an idle program is not woken twice a second
// for it. The next key, button, wheel or focus change into the program makes it blink again
// with the flash time it had. Its one timer runs only while the cursor blinks, on the program's
// clock (a test advances it).
#pragma once

#include <QtCore/QObject>

#include <cstdint>
#include <memory>
#include <optional>

class TTimer;

class TextCursorRest final : public QObject {
public:
    static constexpr std::uint32_t RestAfterMs = 10000;

    // The program's one rest, made on the first call (and watching the application's input)
    // and kept while a holder lives; null without a GUI application.
    static std::shared_ptr<TextCursorRest> Share();

    TextCursorRest(const TextCursorRest&) = delete;
    TextCursorRest& operator=(const TextCursorRest&) = delete;
    // A resting cursor blinks again: the flash time is the program's, not the rest's.
    ~TextCursorRest() override;

    bool Resting() const { return resting_; }
    // The timer that ends the blinking (for tests that tell which timers run).
    const TTimer* Timer() const { return timer_.get(); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TextCursorRest();
    void NoteInput();
    // The timer came due: rests when the last input is RestAfterMs old, else waits the rest.
    void CheckIdle();
    void Rest();
    void Wake();
    void RestoreFlashTime();

    std::unique_ptr<TTimer> timer_;
    std::uint64_t lastInput_;
    bool resting_ = false;
    std::optional<int> blinkingFlashTime_;  // while resting: the flash time to return to
};
