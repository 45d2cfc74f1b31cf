// Lock files follow the writers of the file they guard: whoever made the lock file, and whenever
// the file's access changed since, every user who may write the file may write it; a user who may
// only read it cannot open the lock file. The users are forked children that give root up.
#include "platform/core/Exception.h"
#include "platform/core/FileLock.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/IniFile.h"
#include "platform/core/SysError.h"
#include "tests/platform/core/Acls.h"
#include "tests/platform/core/ForkedChild.h"
#include "tests/platform/core/LockHolder.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace lock_writers_test {

// A group the file moves to, and a member of it alone.
constexpr gid_t kNewGroup = 4243;
constexpr uid_t kNewMember = 4245;

// A user as a forked child becomes: its id, its groups (the first its own).
struct Account {
    uid_t user;
    std::vector<gid_t> groups;
};
const Account kOwner{kOrdinaryUser, {kOrdinaryGroup}};
const Account kMember{kOtherMember, {kOtherMember, kSharedGroup}};
const Account kStranger{kOtherMember, {kOtherMember}};
const Account kNewGroupMember{kNewMember, {kNewMember, kNewGroup}};

bool Become(const Account& Who) {
    return ::setgroups(Who.groups.size(), Who.groups.data()) == 0 &&
           ::setgid(Who.groups.front()) == 0 && ::setuid(Who.user) == 0;
}

struct stat StatusOf(const String& Path) {
    struct stat status {};
    ::stat(Native(Path).constData(), &status);
    return status;
}

// What a user's write came to, as a forked child's exit code; any other message is printed.
constexpr int kWritten = 0;
constexpr int kRefused = 1;
constexpr int kOtherError = 2;

// kRefused for the message expected; any other is printed, for the test's failure.
int Reported(const String& Message, const String& Expected) {
    if (Message == Expected) {
        return kRefused;
    }
    std::fprintf(stderr, "%s\n", qPrintable(Message));
    return kOtherError;
}

// Writes Key as Who, with Umask, and syncs: kWritten, or kRefused with the message Expected.
int WriteAs(const Account& Who, const String& Path, const String& Key,
            const String& Expected = String(), mode_t Umask = 022) {
    ForkedChild child([&] {
        if (!Become(Who)) {
            return kOtherError;
        }
        ::umask(Umask);
        TIniFile ini(Path);
        const String message = MessageOf<EIniFileException>([&] {
            ini.WriteString("S", Key, "1");
            ini.UpdateFile();
        });
        return message == "<no exception>" ? kWritten : Reported(message, Expected);
    });
    const int status = child.Wait();
    return WIFEXITED(status) ? WEXITSTATUS(status) : kOtherError;
}

// Whether Who may open the lock file for writing, as a writer of the file does.
bool OpensTheLockFile(const Account& Who, const String& Path) {
    ForkedChild child([&] {
        if (!Become(Who)) {
            return kOtherError;
        }
        const int fd = ::open(Native(Path + ".lock").constData(), O_WRONLY | O_CLOEXEC);
        return fd >= 0 ? kWritten : kRefused;
    });
    return child.ExitedWith(kWritten);
}

class LockFileWriters : public ::testing::Test {
protected:
    void SetUp() override {
        if (!RunningAsRoot()) {
            GTEST_SKIP() << "the cases need several users";
        }
        ASSERT_EQ(::chmod(Native(dir_.Path("")).constData(), 0755), 0);
    }
    // A folder of Owner's of Mode, made anew for each case.
    String Folder(uid_t Owner, gid_t Group, mode_t Mode) {
        const String folder = dir_.Path(QByteArray::number(++folders_).constData());
        EXPECT_EQ(::mkdir(Native(folder).constData(), 0700), 0);
        Own(folder, Owner, Group, Mode);
        return folder;
    }
    static void Own(const String& Path, uid_t User, gid_t Group, mode_t Mode) {
        ASSERT_EQ(::chown(Native(Path).constData(), User, Group), 0);
        ASSERT_EQ(::chmod(Native(Path).constData(), Mode), 0);
    }
    // The owner's file in a folder every user may write, 0644 or as Mode.
    String OwnersFile(mode_t Mode = 0644, gid_t Group = kOrdinaryGroup) {
        const String path = Folder(0, 0, 0777) + "/s.ini";
        TempFolder::Put(path, "[S]\r\nfirst=0\r\n");
        Own(path, kOrdinaryUser, Group, Mode);
        return path;
    }
    static QStringList Beside(const String& Path) {
        QStringList names = QDir(QFileInfo(Path).path()).entryList(QDir::Files | QDir::Hidden);
        names.removeOne(QFileInfo(Path).fileName());
        return names;
    }

