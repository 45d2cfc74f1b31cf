/*
 * Builds the main form for tests, either one per test or one shared by the program. Both go
 * through Build, which fills a handler table and keeps a build scope open round the constructor.
 * Bindings reported as missing land in the caller's list.
 */
#include "tests/kit/MainFormFixture.h"

#include "app/FormBuild.h"
#include "tests/kit/UiInput.h"

namespace {

std::unique_ptr<TQV61umM> Build(const std::vector<HandlerRegistration>& registrations,
                                EventBindings* missing) {
    HandlerTable handlers;
    for (const HandlerRegistration registration : registrations) {
        registration(handlers);
    }
    const FormBuildScope scope(
        {&handlers, [missing](const EventBinding& binding) { missing->push_back(binding); }});
    return std::make_unique<TQV61umM>(nullptr);
}

// Members are destroyed in reverse order, so gdiplus outlasts the form.
struct SharedBuild {
    GdiplusSession gdiplus;
    EventBindings missing;
    std::unique_ptr<TQV61umM> form;
};

// Frees the shared form when the test program's tests are over, while Qt still runs.
class SharedBuildEnvironment : public ::testing::Environment {
public:
    void TearDown() override { Shared().form.reset(); }
    static SharedBuild& Shared() {
        static SharedBuild build;
        return build;
    }
};

}  // namespace

void MainFormFixture::SetUp() {
    previousBox_ = TApplication::SetMessageBoxProc(
        [this](const String& text, const String&) { shown_.append(text); });
    app_ = std::make_unique<TApplication>();
}

void MainFormFixture::TearDown() {
    // The form goes before the application, and the message hook stays until both are gone.
    form_.reset();
    app_.reset();
    TApplication::SetMessageBoxProc(previousBox_);
}

TQV61umM& MainFormFixture::BuildForm(const std::vector<HandlerRegistration>& registrations,
                                     bool shown) {
    // A second call builds the new form before freeing the old one, and missingHandlers_ keeps its
    // earlier entries.
    form_ = Build(registrations, &missingHandlers_);
    if (shown) {
        UiInput::ShowForm(form_.get());
    }
    return *form_;
}

TQV61umM& MainFormFixture::SharedForm() {
    SharedBuild& shared = SharedBuildEnvironment::Shared();
    if (!shared.form) {
        shared.form = Build({}, &shared.missing);
        ::testing::AddGlobalTestEnvironment(new SharedBuildEnvironment);
    }
    return *shared.form;
}

const EventBindings& MainFormFixture::SharedMissingHandlers() {
    // Forces the build, so the list is filled even if no test has asked for the form.
    SharedForm();
    return SharedBuildEnvironment::Shared().missing;
}
