#include "platform/core/Exception.h"
#include "platform/core/FileStream.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StringStream.h"
#include "tests/kit/TestLimits.h"
#include "tests/platform/core/ForkedChild.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

std::string Content(const TMemoryStream& s) {
    return std::string(s.Memory(), std::size_t(s.MemorySize()));
}

TEST(MemoryStream, ReadsWritesAndSeeks) {
    TMemoryStream s;
    s.WriteBuffer("hello", 5);
    EXPECT_EQ(s.Position(), 5);
    s.Seek(-2, soCurrent);
    s.WriteBuffer("LO!", 3);
    EXPECT_EQ(Content(s), "helLO!");
    s.SetPosition(8);  // a gap reads as zeros
    s.WriteBuffer("x", 1);
    EXPECT_EQ(Content(s), std::string("helLO!\0\0x", 9));
    char buffer[4] = {};
    s.SetPosition(1);
    EXPECT_EQ(s.Read(buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), "elL");
    s.Seek(-1, soEnd);
    EXPECT_EQ(s.Read(buffer, 4), 1);
    s.SetPosition(-3);  // before the start nothing moves
    EXPECT_EQ(s.Read(buffer, 1), 0);
    EXPECT_EQ(s.Write("z", 1), 0);
    s.SetSize(2);
    EXPECT_EQ(Content(s), "he");
    EXPECT_EQ(s.Position(), -3);
}

TEST(MemoryStream, ShortTransfersRaiseStreamErrors) {
    TMemoryStream s;
    s.WriteBuffer("ab", 2);
    s.SetPosition(0);
    char buffer[3];
    EXPECT_EQ(MessageOf<EReadError>([&] { s.ReadBuffer(buffer, 3); }), "Stream read error");
    s.SetPosition(-1);
    EXPECT_EQ(MessageOf<EWriteError>([&] { s.WriteBuffer("x", 1); }), "Stream write error");
}

TEST(Stream, CopyFromCopiesAPartOrTheWholeSource) {
    TStringStream source("0123456789");
    source.SetPosition(3);
    TMemoryStream part;
    EXPECT_EQ(part.CopyFrom(source, 4), 4);
    EXPECT_EQ(Content(part), "3456");
    TMemoryStream whole;
    EXPECT_EQ(whole.CopyFrom(source, 0), 10);  // 0: all of it, from its start
    EXPECT_EQ(Content(whole), "0123456789");
    TMemoryStream tooMuch;
    source.SetPosition(8);
    EXPECT_THROW(tooMuch.CopyFrom(source, 5), EReadError);
}

TEST(StringStream, HoldsTextAsWindows1252) {
    TStringStream s(QString::fromUtf8("5 \u20ac"));
    EXPECT_EQ(Content(s), "5 \x80");
    EXPECT_EQ(s.ReadString(2), "5 ");
    s.Seek(0, soEnd);
    s.WriteString(QString::fromUtf8("\u00e9\u0100"));
    EXPECT_EQ(s.DataString(), QString::fromUtf8("5 \u20ac\u00e9?"));
}

TEST(FileStream, WritesAndReadsAFile) {
    TempFolder dir;
    const String path = dir.Path("data.bin");
    {
        TFileStream out(path, fmCreate);
        out.WriteBuffer("abc\0def", 7);
        EXPECT_EQ(out.Size(), 7);
    }
    EXPECT_EQ(TempFolder::Bytes(path), std::string("abc\0def", 7));
    TFileStream in(path, fmOpenRead | fmShareDenyWrite);
    in.Seek(4, soBeginning);
    TMemoryStream copy;
    copy.CopyFrom(in, 3);
    EXPECT_EQ(Content(copy), "def");
    EXPECT_EQ(in.Write("x", 1), 0);  // opened for reading only
    TMemoryStream loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.MemorySize(), 7);
}

// A write past the file size limit, as a shell's limit leaves its signal, fails as a full disk's
// would rather than ending the program. In a child, whose limit goes with it.
TEST(FileStream, AWritePastTheFileSizeLimitFailsWithoutEndingTheProgram) {
    TempFolder dir;
    const String path = dir.Path("limited.bin");
    ForkedChild child([&] {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{4, 4};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 2;
        }
        TFileStream out(path, fmCreate);
        return Raised<EWriteError>([&] { out.WriteBuffer("abcdefgh", 8); }) ? 0 : 1;
    });
    const int status = child.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(TempFolder::Bytes(path), "abcd");
}

TEST(FileStream, FailuresNameTheFileAndTheReason) {
    TempFolder dir;
    const auto open = [&](const char* name, std::uint16_t mode) {
        TFileStream(dir.Path(name), mode);
    };
    EXPECT_EQ(
        MessageOf<EFOpenError>([&] { open("missing.bin", fmOpenRead); }),
        String("Cannot open file \"%1\". No such file or directory").arg(dir.Path("missing.bin")));
    const String folder = MessageOf<EFOpenError>([&] { open("", fmOpenRead); });
    EXPECT_TRUE(folder.endsWith(". Is a directory")) << folder.toStdString();
    const String create = MessageOf<EFCreateError>([&] { open("no/such/folder.bin", fmCreate); });
    EXPECT_TRUE(create.startsWith("Cannot create file \"")) << create.toStdString();
}

// A FIFO with no process at the other end: its open for reading would wait for a writer, and
// for writing for a reader. The stream's open never waits: it reads as empty, and a writer is
// refused, whichever mode it writes by (one open for reading and writing would be the FIFO's
// reader itself, losing what it writes and then waiting for ever). Tried in a child, which is
// ended if it hangs.
TEST(FileStream, OpensAFifoWithNoOtherEndWithoutWaiting) {
    TempFolder dir;
    const String fifo = dir.Path("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    ForkedChild child([&] {
        const bool empty = [&] {
            TFileStream reader(fifo, fmOpenRead);
            char byte = 0;
            return reader.Read(&byte, 1) == 0;
        }();
        const String noReader = String(". No such device or address");
        const String openRefused = String("Cannot open file \"%1\"").arg(fifo) + noReader;
        const bool writersRefused =
            MessageOf<EFOpenError>([&] { TFileStream(fifo, fmOpenWrite); }) == openRefused &&
            MessageOf<EFOpenError>([&] { TFileStream(fifo, fmOpenReadWrite); }) == openRefused &&
            MessageOf<EFCreateError>([&] { TFileStream(fifo, fmCreate); }) ==
                String("Cannot create file \"%1\"").arg(fifo) + noReader;
        return empty && writersRefused ? 0 : 1;
    });
    const auto limit = std::chrono::steady_clock::now() + ConditionLimit();
    while (child.Running() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (child.Running()) {
        ::kill(child.Pid(), SIGKILL);
        ADD_FAILURE() << "the open waited";
    }
    EXPECT_TRUE(child.ExitedWith(0));
}

}  // namespace
