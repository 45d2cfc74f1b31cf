/*
 * Checks a form's life from showing to closing: its frame and place on the screen, its entry in
 * the Screen lists, modal results, window flags and title. LifeForm logs its events and lets a
 * test decide how it answers a close request. Modal tests install a driver that ShowModal calls
 * where it would otherwise wait for a user, so they run without one. Message boxes are replaced in
 * the same way, and both hooks are put back afterwards.
 */
#include "tests/platform/ui/ControlTestParts.h"

#include "platform/core/Exception.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

// A form whose life events are logged, with a button-like swatch that can answer a modal
// showing.
class LifeForm : public TForm {
public:
    // The log must outlive the form, and so must the flag if one is given; the destructor sets it.
    explicit LifeForm(QStringList* log, bool* freed = nullptr)
        : TForm(nullptr), log_(log), freed_(freed) {
        SetBounds(50, 50, 300, 200);
        OnShow = [this](TObject*) { log_->append("show"); };
        OnHide = [this](TObject*) { log_->append("hide"); };
        OnCloseQuery = [this](TObject*, bool& canClose) {
            log_->append("closequery");
            // Read when the question is asked, so a test can change the answer between two
            // attempts to close.
            canClose = allowClose;
        };
        OnClose = [this](TObject*, TCloseAction& action) {
            log_->append("close");
            // Overrides the action the form proposes with the one the test has chosen.
            action = closeAction;
        };
        ok = new ControlTestParts::Swatch(this, this, "Ok", Bounds(10, 10, 60, 25), clGray, clGray,
                                          nullptr);
        // Gives the modal answer; ending the modal showing is left to ShowModal.
        ok->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    }
    ~LifeForm() override {
        if (freed_ != nullptr) {
            *freed_ = true;
        }
    }

    bool allowClose = true;
    TCloseAction closeAction = caHide;
    ControlTestParts::Swatch* ok = nullptr;

private:
    QStringList* log_;
    bool* freed_;
};

// Installs a modal driver for one test.
class ModalDriverScope {
public:
    // Setting a driver returns the one before it, which is kept so that scopes can be nested.
    explicit ModalDriverScope(TModalDriver driver)
        : previous_(TCustomForm::SetModalDriver(std::move(driver))) {}
    // Runs even when a failed ASSERT leaves the test early, so the driver does not carry over into
    // the next test.
    ~ModalDriverScope() { TCustomForm::SetModalDriver(previous_); }

private:
    TModalDriver previous_;
};

TEST(FormTest, ClientAreaLeavesOutTheFrameOfTheBorderStyle) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 1024, 768);
    // The default frame takes 1024 - 1008 = 16 from the width and 768 - 730 = 38 from the height.
    EXPECT_EQ(form.ClientRect(), TRect(0, 0, 1008, 730));
    form.SetBorderStyle(bsNone);  // the client area keeps its size
    EXPECT_EQ(form.ClientRect(), TRect(0, 0, 1008, 730));
    // Without a frame the outer size shrinks to the client size, so from here on client width and
    // width are equal.
    EXPECT_EQ(form.Width(), 1008);
    form.SetClientWidth(500);
    EXPECT_EQ(form.Width(), 500);
}

TEST(FormTest, ScreenCenterPlacesTheFormInTheMiddleWhenShown) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    form.SetPosition(poScreenCenter);
    UiInput::ShowForm(&form);
    // The position takes effect on showing and replaces the (0, 0) set above: on a screen 1920
    // wide, Left would be (1920 - 300) / 2 = 810.
    EXPECT_EQ(form.Left(), (Screen->Width() - 300) / 2);
    EXPECT_EQ(form.Top(), (Screen->Height() - 200) / 2);
    // The window's client area stands where the bounds say.
    const QPoint origin = form.Widget()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(TPoint(origin.x(), origin.y()), form.ClientOrigin());
}

