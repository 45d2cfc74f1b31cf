// What INI files do where the file system refuses something: files and folders of other users,
// a group's shared folder, a name too long for a lock file beside it, a failing device. The
// tests run as root, so the users are forked children that give root up.
#include "platform/core/Exception.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/IniFile.h"
#include "platform/core/RegularFile.h"
#include "platform/core/SysError.h"
#include "tests/kit/FakeClock.h"
#include "tests/platform/core/ForkedChild.h"
#include "tests/platform/core/LockFileKinds.h"
#include "tests/platform/core/LockHolder.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ini_access_test {

void Own(const String& Path, uid_t User, gid_t Group, mode_t Mode) {
    ASSERT_EQ(::chown(Native(Path).constData(), User, Group), 0);
    ASSERT_EQ(::chmod(Native(Path).constData(), Mode), 0);
}

mode_t ModeOf(const String& Path) {
    struct stat info {};
    return ::stat(Native(Path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class IniFileAccess : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own folder is root's alone; the users must reach the folders in it.
        ASSERT_EQ(::chmod(Native(dir_.Path("")).constData(), 0755), 0);
    }
    String Folder(const char* Name, uid_t User, gid_t Group, mode_t Mode) {
        const String folder = dir_.Path(Name);
        EXPECT_EQ(::mkdir(Native(folder).constData(), 0700), 0);
        Own(folder, User, Group, Mode);
        return folder;
    }

    TempFolder dir_;
};

// What a user's write and sync came to, as a forked child's exit code.
enum Outcome { kWritten = 0, kRefused = 1, kOtherError = 2 };

int WriteAs(uid_t User, gid_t Group, const String& Path, const String& Key) {
    if (!BecomeUser(User, Group)) {
        return kOtherError;
    }
    ::umask(022);
    TIniFile ini(Path);
    try {
        ini.WriteString("S", Key, "1");
        ini.UpdateFile();
    } catch (const EIniFileException& e) {
        return e.Message() == "Unable to write to " + Path ? kRefused : kOtherError;
    }
    return kWritten;
}

// A folder a group shares (2775, its files 0664): a lock file one member's write makes is open
// to the others (and to nobody else), whatever that member's umask, and one an older version
// left with the file's bits (0644) is given them by its owner's next write.
TEST_F(IniFileAccess, EveryMemberOfAGroupSharingTheFolderMayWriteItsFiles) {
    const struct {
        const char* what;
        bool lockLeftByAnotherMember;
    } cases[] = {{"the lock made by a member's write", false},
                 {"a lock left open to its owner alone", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const String folder =
            Folder(c.lockLeftByAnotherMember ? "left" : "made", 0, kSharedGroup, 02775);
        const String path = folder + "/settings.ini";
        TempFolder::Put(path, "[S]\r\nfirst=0\r\n");
        Own(path, kOrdinaryUser, kSharedGroup, 0664);
        if (c.lockLeftByAnotherMember) {
            TempFolder::Put(path + ".lock", "");
            Own(path + ".lock", kOrdinaryUser, kSharedGroup, 0644);
        }
        ForkedChild first([&] { return WriteAs(kOrdinaryUser, kSharedGroup, path, "a"); });
        EXPECT_TRUE(first.ExitedWith(kWritten));
        if (!c.lockLeftByAnotherMember) {
            EXPECT_EQ(ModeOf(path + ".lock"), 0660u) << "the file's writers";
        }
        ForkedChild second([&] { return WriteAs(kOtherMember, kSharedGroup, path, "b"); });
        EXPECT_TRUE(second.ExitedWith(kWritten));
        EXPECT_EQ(TempFolder::Bytes(path), "[S]\r\nfirst=0\r\na=1\r\nb=1\r\n");
    }
}

// Another user the file lets write (its group, here; an ACL entry alike) makes the lock file
// first: the lock file is that writer's, yet the file's owner, in no group of it, still locks it
// and writes its own file.
TEST_F(IniFileAccess, ALockFileAnotherWriterMadeLeavesTheOwnerItsFile) {
    const String path = Folder("shared", 0, 0, 0777) + "/s.ini";
    TempFolder::Put(path, "[S]\r\nfirst=0\r\n");
    Own(path, kOrdinaryUser, kSharedGroup, 0660);
    ForkedChild writer([&] { return WriteAs(kOtherMember, kSharedGroup, path, "member"); });
    EXPECT_TRUE(writer.ExitedWith(kWritten));
    ForkedChild owner([&] { return WriteAs(kOrdinaryUser, kOrdinaryGroup, path, "owner"); });
    EXPECT_TRUE(owner.ExitedWith(kWritten));
    EXPECT_EQ(TempFolder::Bytes(path), "[S]\r\nfirst=0\r\nmember=1\r\nowner=1\r\n");
}

// A program run once as root (to reach a serial port) writes a user's 0600 file: the lock file
// it makes beside the file is the user's, as the file stays, and the user's next write goes
// through.
TEST_F(IniFileAccess, AWriteByRootLeavesItsUserTheLockFile) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "only root writes another user's file";
    }
    const String path = Folder("home", kOrdinaryUser, kOrdinaryGroup, 0700) + "/s.ini";
    TempFolder::Put(path, "[S]\r\nfirst=0\r\n");
    Own(path, kOrdinaryUser, kOrdinaryGroup, 0600);
    {
        TIniFile ini(path);
        ini.WriteString("S", "root", "1");
        ini.UpdateFile();
    }
    struct stat lock {};
    ASSERT_EQ(::stat(Native(path + ".lock").constData(), &lock), 0);
    EXPECT_EQ(lock.st_uid, kOrdinaryUser);
    EXPECT_EQ(lock.st_gid, kOrdinaryGroup);
    EXPECT_EQ(lock.st_mode & 07777, 0600u);
    ForkedChild user([&] { return WriteAs(kOrdinaryUser, kOrdinaryGroup, path, "user"); });
    EXPECT_TRUE(user.ExitedWith(kWritten));
    EXPECT_EQ(TempFolder::Bytes(path), "[S]\r\nfirst=0\r\nroot=1\r\nuser=1\r\n");
}

