// The program's main form with the handlers of device/ and comms/ bound, the fake clock
// installed, and COM1 mapped to a pseudo-terminal: the in-process simulator's or a
// bare peer's. The port's threads hand their work to this thread,
// which PumpUntil serves.
#pragma once

#include "app/QV61umM.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/PtyPeer.h"
#include "tests/kit/PtyPortMap.h"
#include "tests/kit/TestLimits.h"
#include "tools/sim/Simulator.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// A stream buffer that the simulator's thread writes its traffic log into while the test
// reads it.
class LockedLogBuffer final : public std::streambuf {
public:
    std::string Text() const;

protected:
    int overflow(int ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    mutable std::mutex mutex_;
    std::string text_;
};

class LinkFormFixture : public MainFormFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    TQV61umM& Form() { return *form_; }
    // A fresh form with the defaults (the simulator or peer stays).
    void Rebuild();
    template <class T>
    T* Named(const char* Name) {
        return form_->Control<T>(QString::fromLatin1(Name));
    }

    // Starts the simulator with its factory image unless another is given, and maps COM1 to it.
    void StartSimulator(const std::string& faults = std::string(),
                        std::optional<PageImage> image = std::nullopt,
                        SimMode mode = SimMode::Cable);
    // COM1 opens Device from now on.
    void MapCom1(const std::string& Device);
    // Maps COM1 to a bare peer instead.
    PtyPeer& UsePeer();
    Simulator& Sim() { return *simulator_; }

    // The lines the simulator received so far, without their line ends.
    std::vector<std::string> Received() const;
    // Serves the port's events until Done holds; false after a generous real-time limit.
    static bool PumpUntil(const std::function<bool()>& Done,
                          std::chrono::milliseconds Limit = ConditionLimit());
    // Serves whatever the port has handed over by now, giving its threads a moment.
    static void PumpAWhile(std::chrono::milliseconds Span = std::chrono::milliseconds(200));

    // The port opened with the toggle's click; fails the test when it stays closed.
    void OpenPort();
    // Every line the capture hands over goes through Before, the form's handler, then After
    // (with the line and whether the handler raised).
    void WatchLines(std::function<void(const AnsiString&)> Before,
                    std::function<void(const AnsiString&)> After);
    // The lines the capture has handed to the form so far.
    int LinesHandled() const { return linesHandled_; }
    // DatacallMemo's lines after its design line.
    QStringList Logged();

    // A click on a control, as its event would bring it (an exception goes to the handler).
    void Click(const char* Name);
    // The toggle clicked with the mouse: it goes down (or up), then its click runs.
    void MouseClickToggle();

    FakeClock clock_;
    PtyPortMap ports_;
    LockedLogBuffer logBuffer_;
    std::ostream log_{&logBuffer_};
    std::unique_ptr<Simulator> simulator_;
    std::unique_ptr<PtyPeer> peer_;
    int linesHandled_ = 0;
};

// What ends every direct command on the wire: the fixed password field and CR LF.
inline const std::string kFrameEnd = "TLG*22196#\r\n";

// The registration functions the program hands to its entry.
std::vector<HandlerRegistration> ProgramRegistrations();