TEST(FormTest, ScreenKnowsTheFormsAndTheActiveOne) {
    // Counted from whatever forms already exist, so the test does not depend on starting with
    // none.
    const int before = Screen->FormCount();
    {
        TForm first(nullptr);
        TForm second(nullptr);
        EXPECT_EQ(Screen->FormCount(), before + 2);
        // The list is zero-based and in order of creation. A form is entered when constructed,
        // before it is shown.
        EXPECT_EQ(Screen->Forms(before + 1), &second);
        UiInput::ShowForm(&first);
        EXPECT_EQ(Screen->ActiveForm(), &first);
        UiInput::ShowForm(&second);
        EXPECT_EQ(Screen->ActiveForm(), &second);
        EXPECT_FALSE(first.Active());
    }
    EXPECT_EQ(Screen->FormCount(), before);
    EXPECT_FALSE(Screen->WorkAreaRect().IsEmpty());
}

TEST(FormTest, CloseAsksCloseQueryThenActsOnTheCloseAction) {
    struct Case {
        bool allow;
        TCloseAction action;
        QStringList expectedLog;
        bool visibleAfter;
        bool freedAfter;
    };
    // A refusal stops before OnClose. Of the actions that follow a consent, caNone leaves the form
    // up, caHide hides it, and caFree frees it later without a hide event.
    const Case cases[] = {
        {false, caHide, {"closequery"}, true, false},
        {true, caNone, {"closequery", "close"}, true, false},
        {true, caHide, {"closequery", "close", "hide"}, false, false},
        {true, caFree, {"closequery", "close"}, true, true},
    };
    for (const Case& c : cases) {
        QStringList log;
        bool freed = false;
        // On the heap because caFree makes the form delete itself; in the other cases the test
        // deletes it.
        auto* form = new LifeForm(&log, &freed);
        form->allowClose = c.allow;
        form->closeAction = c.action;
        UiInput::ShowForm(form);
        // Drops the "show" entry, so the log holds the closing alone.
        log.clear();
        form->Close();
        EXPECT_EQ(log, c.expectedLog);
        if (!c.freedAfter) {
            EXPECT_EQ(form->Visible(), c.visibleAfter);
            delete form;
        } else {
            UiInput::ProcessEvents();  // freed once the current message is done
        }
        // Tests the caFree row: there the flag must have been set by processing events. The other
        // rows pass in any case.
        EXPECT_TRUE(freed || !c.freedAfter);
    }
}

TEST(FormTest, ClosingTheWindowGoesThroughClose) {
    QStringList log;
    LifeForm form(&log);
    form.allowClose = false;
    UiInput::ShowForm(&form);
    log.clear();
    QCloseEvent event;
    // Delivered directly, as when the user closes the window, so the log can be checked as soon as
    // the call returns.
    QApplication::sendEvent(form.Widget(), &event);
    EXPECT_EQ(log, QStringList{"closequery"});
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(form.Widget()->isVisible());
}