// A lock file its user cannot open at all (root's alone, as an older version run as root left
// it) is replaced by the user's write, which goes through, and the lock file is the user's from
// then on. (Where it cannot be replaced, the refusal names it: see LockFileWritersTest.)
TEST_F(IniFileAccess, ALockFileItsUserCannotOpenIsReplacedByTheUsersWrite) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "only root leaves a lock file that its user cannot open";
    }
    const String path = Folder("home", kOrdinaryUser, kOrdinaryGroup, 0700) + "/s.ini";
    TempFolder::Put(path, "[S]\r\nk=old\r\n");
    Own(path, kOrdinaryUser, kOrdinaryGroup, 0600);
    TempFolder::Put(path + ".lock", "");
    Own(path + ".lock", 0, 0, 0600);
    ForkedChild user([&] { return WriteAs(kOrdinaryUser, kOrdinaryGroup, path, "k"); });
    EXPECT_TRUE(user.ExitedWith(kWritten));
    EXPECT_EQ(TempFolder::Bytes(path), "[S]\r\nk=1\r\n");
    struct stat lock {};
    ASSERT_EQ(::stat(Native(path + ".lock").constData(), &lock), 0);
    EXPECT_EQ(lock.st_uid, kOrdinaryUser);
    EXPECT_EQ(lock.st_mode & 07777, 0600u);
}

// Another local user who may only read the settings (0644 in a 0755 home) takes their lock file
// through a descriptor for reading, as `flock -x <lock> sleep 1d` does. The lock file this
// version makes is open to the file's writers alone, so that user cannot open it; one an older
// version left with the file's bits, which that user opened first, holds the user's writes for
// the wait alone: they are refused naming the lock file and its holder, the file keeps its
// bytes, and the lock file is the owner's alone from then on. The user's wait runs on a fake
// clock.
TEST_F(IniFileAccess, AnotherUserWhoMayOnlyReadTheFileCannotHoldItsWrites) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "needs root to act as the file's owner and as another user";
    }
    enum { kHeldUp = kOtherError + 1 };
    const auto write = [](const String& Path) {
        return WithinSecondsAsOrdinaryUser([&] {
            FakeClock clock;
            TIniFile ini(Path);
            const String message = MessageOf<EIniFileException>([&] {
                ini.WriteString("S", "k", "new");
                ini.UpdateFile();
            });
            const String held = String(
                                    "Unable to write to %1: cannot lock its lock file %1.lock "
                                    "(Held by another process)")
                                    .arg(Path);
            return message == "<no exception>" ? kWritten
                   : message == held           ? int(kHeldUp)
                                               : kOtherError;
        });
    };
    const struct {
        const char* what;
        bool olderLockFile;  // left 0644 by an older version, opened by the reader first
    } cases[] = {{"the lock file this version makes", false},
                 {"a lock file an older version left open to readers", true}};
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const String home =
            Folder(QByteArray::number(++number).constData(), kOrdinaryUser, kOrdinaryGroup, 0755);
        const String path = home + "/settings.ini";
        const std::string before = "[S]\r\nk=old\r\n";
        TempFolder::Put(path, before);
        Own(path, kOrdinaryUser, kOrdinaryGroup, 0644);
        const QByteArray lock = Native(path + ".lock");
        if (c.olderLockFile) {
            TempFolder::Put(path + ".lock", "");
            Own(path + ".lock", kOrdinaryUser, kOrdinaryGroup, 0644);
            LockHolder reader(lock, O_RDONLY, kOtherMember);
            ASSERT_TRUE(reader.Holds());
            EXPECT_EQ(write(path), kHeldUp);
            EXPECT_EQ(TempFolder::Bytes(path), before);
        } else {
            EXPECT_EQ(write(path), kWritten);
        }
        EXPECT_EQ(ModeOf(path + ".lock"), 0600u) << "the file's writer alone";
        LockHolder reader(lock, O_RDONLY, kOtherMember);
        EXPECT_EQ(reader.Started(), LockHolder::Start::NotOpened);
        TempFolder::Put(path, before);
        EXPECT_EQ(write(path), kWritten);
        EXPECT_EQ(TempFolder::Bytes(path), "[S]\r\nk=new\r\n");
    }
}

