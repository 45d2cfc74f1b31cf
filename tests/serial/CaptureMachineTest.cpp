/*
 * Pins down how a byte stream is cut into messages between a start and a finish delimiter, and how
 * caret text turns into control bytes. Capture feeds one read per << to a CaptureMachine and
 * gathers what its callback delivers, while tests change delimiters or the length limit on the
 * machine between reads. In the expected messages the last byte of the finish is gone but the
 * bytes before it stay, so a \r\n finish leaves the \r.
 */
#include "serial/CaptureMachine.h"
#include "serial/CaretNotation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Messages = std::vector<std::string>;

// A capture with the main window's settings unless a test changes them.
class Capture {
public:
    Capture(const AnsiString& start = "", const AnsiString& finish = "\r\n") {
        machine.SetStart(start);
        machine.SetFinish(finish);
    }
    Capture& operator<<(const std::string& chunk) {
        machine.Feed(chunk.data(), chunk.size(),
                     [this](const AnsiString& message) { messages.push_back(message); });
        return *this;
    }
    CaptureMachine machine;
    Messages messages;
};

TEST(CaretNotation, ConvertsAsWritten) {
    // A letter of either case gives its control byte, so ^M is 13 and ^J is 10. A doubled caret
    // ends the result there, a trailing one is dropped, and a caret before a digit stays as text.
    const struct {
        const char* text;
        std::string converted;
    } cases[] = {
        {"^M^J", "\r\n"}, {"^m^j", "\r\n"}, {"^B", "\x02"},     {"^^M", ""},      {"AB^^CD", "AB"},
        {"A^", "A"},      {"^1", "^1"},     {"plain", "plain"}, {"\r\n", "\r\n"}, {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertCaretNotation(c.text), c.converted) << c.text;
    }
}

TEST(CaptureMachine, LineSplitAtEveryByteGivesTheSameMessages) {
    const std::string stream = "*CPER0000ABCD\r\nQuorv;IN:1;\r\n";
    // Runs to size() inclusive, so the first or second read may be empty; cut 14 falls between the
    // first \r and its \n.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        Capture capture;
        capture << stream.substr(0, cut) << stream.substr(cut);
        EXPECT_EQ(capture.messages, (Messages{"*CPER0000ABCD\r", "Quorv;IN:1;\r"})) << cut;
    }
}

TEST(CaptureMachine, ModemLineKeepsItsLeadingLineEnd) {
    Capture capture;
    // The second \r\n arrives with nothing collected, and becomes the head of the next message
    // instead of a message of its own.
    capture << "OK\r\n\r\n+CMT: \"+4412\"\r\nPRG:0040;\r\n";
    EXPECT_EQ(capture.messages, (Messages{"OK\r", "\r\n+CMT: \"+4412\"\r", "PRG:0040;\r"}));
}

TEST(CaptureMachine, OverlongLineKeepsItsLast999Bytes) {
    Capture capture;
    const std::string line = std::string(700, 'a') + std::string(800, 'b');
    capture << line + "\r\n";
    ASSERT_EQ(capture.messages.size(), 1u);
    // 198 + 800 + 1 is the 999 of the limit: the front is dropped, here 502 of the 700 a's.
    EXPECT_EQ(capture.messages[0], std::string(198, 'a') + std::string(800, 'b') + "\r");
}

TEST(CaptureMachine, NulBecomesBlank) {
    Capture capture;
    // The length is given because a plain literal would end at the NUL.
    capture << std::string("A\0B\r\n", 5);
    EXPECT_EQ(capture.messages, (Messages{"A B\r"}));
}

TEST(CaptureMachine, StartAndFinishDelimiters) {
    Capture capture("\x02", "\x03");
    capture << "noise\x02one\x03junk\x02\x02two\x03";
    EXPECT_EQ(capture.messages, (Messages{"one", "\x02two"}));
}

TEST(CaptureMachine, MultiByteStartSplitAcrossReads) {
    Capture capture("<<", ">>");
    capture << "x<"
            << "<body>"
            << ">";
    EXPECT_EQ(capture.messages, (Messages{"body>"}));
}

TEST(CaptureMachine, EmptyFinishNeverDeliversAndKeepsMemoryBounded) {
    Capture capture("", "");
    capture.machine.SetMaxMsgLen(10);
    capture << std::string(5000, 'x') + "\r\n";
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_EQ(capture.machine.Collected(), "xxxxxxxx\r\n");
}