TEST(FormTest, ShowModalReturnsTheResultTheUserGave) {
    QStringList log;
    LifeForm form(&log);
    ModalDriverScope driver([](TCustomForm& modal) {
        // The cast is valid because the one form shown modally while this driver is installed is
        // the LifeForm above.
        auto* self = static_cast<LifeForm*>(&modal);
        EXPECT_TRUE(modal.Modal());
        EXPECT_TRUE(modal.Visible());
        UiInput::Click(self->ok, 5, 5);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.Modal());
    // An answer still goes through the whole closing sequence, so OnCloseQuery can refuse it and
    // OnClose is told.
    EXPECT_EQ(log, (QStringList{"show", "closequery", "close", "hide"}));
}

TEST(FormTest, ShowModalWithoutAnAnswerCancels) {
    QStringList log;
    LifeForm form(&log);
    // Returns without setting a result, which ShowModal turns into mrCancel.
    ModalDriverScope driver([](TCustomForm&) {});
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(FormTest, RefusedModalCloseKeepsTheFormUpUntilTheNextAnswer) {
    QStringList log;
    LifeForm form(&log);
    int rounds = 0;
    ModalDriverScope driver([&](TCustomForm& modal) {
        ++rounds;
        // Round 1 answers mrYes and is refused, so the driver is called again; round 2 answers
        // mrNo and is let through. The refused mrYes must not be what ShowModal returns.
        form.allowClose = rounds > 1;  // the first answer is refused by OnCloseQuery
        modal.SetModalResult(rounds == 1 ? mrYes : mrNo);
    });
    EXPECT_EQ(form.ShowModal(), mrNo);
    EXPECT_EQ(rounds, 2);
}

// A modal form shown while no form is active belongs to the form activated last that is still
// shown, not to one activated after it and hidden since.
TEST(FormTest, AModalFormShownWhileNoFormIsActiveBelongsToTheLastActiveFormStillShown) {
    TForm blocked(nullptr);
    blocked.SetName("Blocked");
    TForm hidden(nullptr);
    hidden.SetName("Hidden");
    UiInput::ShowForm(&blocked);
    UiInput::ShowForm(&hidden);
    // Hidden was activated after Blocked, so a plain record of the last active form would name it.
    // Hiding it leaves no active form, which the next line makes sure of.
    hidden.Hide();
    ASSERT_EQ(Screen->ActiveForm(), nullptr);
    TForm modal(nullptr);
    String owner;
    const ModalDriverScope driver([&](TCustomForm& shown) {
        // Read during the showing, while the modal form has its window owner.
        owner = shown.WindowOwner() != nullptr ? shown.WindowOwner()->Name() : "none";
    });
    modal.ShowModal();
    EXPECT_EQ(owner.toStdString(), "Blocked");
}

TEST(FormTest, ShowModalOfAVisibleFormRaises) {
    QStringList log;
    LifeForm form(&log);
    UiInput::ShowForm(&form);
    // The form has to be hidden before it can be shown modally.
    EXPECT_THROW(form.ShowModal(), EInvalidOperation);
}

TEST(FormTest, ExceptionInAClickHandlerIsShownAndInputGoesOn) {
    QStringList shown;
    // Collects the texts instead of opening a box, which would wait for a user.
    const TMessageBoxProc previous = TApplication::SetMessageBoxProc(
        [&](const String& text, const String&) { shown.append(text); });
    {
        TApplication app;
        QStringList log;
        LifeForm form(&log);
        int clicks = 0;
        // Replaces the handler LifeForm bound to the swatch, so the click throws instead of
        // setting a modal result.
        form.ok->OnClick = [&](TObject*) {
            ++clicks;
            throw EConvertError("'x' is not a valid integer value");
        };
        UiInput::ShowForm(&form);
        UiInput::Click(form.ok, 5, 5);
        // The second click shows that the first exception neither escaped from the event handling
        // nor left the input blocked.
        UiInput::Click(form.ok, 5, 5);
        EXPECT_EQ(clicks, 2);
        EXPECT_EQ(shown, (QStringList{"'x' is not a valid integer value",
                                      "'x' is not a valid integer value"}));
    }
    TApplication::SetMessageBoxProc(previous);
}

TEST(FormTest, ClosingTheMainFormEndsTheApplication) {
    TApplication app;
    TForm* form = nullptr;
    // Fills in the pointer and, as the first form created through the application, makes this the
    // main form.
    app.CreateForm(form);
    UiInput::ShowForm(form);
    form->Close();
    EXPECT_TRUE(app.Terminated());
}

TEST(FormTest, BorderIconsDecideTheWindowButtons) {
    struct Case {
        const char* name;
        TBorderIcons icons;
        TFormBorderStyle style;
        bool close, minimize, maximize;
    };
    const Case cases[] = {
        {"all", biSystemMenu | biMinimize | biMaximize, bsSizeable, true, true, true},
        {"no maximize", biSystemMenu | biMinimize, bsSingle, true, true, false},
        {"no system menu hides every button", biMinimize | biMaximize, bsSizeable, false, false,
         false},
        {"a dialog has no minimize or maximize", biSystemMenu | biMinimize | biMaximize, bsDialog,
         true, false, false},
    };
    for (const Case& c : cases) {
        TForm form(nullptr);
        form.SetBorderStyle(c.style);
        form.SetBorderIcons(c.icons);
        UiInput::ShowForm(&form);
        // Read once the form is shown, so these are the flags its real window has.
        const Qt::WindowFlags flags = form.Widget()->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close) << c.name;
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimize) << c.name;
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximize) << c.name;
        EXPECT_TRUE(form.Widget()->isVisible()) << c.name;
    }
}

