// The text cursor rests after a while without input: the focused field's caret stops blinking
// and stays shown, and the rest's own timer runs only while the caret blinks. A key, a button,
// the wheel or a focus change makes the caret blink again with the flash time it had.
#include "platform/ui/Application.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Memo.h"
#include "platform/ui/TextCursorRest.h"
#include "platform/ui/TimerService.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/kit/YieldUntil.h"

#include <gtest/gtest.h>

#include <QtCore/QAbstractEventDispatcher>
#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A quick blink, so that a test soon sees the caret in its hidden half.
constexpr int kQuickFlashTime = 40;

int FlashTime() {
    return QGuiApplication::styleHints()->cursorFlashTime();
}

// Qt's timers of a field's window and of the objects inside it: the caret's blink runs in the
// field's text control.
int QtTimersIn(TWinControl* Field) {
    QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance();
    QObject* const root = Field->Widget();
    int timers = int(dispatcher->registeredTimers(root).size());
    for (QObject* inner : root->findChildren<QObject*>()) {
        timers += int(dispatcher->registeredTimers(inner).size());
    }
    return timers;
}

// The dark pixels inside an empty field's frame: the caret's line when it shows.
int CaretPixels(TControl* Field) {
    const QImage image = UiPixels::Render(Field);
    return UiPixels::CountPixels(image, TRect(4, 4, image.width() - 4, image.height() - 4), clBlack,
                                 96);
}

// A shown form with an edit, a memo and another edit, on a fake clock, with a quick blink.
class TextCursorRestTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousFlashTime_ = FlashTime();
        QGuiApplication::styleHints()->setCursorFlashTime(kQuickFlashTime);
        app_ = std::make_unique<TApplication>();
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(0, 0, 320, 240);
        edit_ = AddField<TEdit>(10, 24);
        memo_ = AddField<TMemo>(50, 100);
        otherEdit_ = AddField<TEdit>(170, 24);
        UiInput::ShowForm(form_.get());
        Focus(edit_);
    }
    void TearDown() override {
        form_.reset();
        app_.reset();
        QGuiApplication::styleHints()->setCursorFlashTime(previousFlashTime_);
    }

    template <class Field>
    Field* AddField(int Top, int Height) {
        auto* const field = new Field(form_.get());
        field->SetParent(form_.get());
        field->SetBounds(10, Top, 200, Height);
        return field;
    }

    static void Focus(TWinControl* Field) {
        Field->SetFocus();
        UiInput::ProcessEvents();
    }

    static bool RestTimerRuns() {
        const auto running = TimerService::Instance().RunningTimers();
        const TTimer* const rest = TextCursorRest::Share()->Timer();
        return std::find(running.begin(), running.end(), rest) != running.end();
    }

    FakeClock clock_;  // before the application: the rest's timer runs on it
    std::unique_ptr<TApplication> app_;
    std::unique_ptr<TForm> form_;
    TEdit* edit_ = nullptr;
    TMemo* memo_ = nullptr;
    TEdit* otherEdit_ = nullptr;

private:
    int previousFlashTime_ = 0;
};

TEST_F(TextCursorRestTest, TheFocusedFieldsCaretStopsShownAtTheRestAndBlinksAgainOnAKey) {
    for (TWinControl* const field :
         {static_cast<TWinControl*>(edit_), static_cast<TWinControl*>(memo_)}) {
        SCOPED_TRACE(field->ClassName().toStdString());
        Focus(field);
        EXPECT_GT(QtTimersIn(field), 0) << "the caret blinks";
        // The rest must show a caret that was hidden when it came.
        ASSERT_TRUE(YieldUntil([field] {
            UiInput::ProcessEvents();
            return CaretPixels(field) == 0;
        }));
        clock_.Advance(TextCursorRest::RestAfterMs - 1);
        EXPECT_EQ(FlashTime(), kQuickFlashTime);
        clock_.Advance(1);
        EXPECT_EQ(FlashTime(), 0);
        EXPECT_EQ(QtTimersIn(field), 0) << "nothing wakes the program for the caret";
        UiInput::ProcessEvents();
        EXPECT_GT(CaretPixels(field), 0) << "the resting caret shows";

        UiInput::PressKey(field, VK_END);
        EXPECT_EQ(FlashTime(), kQuickFlashTime);
        EXPECT_GT(QtTimersIn(field), 0) << "the caret blinks again";
    }
}

TEST_F(TextCursorRestTest, TheRestTimerRunsOnlyWhileTheCaretBlinks) {
    EXPECT_TRUE(RestTimerRuns());
    clock_.Advance(6000);
    UiInput::PressKey(edit_, VK_END);
    clock_.Advance(TextCursorRest::RestAfterMs - 1);
    EXPECT_TRUE(RestTimerRuns()) << "the rest counts from the last key";
    EXPECT_FALSE(TextCursorRest::Share()->Resting());
    clock_.Advance(1);
    EXPECT_TRUE(TextCursorRest::Share()->Resting());
    EXPECT_FALSE(RestTimerRuns());
    EXPECT_TRUE(TimerService::Instance().RunningTimers().empty());

    UiInput::MouseMove(edit_, 20, 5);
    EXPECT_TRUE(TextCursorRest::Share()->Resting()) << "a passing mouse is no input";
    EXPECT_FALSE(RestTimerRuns());
}

TEST_F(TextCursorRestTest, EachKindOfInputWakesTheCaretForAnotherWhile) {
    struct Case {
        const char* input;
        std::function<void()> give;
    };
    const Case cases[] = {
        {"key", [this] { UiInput::PressKey(edit_, VK_END); }},
        {"click", [this] { UiInput::Click(edit_, 20, 5); }},
        {"wheel", [this] { UiInput::MouseWheel(memo_, 20, 20, -120); }},
        {"focus change", [this] { Focus(otherEdit_); }},
        {"activation",
         [this] {
             // Another program's window takes the focus, then the form's gets it back.
             QApplication::setActiveWindow(nullptr);
             QApplication::setActiveWindow(form_->Widget()->window());
             UiInput::ProcessEvents();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        Focus(edit_);
        clock_.Advance(TextCursorRest::RestAfterMs);
        ASSERT_EQ(FlashTime(), 0);
        c.give();
        EXPECT_EQ(FlashTime(), kQuickFlashTime);
        EXPECT_TRUE(RestTimerRuns());
        clock_.Advance(TextCursorRest::RestAfterMs);
        EXPECT_EQ(FlashTime(), 0);
        EXPECT_FALSE(RestTimerRuns());
    }
}

TEST_F(TextCursorRestTest, AnApplicationEndingWhileTheCaretRestsGivesBackTheFlashTime) {
    clock_.Advance(TextCursorRest::RestAfterMs);
    ASSERT_EQ(FlashTime(), 0);
    form_.reset();
    app_.reset();
    EXPECT_EQ(FlashTime(), kQuickFlashTime);
}

}  // namespace