    TempFolder dir_;
    int folders_ = 0;
};

// In a folder a group shares (2775, its members' umask 002), the first member's write makes the
// file and its lock file before it; the lock file opens to the group once the file is there, so
// that the next member writes at once, through the same lock file.
TEST_F(LockFileWriters, ASecondMemberWritesAFileTheFirstMadeInASharedFolder) {
    const String path = Folder(0, kSharedGroup, 02775) + "/settings.ini";
    const Account first{kOrdinaryUser, {kOrdinaryGroup, kSharedGroup}};
    EXPECT_EQ(WriteAs(first, path, "a", String(), 002), kWritten);
    EXPECT_EQ(StatusOf(path + ".lock").st_mode & 07777, 0660u) << "the group's, as the file";
    const ino_t lockFile = StatusOf(path + ".lock").st_ino;
    EXPECT_EQ(WriteAs(kMember, path, "b", String(), 002), kWritten);
    EXPECT_EQ(TempFolder::Bytes(path), "[S]\r\na=1\r\nb=1\r\n");
    EXPECT_EQ(StatusOf(path + ".lock").st_ino, lockFile) << "no replacement needed";
}

// The owner's writes made the lock file; a writer added since (an ACL entry, the group's write
// bit, the file's new group) writes at once, and so does the owner after it.
TEST_F(LockFileWriters, AWriterAddedAfterTheLockFileWasMadeWritesAtOnce) {
    const struct {
        const char* what;
        mode_t mode;
        Account writer;
        std::function<void(const String&)> grant;
    } cases[] = {
        {"an ACL entry", 0644, kStranger,
         [](const String& Path) { ASSERT_EQ(SetAcl(Path, "u::rw,u:4244:rw,g::r,m::rw,o::r"), 0); }},
        {"the group's write bit", 0644, kMember,
         [](const String& Path) {
             ASSERT_EQ(::chown(Native(Path).constData(), kOrdinaryUser, kSharedGroup), 0);
             ASSERT_EQ(::chmod(Native(Path).constData(), 0664), 0);
         }},
        {"a new group", 0664, kMember,
         [](const String& Path) {
             ASSERT_EQ(::chown(Native(Path).constData(), kOrdinaryUser, kSharedGroup), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const String path = OwnersFile(c.mode);
        EXPECT_EQ(WriteAs(kOwner, path, "owner"), kWritten);
        c.grant(path);
        EXPECT_EQ(WriteAs(c.writer, path, "added"), kWritten);
        EXPECT_EQ(WriteAs(kOwner, path, "again"), kWritten);
        EXPECT_EQ(TempFolder::Bytes(path), "[S]\r\nfirst=0\r\nowner=1\r\nadded=1\r\nagain=1\r\n");
        EXPECT_EQ(Beside(path), QStringList{"s.ini.lock"}) << "the old lock file gone";
    }
}

// A writer that made the lock file and has since lost write access (the file went to another
// group; its ACL entry went to another user) leaves the lock file as it was, which only it could
// fit: the file's writers now write all the same, and the owner too.
TEST_F(LockFileWriters, AWriterWhoLostWriteAccessBlocksNoWriterOfTheFile) {
    const struct {
        const char* what;
        mode_t mode;
        const char* firstAcl;  // before the change, nullptr for none
        Account lost;
        std::function<void(const String&)> change;
        Account writer;
    } cases[] = {
        {"the file moved to another group", 0660, nullptr, kMember,
         [](const String& Path) {
             ASSERT_EQ(::chown(Native(Path).constData(), kOrdinaryUser, kNewGroup), 0);
         },
         kNewGroupMember},
        {"its ACL entry went to another user", 0640, "u::rw,u:4244:rw,g::r,m::rw,o::-", kStranger,
         [](const String& Path) { ASSERT_EQ(SetAcl(Path, "u::rw,u:4245:rw,g::r,m::rw,o::-"), 0); },
         Account{kNewMember, {kNewMember}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const String path = OwnersFile(c.mode, kSharedGroup);
        if (c.firstAcl != nullptr) {
            ASSERT_EQ(SetAcl(path, c.firstAcl), 0);
        }
        EXPECT_EQ(WriteAs(c.lost, path, "lost"), kWritten);
        ASSERT_EQ(StatusOf(path + ".lock").st_uid, c.lost.user) << "its lock file";
        c.change(path);
        EXPECT_EQ(WriteAs(kOwner, path, "owner"), kWritten);
        EXPECT_EQ(WriteAs(c.writer, path, "writer"), kWritten);
        EXPECT_EQ(WriteAs(kOwner, path, "again"), kWritten);
        EXPECT_EQ(TempFolder::Bytes(path),
                  "[S]\r\nfirst=0\r\nlost=1\r\nowner=1\r\nwriter=1\r\nagain=1\r\n");
        EXPECT_FALSE(OpensTheLockFile(c.lost, path)) << "no writer any more";
    }
}

// A writer who may neither open the lock file nor replace it safely is refused, and told whose
// the lock file is: its owner or root may remove it. The file keeps every byte.
TEST_F(LockFileWriters, AWriterWhoCannotReplaceTheLockFileIsToldWhoMayMendIt) {
    const struct {
        const char* what;
        mode_t folderMode;
        bool noLockTable;  // /proc/locks cannot be read
        // Another process holds the lock file: the writer must not wait for it in vain.
        bool held;
    } cases[] = {
        {"a sticky folder", 01777, false, false},
        {"a sticky folder, the lock file held", 01777, false, true},
        {"a folder the writer may not write", 0555, false, false},
        {"no /proc/locks", 0777, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const String folder = Folder(0, 0, 0777);
        const String path = folder + "/s.ini";
        const std::string before = "[S]\r\nk=old\r\n";
        TempFolder::Put(path, before);
        Own(path, kOrdinaryUser, kOrdinaryGroup, 0666);
        TempFolder::Put(path + ".lock", "");
        Own(path + ".lock", kOtherMember, kOtherMember, 0600);
        Own(folder, 0, 0, c.folderMode);
        std::optional<LockHolder> holder;
        if (c.held) {
            holder.emplace(QFile::encodeName(path + ".lock"), O_RDONLY, kOtherMember,
                           HeldLock::Shared);
            ASSERT_TRUE(holder->Holds());
        }
        const String expected = String(
                                    "Unable to write to %1: cannot open its lock file %1.lock "
                                    "(%2); its owner, 4244, or root may remove it")
                                    .arg(path, SysErrorMessage(EACCES));
        ForkedChild child([&] {
            if (!Become(kOwner)) {
                return kOtherError;
            }
            int tableReads = 0;
            const FileSystemCalls::ScopedHook noTable([&](const FileSystemCalls::Site& site) {
                if (site.call != FileSystemCalls::Call::Open ||
                    std::string(site.path) != "/proc/locks") {
                    return 0;
                }
                ++tableReads;
                return c.noLockTable ? ENOENT : 0;
            });
            TIniFile ini(path);
            const String message = MessageOf<EIniFileException>([&] {
                ini.WriteString("S", "k", "new");
                ini.UpdateFile();
            });
            if (c.held && tableReads > 0) {
                std::fprintf(stderr, "waited for the holder of a lock file it may not replace\n");
                return kOtherError;
            }
            return Reported(message, expected);
        });
        EXPECT_TRUE(child.ExitedWith(kRefused));
        EXPECT_EQ(TempFolder::Bytes(path), before);
        EXPECT_EQ(StatusOf(path + ".lock").st_uid, kOtherMember) << "left as it was";
        EXPECT_EQ(Beside(path), QStringList{"s.ini.lock"});
    }
}

// The lock file opens to the users and groups the file's ACL lets write, as the mask bounds
// them, with the owning group's entry (not the group bits, which are the mask) for the group.
TEST_F(LockFileWriters, TheLockFileOpensToTheWritersTheFileAclGrants) {
    const Account groupMember{kNewMember, {kNewMember, kSharedGroup}};
    const struct {
        const char* acl;
        Account user;
        bool opens;
    } cases[] = {
        {"u::rw,u:4244:rw,g::r,m::rw,o::-", kStranger, true},
        {"u::rw,u:4244:rw,g::r,m::r,o::-", kStranger, false},
        {"u::rw,u:4244:r,g::rw,m::rw,o::-", groupMember, true},
        {"u::rw,u:4244:rw,g::r,m::rw,o::-", groupMember, false},
        {"u::rw,u:4244:r,g::rw,m::r,o::-", groupMember, false},
        {"u::rw,g::r,g:4243:rw,m::rw,o::-", kNewGroupMember, true},
        {"u::rw,g::r,g:4243:rw,m::r,o::-", kNewGroupMember, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.acl << " as " << c.user.user);
        const String path = OwnersFile(0640, kSharedGroup);
        ASSERT_EQ(SetAcl(path, c.acl), 0);
        EXPECT_EQ(WriteAs(kOwner, path, "owner"), kWritten);
        EXPECT_EQ(OpensTheLockFile(c.user, path), c.opens) << AclOf(path + ".lock");
    }
}

// A writer whose access to the lock file is writing alone (by its bits, or by an ACL entry, as an
// administrator may set it) takes the lock through that access: flock needs no more. The lock file
// is neither refused nor replaced, and the lock keeps every other taker out.
TEST_F(LockFileWriters, AWriterWhoMayOnlyWriteTheLockFileTakesItsLock) {
    const struct {
        const char* what;
        mode_t mode;
        const char* acl;  // nullptr for the bits alone
    } cases[] = {
        {"its bits", 0222, nullptr},
        {"an ACL entry", 0600, "u::rw,u:65534:w,g::-,m::w,o::-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const String path = OwnersFile();
        const String lockPath = path + ".lock";
        TempFolder::Put(lockPath, "");
        Own(lockPath, kOtherMember, kOtherMember, c.mode);
        if (c.acl != nullptr) {
            ASSERT_EQ(SetAcl(lockPath, c.acl), 0);
        }
        const ino_t lockFile = StatusOf(lockPath).st_ino;
        ForkedChild child([&] {
            if (!Become(kOwner)) {
                return kOtherError;
            }
            const ExclusiveFileLock lock(Native(path));
            if (!lock.Held()) {
                std::fprintf(stderr, "refused: %s\n", qPrintable(SysErrorMessage(lock.Error())));
                return kRefused;
            }
            const int other = ::open(Native(lockPath).constData(), O_WRONLY | O_CLOEXEC);
            const bool keptOut =
                other >= 0 && ::flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            ::close(other);
            return keptOut ? kWritten : kOtherError;
        });
        EXPECT_TRUE(child.ExitedWith(kWritten));
        EXPECT_EQ(StatusOf(lockPath).st_ino, lockFile) << "taken as it was, not replaced";
        EXPECT_EQ(Beside(path), QStringList{"s.ini.lock"});
    }
}

}  // namespace lock_writers_test