// A stay-on-top popup that goes with the form it was opened from.
class TOnTopPopupForm : public TCustomForm {
public:
    explicit TOnTopPopupForm(TComponent* AOwner) : TCustomForm(AOwner, 0) {
        SetBorderStyle(bsNone);
        SetFormStyle(fsStayOnTop);
    }
    // Marks the form as a popup that goes with its opener. The tool window in the next test is a
    // plain TForm without it.
    bool HidesWithOpener() const override { return true; }
};

// The window manager keeps a popup above the form it belongs to: the popup asks for the layer
// above other programs only with that form, as a window manager may move the two between layers
// together. A stay-on-top window that is no popup asks for it as before.
TEST(FormTest, APopupAsksToStayAboveOtherProgramsOnlyWithItsForm) {
    enum class Kind { PopupOfTheForm, PopupOfAPopup, ToolWindowOfTheForm };
    struct Case {
        const char* name;
        Kind kind;
        bool formOnTop;
        bool aboveOtherPrograms;
    };
    // The layer depends on the form at the root of the chain: a popup of a popup of a normal form
    // stays low although both popups are stay-on-top themselves. The tool window follows its own
    // style.
    const Case cases[] = {
        {"popup of a form", Kind::PopupOfTheForm, false, false},
        {"popup of a stay-on-top form", Kind::PopupOfTheForm, true, true},
        {"popup of a popup of a form", Kind::PopupOfAPopup, false, false},
        {"popup of a popup of a stay-on-top form", Kind::PopupOfAPopup, true, true},
        {"stay-on-top tool window of a form", Kind::ToolWindowOfTheForm, false, true},
    };
    for (const Case& c : cases) {
        TForm form(nullptr);
        form.SetFormStyle(c.formOnTop ? fsStayOnTop : fsNormal);
        form.SetBounds(50, 50, 300, 200);
        UiInput::ShowForm(&form);
        auto* const popup = new TOnTopPopupForm(&form);
        popup->SetParent(&form);
        TCustomForm* window = popup;
        if (c.kind == Kind::PopupOfAPopup) {
            // The first popup has to be on screen before the second is opened from it.
            UiInput::ShowForm(popup);
            window = new TOnTopPopupForm(popup);  // opened from the popup
        } else if (c.kind == Kind::ToolWindowOfTheForm) {
            // In this case the popup made above is never shown; the tool window takes its place in
            // the checks.
            auto* const tool = new TForm(&form);
            tool->SetBorderStyle(bsToolWindow);
            tool->SetFormStyle(fsStayOnTop);
            window = tool;
        }
        window->SetBounds(80, 80, 100, 60);
        UiInput::ShowForm(window);
        // Checked first, because the expected layer rests on which form the window belongs to.
        ASSERT_EQ(window->WindowOwner(),
                  c.kind == Kind::PopupOfAPopup ? static_cast<TCustomForm*>(popup) : &form)
            << c.name;
        EXPECT_EQ(window->KeptAboveOtherPrograms(), c.aboveOtherPrograms) << c.name;
        EXPECT_EQ(window->Widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                  c.aboveOtherPrograms)
            << c.name;
        // Opening a window over the form must not move the form itself to another layer.
        EXPECT_TRUE(form.Widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == c.formOnTop)
            << c.name << ": the form's own layer";
    }
}

TEST(FormTest, CaptionIsTheWindowTitle) {
    TForm form(nullptr);
    form.SetCaption("QV61K7u-M Configuration Tool");
    UiInput::ShowForm(&form);
    EXPECT_EQ(form.Widget()->windowTitle(), "QV61K7u-M Configuration Tool");
    // Set while the window is already up, so the new caption has to reach it without another
    // showing.
    form.SetCaption("Loaded");
    EXPECT_EQ(form.Widget()->windowTitle(), "Loaded");
}

}  // namespace
