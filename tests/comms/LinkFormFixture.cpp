/*
 * Joins the main form to a pseudo-terminal and lets a test drive both ends from its own thread.
 * SetUp builds the form; a test then calls StartSimulator or UsePeer, which write the COM1
 * mapping, and only after that OpenPort. From there PumpUntil has to run for the port's events to
 * reach the form. Captured lines pass through the wrapper WatchLines installs, while the
 * simulator's side is read back from its log by Received.
 */
#include "tests/comms/LinkFormFixture.h"

#include "app/handlers/MainWindowHandlers.h"
#include "comms/CommsHandlers.h"
#include "comms/ReplyDispatcher.h"
#include "device/DeviceHandlers.h"
#include "platform/ui/Memo.h"
#include "serial/VaCapture.h"
#include "serial/VaComm.h"
#include "tests/kit/MessagePump.h"
#include "tests/kit/UiInput.h"
#include "tools/sim/DefaultImage.h"

#include <thread>

std::string LockedLogBuffer::Text() const {
    // Hands out a copy made under the lock, so the caller can parse it while the simulator's
    // thread goes on appending.
    const std::lock_guard lock(mutex_);
    return text_;
}

int LockedLogBuffer::overflow(int ch) {
    if (ch != traits_type::eof()) {
        const std::lock_guard lock(mutex_);
        text_.push_back(char(ch));
    }
    return ch;
}

// Appends the whole run under one lock, so a reader does not see half of it. No put area is set,
// so single characters arrive through overflow instead.
std::streamsize LockedLogBuffer::xsputn(const char* s, std::streamsize n) {
    const std::lock_guard lock(mutex_);
    text_.append(s, std::size_t(n));
    return n;
}

std::vector<HandlerRegistration> ProgramRegistrations() {
    return {handlers::RegisterMainWindowHandlers, RegisterDeviceHandlers, RegisterCommsHandlers};
}

void LinkFormFixture::SetUp() {
    MainFormFixture::SetUp();
    Rebuild();
}

void LinkFormFixture::Rebuild() {
    form_.reset();
    BuildForm(ProgramRegistrations());
    linesHandled_ = 0;
    // The new form has a new capture, so the counting wrapper is installed again, without the
    // hooks of an earlier WatchLines.
    WatchLines(nullptr, nullptr);
}

void LinkFormFixture::OpenPort() {
    Click("CommsOpenCloseButton");
    ASSERT_TRUE(Named<TVaComm>("ModemComPort")->Active()) << shown_.join(u'|').toStdString();
}

void LinkFormFixture::WatchLines(std::function<void(const AnsiString&)> Before,
                                 std::function<void(const AnsiString&)> After) {
    auto* const capture = Named<TVaCapture>("MessageCaptureModule");
    TQV61umM* const form = form_.get();
    capture->OnMessage = [this, form, Before, After](TObject*, const AnsiString& Line) {
        ++linesHandled_;
        if (Before) {
            Before(Line);
        }
        // The destructor runs After even when the form's handler throws, and the exception then
        // travels on. After itself must not throw, since leaving a destructor that way ends the
        // program.
        struct AfterLine {
            const std::function<void(const AnsiString&)>& after;
            const AnsiString& line;
            ~AfterLine() {
                if (after) {
                    after(line);
                }
            }
        } after{After, Line};
        MessageCaptureModuleMessage(*form, Line);
    };
}

QStringList LinkFormFixture::Logged() {
    QStringList lines;
    TStrings* const memo = Named<TMemo>("DatacallMemo")->Lines();
    // Row 0 is skipped even when the memo has been cleared, so a test that clears it reads the
    // memo directly.
    for (int i = 1; i < memo->Count(); ++i) {
        lines << memo->Get(i);
    }
    return lines;
}

void LinkFormFixture::TearDown() {
    // The form goes first, while the simulator or peer still holds the other end of its port.
    form_.reset();
    simulator_.reset();
    peer_.reset();
    MainFormFixture::TearDown();
}

void LinkFormFixture::StartSimulator(const std::string& faults, std::optional<PageImage> image,
                                     SimMode mode) {
    SimulatorSettings settings;
    settings.mode = mode;
    settings.faults.Add(faults);
    settings.log = &log_;
    simulator_ = std::make_unique<Simulator>(image ? std::move(*image) : DefaultImage(), settings);
    MapCom1(simulator_->SlavePath());
}

void LinkFormFixture::MapCom1(const std::string& Device) {
    ports_.WriteRaw("[Ports]\nCOM1=" + Device + "\n");
}

PtyPeer& LinkFormFixture::UsePeer() {
    peer_ = std::make_unique<PtyPeer>();
    MapCom1(peer_->DevicePath());
    return *peer_;
}

std::vector<std::string> LinkFormFixture::Received() const {
    std::vector<std::string> lines;
    std::istringstream text(logBuffer_.Text());
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with("<- ")) {
            lines.push_back(line.substr(3));
        }
    }
    return lines;
}

bool LinkFormFixture::PumpUntil(const std::function<bool()>& Done,
                                std::chrono::milliseconds Limit) {
    return PumpMessagesUntil(Done, Limit);
}

void LinkFormFixture::PumpAWhile(std::chrono::milliseconds Span) {
    const auto until = std::chrono::steady_clock::now() + Span;
    // The limit is twice the span, so the elapsed time ends the wait and not the limit.
    PumpUntil([&] { return std::chrono::steady_clock::now() > until; }, Span * 2);
}

void LinkFormFixture::Click(const char* Name) {
    TControl* const control = form_->Control<TControl>(QString::fromLatin1(Name));
    // Calls OnClick without looking at Enabled or Visible, so a test can deliver a click to a
    // disabled button.
    Application->Guard(
        [control] {
            if (control->OnClick) {
                control->OnClick(control);
            }
        },
        control);
}

void LinkFormFixture::MouseClickToggle() {
    UiInput::ShowForm(form_.get());
    UiInput::Click(form_->Control<TControl>(QStringLiteral("CommsOpenCloseButton")), 10, 10);
}
