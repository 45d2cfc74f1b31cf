/*
 * Checks how the main form is put together: finding components by name, registering handlers in a
 * HandlerTable, binding them to events, and keeping per-form attachments. Registrar functions
 * passed to BuildForm fill the table, the build binds what it finds there, and FormCreate runs
 * once loading is over. Bindings without a handler are collected, not raised, whereas a wrong
 * class, signature or event name raises EComponentError. Destroying the form runs FormDestroy
 * first and frees the attachments after it.
 */
#include "app/BuiltForm.h"
#include "app/EventSlots.h"
#include "app/FormBuild.h"
#include "app/HandlerTable.h"
#include "platform/core/Exception.h"
#include "platform/ui/Timer.h"
#include "tests/kit/MainFormFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only E is caught, so an exception of another type leaves the helper and fails the test. The text
// returned when nothing is raised makes the comparison fail readably.
template <class E, class F>
std::string MessageOf(F&& raise) {
    try {
        raise();
    } catch (const E& e) {
        return e.what();
    }
    return "<nothing raised>";
}

using FormBuildTest = MainFormFixture;

TEST_F(FormBuildTest, ControlFindsByNameAndClassOrNamesBothInItsError) {
    TQV61umM& form = BuildForm();
    TTimer* const timer = form.Timer1;
    // Names match without regard to case, and a base class such as TComponent is accepted for the
    // timer; TControl below is not, since a timer is no control.
    EXPECT_EQ(form.Control<TTimer>(QStringLiteral("timer1")), timer);
    EXPECT_EQ(form.Control<TComponent>(QStringLiteral("Timer1")), timer);
    EXPECT_EQ(MessageOf<EComponentError>([&] { form.Control<TTimer>(QStringLiteral("Timer9")); }),
              "QV61umM has no component Timer9 (wanted a TTimer)");
    EXPECT_EQ(MessageOf<EComponentError>([&] { form.Control<TControl>(QStringLiteral("Timer1")); }),
              "Timer1 is a TTimer, not a TControl");
}

// At file scope because the constructor, the destructor and the capture-free handler below all
// write to it; the test clears it first.
QStringList attachmentLog;

struct ProtocolState {
    ProtocolState() { attachmentLog << QStringLiteral("made"); }
    ~ProtocolState() { attachmentLog << QStringLiteral("freed"); }
    int pendingCode = 0;
};

void LoggingDestroy(HandlerTable& table) {
    table.Add<TNotifyEvent>(QStringLiteral("FormDestroy"),
                            [](TObject*) { attachmentLog << QStringLiteral("FormDestroy"); });
}

TEST_F(FormBuildTest, AttachmentIsMadeOnFirstUseAndFreedWithTheFormAfterFormDestroy) {
    attachmentLog.clear();
    TQV61umM& form = BuildForm({LoggingDestroy});
    EXPECT_TRUE(attachmentLog.isEmpty());
    form.Attachment<ProtocolState>().pendingCode = 7;
    // The 7 is still there, so the second call returned the same object and did not make a new
    // one.
    EXPECT_EQ(form.Attachment<ProtocolState>().pendingCode, 7);
    // Destroys the form, so the reference taken above must not be used from here on. FormDestroy
    // is logged before "freed": the handler can still reach the attachment.
    form_.reset();
    EXPECT_EQ(attachmentLog, (QStringList{"made", "FormDestroy", "freed"}));
}

TEST_F(FormBuildTest, HandlersAreTypedByTheirEventSignature) {
    HandlerTable table;
    table.Add<TNotifyEvent>(QStringLiteral("FormCreate"), [](TObject*) {});
    using TKeyPress = std::function<void(TObject*, QChar&)>;
    table.Add<TKeyPress>(QStringLiteral("OwnIP1KeyPress"), [](TObject*, QChar&) {});
    EXPECT_NE(table.Find<TNotifyEvent>(QStringLiteral("FormCreate")), nullptr);
    EXPECT_EQ(table.Find<TNotifyEvent>(QStringLiteral("FormShow")), nullptr);
    EXPECT_EQ(MessageOf<EComponentError>(
                  [&] { table.Find<TNotifyEvent>(QStringLiteral("OwnIP1KeyPress")); }),
              "Handler OwnIP1KeyPress is a std::function<void (TObject*, QChar&)>, not a "
              "std::function<void (TObject*)>");
    // The name alone decides: even an empty handler is refused for a taken name, and the count
    // stays at 2.
    EXPECT_EQ(MessageOf<EComponentError>(
                  [&] { table.Add<TNotifyEvent>(QStringLiteral("FormCreate"), nullptr); }),
              "Handler FormCreate is registered twice");
    EXPECT_EQ(table.Count(), 2);
}

TEST_F(FormBuildTest, BindingSetsTheEventOrReportsWhatIsMissing) {
    TQV61umM& form = BuildForm();
    TTimer* const timer = form.Timer2;
    HandlerTable table;
    int ticks = 0;
    table.Add<TNotifyEvent>(QStringLiteral("Timer2Timer"), [&ticks](TObject*) { ++ticks; });
    EXPECT_EQ(BindEvent(timer, {"Timer2", "OnTimer", "Timer2Timer"}, table), TBindResult::Bound);
    timer->OnTimer(timer);
    EXPECT_EQ(ticks, 1);
    // A missing handler is an ordinary result the build can record, while an event the component
    // does not have is an error in the binding itself.
    EXPECT_EQ(BindEvent(timer, {"Timer2", "OnTimer", "Missing"}, table),
              TBindResult::MissingHandler);
    EXPECT_EQ(MessageOf<EComponentError>([&] {
                  BindEvent(timer, {"Timer2", "OnClick", "Timer2Timer"}, table);
              }),
              "Timer2 (TTimer) has no event OnClick");
}

TEST_F(FormBuildTest, FormCreateRunsOnceAfterTheBuildAndUnservedBindingsAreRecorded) {
    // Static, so that the handler can write to it without capturing anything.
    static QStringList seen;
    seen.clear();
    const auto create = [](HandlerTable& table) {
        table.Add<TNotifyEvent>(QStringLiteral("FormCreate"), [](TObject* sender) {
            auto* form = static_cast<TQV61umM*>(sender);
            seen << QStringLiteral("FormCreate loading=%1").arg(form->HasState(csLoading));
        });
    };
    TQV61umM& form = BuildForm({create});
    EXPECT_EQ(seen, QStringList{"FormCreate loading=0"});
    // Every binding but the one served is recorded, in binding order.
    EventBindings unserved = form.Bindings();
    // Leaves every binding but the served one in its order, so the comparison below also checks
    // the order in which they were recorded.
    std::erase(unserved, EventBinding{"QV61umM", "OnCreate", "FormCreate"});
    EXPECT_EQ(missingHandlers_, unserved);
    EXPECT_EQ(missingHandlers_.size() + 1, form.Bindings().size());
}

TEST_F(FormBuildTest, SharedBuildRecordsTheHandlersNoLibraryProvidedYet) {
    EXPECT_EQ(SharedMissingHandlers(), SharedForm().Bindings());
    EXPECT_EQ(SharedMissingHandlers().front(), (EventBinding{"QV61umM", "OnCreate", "FormCreate"}));
}

}  // namespace
