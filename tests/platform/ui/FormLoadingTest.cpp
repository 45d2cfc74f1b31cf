/*
 * Builds small component trees that write to a shared string list, then compares the list with the
 * expected order of loading, resizing, showing and freeing. The logging classes hold the list by
 * pointer, so each test declares it ahead of the components that write to it. BuiltForm does its
 * whole set-up inside a loading phase, and the later tests take trees apart through the owner, the
 * parent or a direct delete. Where teardown alone matters, the set-up entries are cleared or
 * filtered out first.
 */
#include "tests/platform/ui/ControlTestParts.h"

#include "platform/ui/Screen.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

namespace {

// A windowless control that logs Loaded, resizes and its destruction.
class LoggingControl : public TGraphicControl {
public:
    LoggingControl(TComponent* owner, TWinControl* parent, const String& name, QStringList* log)
        : TGraphicControl(owner), log_(log) {
        SetName(name);
        SetParent(parent);
        OnResize = [this](TObject*) { log_->append("resize " + Name()); };
    }
    // Name() can still be read here, since the base class part is destroyed after this body has
    // run.
    ~LoggingControl() override { log_->append("free " + Name()); }

protected:
    void Loaded() override {
        TGraphicControl::Loaded();
        log_->append("loaded " + Name());
    }

private:
    QStringList* log_;
};

// A panel that logs Loaded and its destruction.
class LoggingPanel : public TCustomControl {
public:
    LoggingPanel(TComponent* owner, TWinControl* parent, const String& name, QStringList* log)
        : TCustomControl(owner), log_(log) {
        SetName(name);
        SetParent(parent);
    }
    // Frees its children first, so that they go while the panel is still whole.
    ~LoggingPanel() override {
        DestroyControls();
        log_->append("free " + Name());
    }

protected:
    void Loaded() override {
        TCustomControl::Loaded();
        log_->append("loaded " + Name());
    }

private:
    QStringList* log_;
};

// A form built the way the main window is: components created while loading, properties set,
// events bound, then loading ends.
class BuiltForm : public TForm {
public:
    explicit BuiltForm(QStringList* log) : TForm(nullptr), log_(log) {
        // Loading must begin before the first component is created: the Loaded calls then wait for
        // EndLoading, and the bounds set below leave no resize entries in the log.
        BeginLoading();
        SetName("Built");
        OnCreate = [this](TObject*) { log_->append("create"); };
        OnShow = [this](TObject*) { log_->append("show"); };
        OnResize = [this](TObject*) { log_->append("resize form"); };
        SetBounds(0, 0, 400, 300);
        panel = new LoggingPanel(this, this, "Panel", log);
        panel->SetBounds(10, 10, 200, 100);
        first = new LoggingControl(this, panel, "First", log);
        first->SetBounds(0, 0, 50, 20);
        second = new LoggingControl(this, panel, "Second", log);
        second->SetBounds(0, 30, 50, 20);
        // Replaces the bounds just set once alignment runs: Second keeps its height of 20, takes
        // the panel's width of 200 and moves to top 100 - 20 = 80.
        second->SetAlign(alBottom);
        // Asked for while still loading, so the showing is put off; "show" is logged last, after
        // "create".
        SetVisible(true);
        EndLoading();
    }

protected:
    void Loaded() override {
        // Logged ahead of the inherited call, so that what the base class sets off while finishing
        // the load comes later in the list.
        log_->append("loaded form (before OnCreate)");
        TForm::Loaded();
    }

public:
    LoggingPanel* panel;
    LoggingControl* first;
    LoggingControl* second;

private:
    QStringList* log_;
};

TEST(FormLoadingTest, LoadedRunsInCreationOrderAndNoEventFiresUntilLoadingEnds) {
    QStringList log;
    BuiltForm form(&log);
    EXPECT_EQ(log, (QStringList{"loaded Panel", "loaded First", "loaded Second",
                                "loaded form (before OnCreate)", "create", "show"}));
    // Alignment waited for the end of loading, and was done then.
    EXPECT_EQ(form.second->BoundsRect(), Bounds(0, 80, 200, 20));
    EXPECT_TRUE(form.Visible());
    log.clear();
    form.first->SetWidth(60);  // after loading, events fire
    EXPECT_EQ(log, QStringList{"resize First"});
}

TEST(FormLoadingTest, OwnerFreesChildrenBeforeParents) {
    QStringList log;
    auto form = std::make_unique<BuiltForm>(&log);
    UiInput::ShowForm(form.get());
    log.clear();
    form.reset();
    // The exact reverse of creation, with the panel after both of its children.
    EXPECT_EQ(log, (QStringList{"free Second", "free First", "free Panel"}));
}

TEST(FormLoadingTest, ParentFreesChildrenItDoesNotOwn) {
    QStringList log;
    TForm owner(nullptr);
    {
        TForm host(nullptr);
        auto* panel = new LoggingPanel(&host, &host, "Panel", &log);
        new LoggingControl(&owner, panel, "Guest", &log);  // owned elsewhere, parented here
        EXPECT_EQ(owner.ComponentCount(), 1);
    }
    // Leaving the inner scope frees host, which frees its panel, which frees Guest on the way
    // although another form owns it. Guest's entry comes first because the panel destroys its
    // controls before logging itself.
    EXPECT_EQ(log, (QStringList{"free Guest", "free Panel"}));
    EXPECT_EQ(owner.ComponentCount(), 0);  // the owner was told
}

// Watches other components and logs the removals it is told of.
class Watcher : public TComponent {
public:
    Watcher(TComponent* owner, QStringList* log) : TComponent(owner), log_(log) {}

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation == TOperation::opRemove) {
            log_->append("removed " + component->Name());
        }
    }

private:
    QStringList* log_;
};

TEST(FormLoadingTest, FreeingAComponentTellsEveryoneWhoAskedForFreeNotification) {
    QStringList log;
    TForm form(nullptr);
    Watcher first(nullptr, &log);
    Watcher second(nullptr, &log);
    Watcher uninterested(nullptr, &log);
    auto* panel = new LoggingPanel(&form, &form, "Panel", &log);
    panel->FreeNotification(&first);
    panel->FreeNotification(&second);
    delete panel;
    // The filter drops the panel's own "free Panel" entry. Two equal entries stand for the two
    // registered watchers; the third never registered and has no owner in common with the panel,
    // so it adds none.
    EXPECT_EQ(log.filter("removed"), (QStringList{"removed Panel", "removed Panel"}));
}

TEST(FormLoadingTest, FreeingAShownFormWithFocusAndCaptureIsClean) {
    QStringList log;
    auto form = std::make_unique<BuiltForm>(&log);
    UiInput::ShowForm(form.get());
    auto* field = new TCustomControl(form.get());
    field->SetParent(form->panel);
    field->SetTabStop(true);
    field->SetFocus();
    UiInput::MousePress(form->first, mbLeft, 5, 5);  // First holds the capture
    form.reset();
    // Lets events still queued from the showing, the focus change and the press run after the form
    // has gone.
    UiInput::ProcessEvents();
    EXPECT_EQ(Screen->ActiveForm(), nullptr);
}

}  // namespace
