// The program qv61-sim, run as a user runs it.
#include "tests/kit/SimWire.h"
#include "tests/kit/TestLimits.h"
#include "tools/sim/DefaultImage.h"
#include "tools/sim/UniqueFd.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <fcntl.h>
#include <csignal>

namespace {

// Deadlines, not pauses: a sanitized simulator starting on a loaded machine can take seconds.
int StartWaitMs() {
    return int(ProgramStartLimit().count());
}
int ConditionWaitMs() {
    return int(ConditionLimit().count());
}

// Each test gets its own temporary directory and process object. A failed ASSERT in Start or Stop
// returns from the helper alone, so the test body runs on after it.
class Program : public ::testing::Test {
protected:
    void Start(const QStringList& arguments) {
        process_.start(QStringLiteral(QV61_SIM_PATH), arguments);
        ASSERT_TRUE(process_.waitForStarted(StartWaitMs()));
    }
    std::string FirstLine() {
        // The line may already be buffered, so the buffer is looked at before waiting. The wait
        // gives up at the deadline or when the process ends, and the result is then whatever has
        // arrived, possibly nothing.
        while (!process_.canReadLine() && process_.waitForReadyRead(StartWaitMs())) {
        }
        return process_.readLine().trimmed().toStdString();
    }
    // Asks for page 0x0000 on the port at `path`; returns the answer line.
    static std::optional<std::string> ReadFirstPage(const std::string& path) {
        const UniqueFd port(::open(path.c_str(), O_RDWR | O_NOCTTY));
        EXPECT_TRUE(port.Valid()) << path;
        simwire::WriteAll(port.Get(), "*PCER0000TLG*22196#\r\n");
        std::string pending;
        return simwire::ReadUntil(port.Get(), pending, "\r\n");
    }
    void Stop(int signal) {
        ::kill(pid_t(process_.processId()), signal);
        ASSERT_TRUE(process_.waitForFinished(ConditionWaitMs()));
        // A process that dies of an unhandled signal is reported as CrashExit, so a normal exit
        // with code 0 shows that the simulator caught the signal and ended by itself.
        EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process_.exitCode(), 0);
    }

    QProcess process_;
    QTemporaryDir dir_;
};

TEST_F(Program, PrintsThePortServesAndStopsOnSignal) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const QString link = dir_.filePath(QStringLiteral("port"));
        Start({"--link", link, "--seed", "7"});
        // The link has to exist by the time the path is printed, since the check of its target
        // does not wait.
        const std::string path = FirstLine();
        ASSERT_TRUE(path.starts_with("/dev/pts/")) << path;
        EXPECT_EQ(QFileInfo(link).symLinkTarget().toStdString(), path);
        EXPECT_EQ(ReadFirstPage(link.toStdString()),
                  "*CPER0000" + DefaultImage().Hex(0x0000) + "\r\n");
        Stop(signal);
        // isSymLink also sees a link whose target is gone, where exists() would follow it and
        // report nothing there.
        EXPECT_FALSE(QFileInfo(link).isSymLink()) << "the link is removed at the end";
    }
}