TEST(CaptureMachine, ShortenedFinishStillMatchesAfterwards) {
    Capture capture("", "\r\n\r\n");
    capture << "abc\r\n";
    capture.machine.SetFinish("\n");
    capture << "def\n";
    // The finish changes with two bytes of the old one matched. The \n already collected does not
    // end the message afterwards; the next one does.
    EXPECT_EQ(capture.messages, (Messages{"abc\r\ndef"}));
}

TEST(CaptureMachine, AShortenedDelimiterCanBeCompletedByTheVeryNextByte) {
    Capture finish("", "\r\n\r\n");
    finish << "abc\r";
    finish.machine.SetFinish("\r\n");
    finish << "\ndef\r\n";
    // The \r from before the change counts as the first byte of the new finish, so the \n alone
    // completes it.
    EXPECT_EQ(finish.messages, (Messages{"abc\r", "def\r"}));

    Capture start("<<<", ">");
    start << "x<<";
    start.machine.SetStart("<");
    start << "<msg>";
    EXPECT_EQ(start.messages, (Messages{"msg"}));
}

TEST(CaptureMachine, FinishGivenAfterRunningWithoutOneMatchesAtOnce) {
    Capture capture("", "");
    capture << std::string(5000, 'x');
    capture.machine.SetFinish("\r\n");
    capture << "y\r\n";
    // Trimmed to the last 999 bytes: 997 x, the y and the \r.
    EXPECT_EQ(capture.messages, (Messages{std::string(997, 'x') + "y\r"}));
}

TEST(CaptureMachine, ShortenedStartStillMatchesAfterwards) {
    Capture capture("[[[", "]");
    capture << "[[";
    capture.machine.SetStart("[");
    capture << "x[msg]";
    EXPECT_EQ(capture.messages, (Messages{"msg"}));
}

TEST(CaptureMachine, MaxMsgLenBelowOneDeliversEmptyMessages) {
    for (const int limit : {0, -5}) {
        Capture capture;
        capture.machine.SetMaxMsgLen(limit);
        capture << "one\r\ntwo\r\n";
        // Nothing is kept, yet the finish is still found, so matching cannot depend on the kept
        // bytes.
        EXPECT_EQ(capture.messages, (Messages{"", ""})) << limit;
    }
}

// Bytes up to the finish are taken as one run: a delimiter's last byte that does not complete
// it, a delimiter begun in an earlier read, and trimming inside a run give what byte-wise
// capture gives, however the stream is cut into reads.
TEST(CaptureMachine, RunsGiveTheMessagesOfByteWiseCapture) {
    // In the third case ABB breaks off a match and the later ABC completes one, giving xABBAB
    // without the C. In the last, limit 4 leaves fgh and \r, then klmn of the unfinished rest.
    const struct {
        AnsiString finish;
        int maxLength;
        std::vector<std::string> reads;
        Messages messages;
        std::string collected;
    } cases[] = {
        {"\r\n", 999, {"a\nb\r\r\n"}, {"a\nb\r\r"}, ""},
        {"\n\n", 999, {"x\n", "\n", "y\n\n\n"}, {"x\n", "y\n"}, "\n"},
        {"ABC", 999, {"xA", "B", "BABC"}, {"xABBAB"}, ""},
        {"ABC", 999, {"xAB", "Cy"}, {"xAB"}, "y"},
        {"\r\n", 4, {"abcdefgh\r\n", "ijklmn"}, {"fgh\r"}, "klmn"},
    };
    for (const auto& c : cases) {
        std::string stream;
        for (const std::string& read : c.reads) {
            stream += read;
        }
        // Three cuts of one stream: the reads as listed, everything at once, and single bytes
        // filled in below.
        std::vector<std::vector<std::string>> cuts{c.reads, {stream}, {}};
        for (const char byte : stream) {
            cuts.back().emplace_back(1, byte);
        }
        for (const auto& reads : cuts) {
            Capture capture("", c.finish);
            capture.machine.SetMaxMsgLen(c.maxLength);
            for (const std::string& read : reads) {
                capture << read;
            }
            EXPECT_EQ(capture.messages, c.messages) << stream << " in " << reads.size();
            EXPECT_EQ(capture.machine.Collected(), c.collected) << stream << " in " << reads.size();
        }
    }
}

TEST(CaptureMachine, ChangingTheFinishMidMessageKeepsTheCollectedBytes) {
    Capture capture("", "\r\n");
    capture << "abc";
    capture.machine.SetFinish("!");
    capture << "def!";
    EXPECT_EQ(capture.messages, (Messages{"abcdef"}));
}

}  // namespace