// Each case in which a user's write or sync is refused: it raises "Unable to write to <file>",
// the file keeps every byte, and a write refused at once is not seen by later reads, while one
// refused at the sync waits for the next.
TEST_F(IniFileAccess, WritesTheFileSystemRefusesRaiseAndLeaveTheFileAsItWas) {
    const auto user = kOrdinaryUser;
    const struct {
        const char* what;
        mode_t folderMode;
        mode_t fileMode;
        bool lockThere;  // made by an earlier sync
        std::string name;
        const char* readAfter;
        int lockFileError;  // named in the message: one of the lock file's own
    } cases[] = {
        {"a read-only file", 0755, 0444, false, "settings.ini", "old", 0},
        {"a folder where no new file can be made, the file writable", 0555, 0644, true,
         "settings.ini", "new", 0},
        {"a file that cannot be read", 0755, 0200, false, "settings.ini", "new", 0},
        {"a name too long for <name>.lock", 0755, 0644, false, std::string(251, 'n') + ".ini",
         "old", ENAMETOOLONG},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const String folder = dir_.Path(QByteArray::number(++number).constData());
        ASSERT_EQ(::mkdir(Native(folder).constData(), 0755), 0);
        const String path = folder + "/" + QString::fromStdString(c.name);
        const std::string before = "[S]\r\nk=old\r\n";
        TempFolder::Put(path, before);
        Own(path, user, user, c.fileMode);
        if (c.lockThere) {
            TempFolder::Put(path + ".lock", "");
            Own(path + ".lock", user, user, 0644);
        }
        Own(folder, user, user, c.folderMode);
        const String expected =
            c.lockFileError == 0
                ? "Unable to write to " + path
                : String("Unable to write to %1: cannot make its lock file %1.lock (%2)")
                      .arg(path, SysErrorMessage(c.lockFileError));
        ForkedChild child([&] {
            if (!BecomeUser(user, user)) {
                return kOtherError;
            }
            TIniFile ini(path);
            const String message = MessageOf<EIniFileException>([&] {
                ini.WriteString("S", "k", "new");
                ini.UpdateFile();
            });
            if (message != expected) {
                return kOtherError;
            }
            return ini.ReadString("S", "k", "default") == c.readAfter ? kRefused : kOtherError;
        });
        EXPECT_TRUE(child.ExitedWith(kRefused)) << child.Wait();
        EXPECT_EQ(TempFolder::Bytes(path), before);
    }
}

// A device that fails the read of a sync: replacing what could not be read would lose it.
TEST_F(IniFileAccess, ASyncThatCannotReadTheFileRaisesAndLeavesItAsItWas) {
    const String path = dir_.Path("settings.ini");
    const std::string before = "[S]\r\nk=old\r\nkept=1\r\n";
    TempFolder::Put(path, before);
    TIniFile ini(path);
    const FileSystemCalls::ScopedHook failingDevice([](const FileSystemCalls::Site& site) {
        return site.call == FileSystemCalls::Call::Read ? EIO : 0;
    });
    EXPECT_EQ(MessageOf<EIniFileException>([&] {
                  ini.WriteString("S", "k", "new");
                  ini.UpdateFile();
              }),
              "Unable to write to " + path);
    EXPECT_EQ(TempFolder::Bytes(path), before);
}