TEST_F(Program, ServesTheImageOfAConfigurationFile) {
    const QString file = dir_.filePath(QStringLiteral("site.qxd"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("SiteName  Saved:2015/07/03 14:05:09 QV61K7uM Version: 4 November 2014\r\n");
    // Sixteen digits repeated eight times make the 128 of one page line. They are lower case in
    // the file and upper case in the answer, and only page 0 differs from zeros, so another page
    // would not match.
    const QByteArray firstPage = QByteArray("0123456789abcdef").repeated(8);
    for (int page = 0; page < 68; ++page) {
        out.write((page == 0 ? firstPage : QByteArray(128, '0')) + "\r\n");
    }
    // Closing flushes the buffered lines before the simulator opens the file.
    out.close();
    Start({"--image", file});
    EXPECT_EQ(ReadFirstPage(FirstLine()), "*CPER0000" + firstPage.toUpper().toStdString() + "\r\n");
    Stop(SIGTERM);
}

TEST_F(Program, ModemModeAnswersAtCommandsAndLogsTheTraffic) {
    Start({"--mode", "modem", "--log"});
    {
        const UniqueFd port(::open(FirstLine().c_str(), O_RDWR | O_NOCTTY));
        ASSERT_TRUE(port.Valid());
        simwire::WriteAll(port.Get(), "AT\r");
        std::string pending;
        EXPECT_EQ(simwire::ReadUntil(port.Get(), pending, "OK\r\n"), "\r\nOK\r\n");
    }
    Stop(SIGTERM);
    const QByteArray log = process_.readAllStandardError();
    EXPECT_TRUE(log.contains("<- AT\n")) << log.toStdString();
    // The log spells CR and LF in an answer as backslash escapes, which keeps the entry on one
    // line; the doubled backslashes here stand for single ones.
    EXPECT_TRUE(log.contains("-> \\r\\nOK\\r\\n")) << log.toStdString();
}

TEST_F(Program, StopsWithinASecondWhileABacklogOfSplitAnswersFindsNoReader) {
    // The leak check at exit of a sanitized build alone can take most of a second on a busy
    // machine; it is not what is measured here (the other runs of the program keep it).
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Options in this variable are separated by colons and a later one wins, so appending keeps
    // the caller's settings and overrides just this one.
    environment.insert(
        QStringLiteral("ASAN_OPTIONS"),
        environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    process_.setProcessEnvironment(environment);
    Start({"--fault", "split", "--seed", "5"});
    {
        const UniqueFd port(::open(FirstLine().c_str(), O_RDWR | O_NOCTTY));
        ASSERT_TRUE(port.Valid());
        // Far more answer bytes than the line holds, each sent in small pieces.
        std::string requests;
        // An answer is 139 bytes: 9 of "*CPER0000", 128 digits and the line end. 400 of them come
        // to 55,600 bytes.
        for (int request = 0; request < 400; ++request) {
            requests += "*PCER0000TLG*22196#\r\n";
        }
        simwire::WriteAll(port.Get(), requests);
        std::string pending;
        // Seeing the start of an answer shows that the simulator is at work on the backlog before
        // the signal comes.
        ASSERT_TRUE(simwire::ReadUntil(port.Get(), pending, "*CPER0000"));
    }  // the reader goes away with the backlog unsent
    // Timed here rather than through Stop, with the clock started ahead of the signal so that the
    // whole shutdown counts.
    QElapsedTimer stopping;
    stopping.start();
    ::kill(pid_t(process_.processId()), SIGTERM);
    ASSERT_TRUE(process_.waitForFinished(ConditionWaitMs()));
    EXPECT_LT(stopping.elapsed(), 1000);
    EXPECT_EQ(process_.exitCode(), 0);
}

// The switches of the simulator document's table of fault switches: its rows after the
// "| Switch |" heading, each naming its switch first ("| `long[=N]` | ...").
QStringList DocumentedFaultSwitches() {
    QFile document(QStringLiteral(QV61_SIM_DOC_PATH));
    EXPECT_TRUE(document.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList switches;
    bool inTable = false;
    // The letters after the opening backtick are captured, so the row for long[=N] gives "long". A
    // dashed rule under the heading does not match and is passed over.
    const QRegularExpression row(QStringLiteral("^\\| `([a-z]+)"));
    for (const QString& line : QString::fromUtf8(document.readAll()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("| Switch |"))) {
            inTable = true;
        } else if (inTable && !line.startsWith(u'|')) {
            // The first line outside the table ends the search, so rows of later tables are not
            // taken.
            break;
        } else if (const auto match = row.match(line); inTable && match.hasMatch()) {
            switches << match.captured(1);
        }
    }
    return switches;
}

TEST_F(Program, HelpNamesEveryDocumentedFaultSwitch) {
    QProcess process;
    process.start(QStringLiteral(QV61_SIM_PATH), {QStringLiteral("--help")});
    ASSERT_TRUE(process.waitForFinished(ConditionWaitMs()));
    EXPECT_EQ(process.exitCode(), 0);
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    const QStringList switches = DocumentedFaultSwitches();
    // Without this floor an empty list would let the loop below pass with nothing checked.
    EXPECT_GE(switches.size(), 11) << "the simulator document's table was not found";
    for (const QString& name : switches) {
        // Each on a line of its own, with its effect.
        EXPECT_TRUE(
            help.contains(QRegularExpression(QStringLiteral("^  %1(=N|\\[=N\\])? +\\S").arg(name),
                                             QRegularExpression::MultilineOption)))
            << name.toStdString() << " is missing from:\n"
            << help.toStdString();
    }
}

TEST_F(Program, RefusesBadOptionsAndFilesWithAMessage) {
    // A bad command line ends with code 2, a file that cannot be opened with code 1.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"--mode", "fax"}, 2, "--mode is cable or modem"},
        {{"--fault", "drop"}, 2, "Fault switch \"drop\""},
        {{"--seed", "-1"}, 2, "--seed needs a whole number"},
        {{"--bogus"}, 2, "unknown option"},
        {{"--image"}, 2, "--image needs a value"},
        {{"--image", "/nonexistent/x.qxd"}, 1, "Cannot open configuration file"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.arguments.join(' ').toStdString());
        QProcess process;
        process.start(QStringLiteral(QV61_SIM_PATH), testCase.arguments);
        ASSERT_TRUE(process.waitForFinished(ConditionWaitMs()));
        EXPECT_EQ(process.exitCode(), testCase.exitCode);
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty()) << "no port is offered";
        EXPECT_TRUE(process.readAllStandardError().contains(testCase.message));
    }
}

}  // namespace