// A lock file that is no regular file (a FIFO, a socket, a device, a folder) would hold every
// write for good (a FIFO's open waits for a writer): the write is refused at once, naming it, and
// the file keeps every byte.
TEST_F(IniFileAccess, ALockFileThatIsNoRegularFileIsRefusedAtOnceAndNamed) {
    int number = 0;
    for (const LockNodeKind& kind : LockNodeKinds()) {
        SCOPED_TRACE(kind.what);
        const String folder = dir_.Path(QByteArray::number(++number).constData());
        ASSERT_EQ(::mkdir(Native(folder).constData(), 0755), 0);
        ASSERT_TRUE(GiveTo(folder));
        const String path = folder + "/x.ini";
        const std::string before = "[S]\r\nk=old\r\n";
        TempFolder::Put(path, before);
        ASSERT_TRUE(GiveTo(path));
        ASSERT_TRUE(kind.make(Native(path + ".lock")));
        const String expected =
            String("Unable to write to %1: cannot open its lock file %1.lock (%2)")
                .arg(path, kind.reason);
        EXPECT_EQ(WithinSecondsAsOrdinaryUser([&] {
                      TIniFile ini(path);
                      const String message = MessageOf<EIniFileException>([&] {
                          ini.WriteString("S", "k", "new");
                          ini.UpdateFile();
                      });
                      return message == expected           ? kNodeNamed
                             : message == "<no exception>" ? kNodeWritten
                                                           : kNodeOtherError;
                  }),
                  kNodeNamed);
        EXPECT_EQ(TempFolder::Bytes(path), before);
    }
}

// A write that would take the file past what a read takes (16 MiB) would leave a file that reads
// as empty and refuses every later write: the sync refuses it and the file stays as it was. A
// write that brings it to the bound exactly goes through, and the file still reads. One case a
// test, so that runs split into shards share the two long ones out.
class IniFileSizeBound : public IniFileAccess, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(IniFileSizeBound, AWriteThatWouldPassTheSizeLimitIsRefused) {
    const std::size_t past = GetParam();
    const std::string head = "[S]\r\nkept=1\r\n[Pad]\r\np=";
    const std::string value(16, 'y');
    const std::size_t added = std::string("more=\r\n").size() + value.size();
    const String path = dir_.Path("settings.ini");
    const std::string before =
        head + std::string(kSettingsFileLimit + past - added - head.size() - 2, 'x') + "\r\n";
    TempFolder::Put(path, before);
    {
        TIniFile ini(path);
        const String message = MessageOf<EIniFileException>([&] {
            ini.WriteString("S", "more", QString::fromStdString(value));
            ini.UpdateFile();
        });
        EXPECT_EQ(message, past == 0
                               ? String("<no exception>")
                               : String("Unable to write to %1. Larger than the 16 MiB a settings "
                                        "file may hold")
                                     .arg(path));
        EXPECT_EQ(ini.ReadString("S", "kept", "default"), "1");
    }
    const RegularFileRead read = ReadRegularFile(Native(path), kSettingsFileLimit);
    EXPECT_EQ(read.error, 0) << "the file, which reads";
    EXPECT_EQ(read.bytes.size(), past == 0 ? kSettingsFileLimit : before.size());
    EXPECT_TRUE(past != 0 || read.bytes.find("[S]\r\nkept=1\r\nmore=" + value) == 0);
    EXPECT_TRUE(past == 0 || read.bytes == before) << "the file as it was";
}

INSTANTIATE_TEST_SUITE_P(IniFileAccess, IniFileSizeBound,
                         ::testing::Values(std::size_t{0}, std::size_t{1}),
                         [](const ::testing::TestParamInfo<std::size_t>& Info) {
                             return Info.param == 0 ? std::string("AtTheBound")
                                                    : std::string("OneBytePastIt");
                         });

// A read that fails part-way (a failing device, from its second read on) gives no value: one cut
// at the failure would be taken for the file's.
TEST_F(IniFileAccess, AReadThatFailsPartWayGivesTheDefaults) {
    const String path = dir_.Path("settings.ini");
    // Longer than one read, with a value across the first read's end.
    const std::string longValue(200 * 1024, 'v');
    TempFolder::Put(path, "[S]\r\nfirst=1\r\nlong=" + longValue + "\r\nlast=2\r\n");
    const FileSystemCalls::ScopedHook failingDevice(
        [reads = 0](const FileSystemCalls::Site& site) mutable {
            return site.phase == FileSystemCalls::Phase::Before &&
                           site.call == FileSystemCalls::Call::Read && ++reads >= 2
                       ? EIO
                       : 0;
        });
    const TIniFile ini(path);
    for (const char* key : {"first", "long", "last"}) {
        EXPECT_EQ(ini.ReadString("S", key, "default"), "default") << key;
    }
}

}  // namespace ini_access_test
