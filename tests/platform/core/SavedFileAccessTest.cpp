// Who may open a file after a save: its POSIX ACL, extended attributes and mode bits come over to
// the new file, and where they cannot, nobody gets in who could not open the old one. Another
// name of the file (a hard link) keeps the old content, as a whole-file replace gives it.
#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/IniFile.h"
#include "platform/core/SysError.h"
#include "tests/platform/core/Acls.h"
#include "tests/platform/core/FullDisk.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/Savers.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace saved_access_test {

using FileSystemCalls::Call;
using FileSystemCalls::Phase;
using FileSystemCalls::ScopedHook;
using FileSystemCalls::Site;

constexpr char kNote[] = "user.origin";

std::string NoteOf(const String& Path) {
    char value[64];
    const ssize_t size = ::getxattr(Native(Path).constData(), kNote, value, sizeof value);
    return size < 0 ? "<none>" : std::string(value, std::size_t(size));
}

// What decides who may open a file, and another program's note on it.
struct Access {
    mode_t mode;
    std::string acl;
    std::string note;
    bool operator==(const Access&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Access& a) {
    return out << "mode " << std::oct << a.mode << std::dec << ", ACL " << a.acl << ", note "
               << a.note;
}
Access AccessOf(const String& Path) {
    struct stat status {};
    EXPECT_EQ(::stat(Native(Path).constData(), &status), 0);
    return {status.st_mode & 07777, AclOf(Path), NoteOf(Path)};
}

// A content every save writes as it stands, and an INI sync as a key's value.
const AnsiString kNewContent = "saved";

class SavedFileAccess : public ::testing::Test {
protected:
    void SetUp() override {
        TempFolder::Put(path_, "[S]\nk=old\n");
        ASSERT_EQ(::chmod(Native(path_).constData(), 0600), 0);
    }
    // Shares the file, 0600, with the user nobody for reading through its ACL (its mask, r,
    // shows as the group's bits), and notes a user attribute on it. False where the test
    // folder's file system takes no ACL or no user attribute.
    bool Share() {
        int error = SetAcl(path_, "u::rw,u:nobody:r,g::-,m::r,o::-");
        if (error == 0 && ::setxattr(Native(path_).constData(), kNote, "qv61", 4, 0) != 0) {
            error = errno;
        }
        if (error != 0 && error != ENOTSUP) {
            ADD_FAILURE() << SysErrorMessage(error).toStdString();
        }
        return error == 0;
    }

    TempFolder dir_;
    const String path_ = dir_.Path("shared.ini");
    const Access shared_{0640, "user::rw-\nuser:nobody:r--\ngroup::---\nmask::r--\nother::---\n",
                         "qv61"};
};

constexpr char kNoAcls[] = "the test folder's file system takes no ACL or user attribute";

// The owning group may not read the file, the user the ACL names may: so after every save.
TEST_F(SavedFileAccess, EverySaveKeepsTheAclTheAttributesAndTheBits) {
    if (!Share()) {
        GTEST_SKIP() << kNoAcls;
    }
    ASSERT_EQ(AccessOf(path_), shared_);
    for (const Saver& saver : EverySaveAndIniSync()) {
        SCOPED_TRACE(saver.name);
        saver.save(path_, kNewContent);
        EXPECT_EQ(AccessOf(path_), shared_);
    }
}

// The setgid and sticky bits stay with the file, the others as they were.
TEST_F(SavedFileAccess, EverySaveKeepsTheSetgidAndStickyBits) {
    for (const mode_t mode : {02664, 01644, 03660, 02600, 0640}) {
        for (const Saver& saver : EverySaveAndIniSync()) {
            SCOPED_TRACE(testing::Message() << saver.name << ", mode " << std::oct << mode);
            ASSERT_EQ(::chmod(Native(path_).constData(), mode), 0);
            saver.save(path_, kNewContent);
            EXPECT_EQ(AccessOf(path_).mode, mode);
        }
    }
}

// A user outside the file's group cannot give a new file that group, whether the file is another
// user's or the saver's own: the save writes the file in place, and it keeps its owner and group
// (the system may drop the setgid bit on another user's write, as on any).
TEST_F(SavedFileAccess, AFileOfAGroupTheSaverIsNotInKeepsItsOwnerAndGroup) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "the case needs a file of a group its saver is not in";
    }
    ASSERT_EQ(::chmod(Native(dir_.Path("")).constData(), 0777), 0);
    for (const uid_t owner : {kOtherMember, kOrdinaryUser}) {
        SCOPED_TRACE(owner == kOrdinaryUser ? "the saver's own file" : "another user's file");
        QFile::remove(path_);
        TempFolder::Put(path_, "[S]\nk=old\n");
        ASSERT_TRUE(GiveTo(path_, owner, kSharedGroup));
        ASSERT_EQ(::chmod(Native(path_).constData(), 02666), 0);
        struct stat before {};
        ASSERT_EQ(::stat(Native(path_).constData(), &before), 0);
        EXPECT_EQ(RunAsOrdinaryUser([&] {
                      WriteFileAtomically(path_, kNewContent);
                      return 0;
                  }),
                  0);
        struct stat saved {};
        ASSERT_EQ(::stat(Native(path_).constData(), &saved), 0);
        EXPECT_EQ(saved.st_uid, owner);
        EXPECT_EQ(saved.st_gid, kSharedGroup);
        EXPECT_EQ(saved.st_ino, before.st_ino) << "written in place";
        EXPECT_EQ(saved.st_mode & 0777, 0666u);
        EXPECT_EQ(TempFolder::Bytes(path_), kNewContent);
    }
}

// Users of the access table: the file's owner, another member of its group, the saver (the
// ordinary user, in that group where the row says) and a stranger in the saver's own group.
constexpr uid_t kGroupMember = 4245;
constexpr uid_t kStranger = 4246;
struct Opener {
    const char* name;
    uid_t user;
    std::vector<gid_t> groups;  // the first its own
};
std::vector<Opener> Openers(bool SaverInGroup) {
    std::vector<gid_t> saverGroups{kOrdinaryGroup};
    if (SaverInGroup) {
        saverGroups.push_back(kSharedGroup);
    }
    return {{"the owner", kOtherMember, {kSharedGroup}},
            {"a member of the file's group", kGroupMember, {kSharedGroup}},
            {"the saver", kOrdinaryUser, saverGroups},
            {"a stranger", kStranger, {kOrdinaryGroup}}};
}

// What User may do with the file, tried by opening it as that user: "rw", "r-", "-w" or "--".
std::string OpenableBy(const String& Path, const Opener& User) {
    const int status = RunForked([&] {
        if (::setgroups(User.groups.size(), User.groups.data()) != 0 ||
            ::setgid(User.groups.front()) != 0 || ::setuid(User.user) != 0) {
            return kNotOrdinary;
        }
        const auto opens = [&](int flags) {
            const int fd = ::open(Native(Path).constData(), flags);
            return fd >= 0 && ::close(fd) == 0;
        };
        return (opens(O_RDONLY) ? 1 : 0) | (opens(O_WRONLY) ? 2 : 0);
    });
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 3) {
        return "<child failed>";
    }
    const int can = WEXITSTATUS(status);
    return std::string(can & 1 ? "r" : "-") + (can & 2 ? "w" : "-");
}

// A save by a user who may write another user's file only through an ACL entry or its group
// leaves every user the access the old file gave, and the file its owner and group: the new
// content goes into the file itself. A file the saver owns is still replaced whole. The lock file
// of an INI sync, which the saver made in the first row, is open to the file's writers alone in
// every row (a reader who could open it could hold every writer up).
TEST_F(SavedFileAccess, ASaveOfAnotherUsersFileLeavesEveryUserTheAccessTheyHad) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "the cases need files of several users";
    }
    ASSERT_EQ(::chmod(Native(dir_.Path("")).constData(), 0777), 0);
    const struct {
        const char* what;
        uid_t owner;
        gid_t group;
        mode_t mode;
        const char* acl;  // nullptr: none
        bool saverInGroup;
        bool replaced;
        std::vector<std::string> access;  // by each of the openers
    } cases[] = {
        {"0600, the saver named by the ACL",
         kOtherMember,
         kSharedGroup,
         0600,
         "u::rw,u:nobody:rw,g::-,m::rw,o::-",
         false,
         false,
         {"rw", "--", "rw", "--"}},
        {"0640, the saver outside the group, named by the ACL",
         kOtherMember,
         kSharedGroup,
         0640,
         "u::rw,u:nobody:rw,g::r,m::rw,o::-",
         false,
         false,
         {"rw", "r-", "rw", "--"}},
        {"0660, the saver a member of the group",
         kOtherMember,
         kSharedGroup,
         0660,
         nullptr,
         true,
         false,
         {"rw", "rw", "rw", "--"}},
        {"0664, the saver a member of the group",
         kOtherMember,
         kSharedGroup,
         0664,
         nullptr,
         true,
         false,
         {"rw", "rw", "rw", "r-"}},
        {"0640, the saver's own file",
         kOrdinaryUser,
         kOrdinaryGroup,
         0640,
         nullptr,
         false,
         true,
         {"--", "--", "rw", "r-"}},
    };
    for (const auto& c : cases) {
        for (const Saver& saver : EverySaveAndIniSync()) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << saver.name);
            QFile::remove(path_);
            TempFolder::Put(path_, "[S]\nk=old\n");
            ASSERT_TRUE(GiveTo(path_, c.owner, c.group));
            ASSERT_EQ(::chmod(Native(path_).constData(), c.mode), 0);
            if (c.acl != nullptr && SetAcl(path_, c.acl) != 0) {
                GTEST_SKIP() << kNoAcls;
            }
            const Access access = AccessOf(path_);
            struct stat before {};
            ASSERT_EQ(::stat(Native(path_).constData(), &before), 0);
            EXPECT_EQ(RunAsOrdinaryUser(
                          [&] {
                              saver.save(path_, kNewContent);
                              return 0;
                          },
                          c.saverInGroup ? std::vector<gid_t>{kSharedGroup} : std::vector<gid_t>{}),
                      0);
            const std::string content = TempFolder::Bytes(path_);
            EXPECT_NE(content.find(kNewContent), std::string::npos) << content;
            EXPECT_EQ(content.find("old"), std::string::npos) << content;
            struct stat after {};
            ASSERT_EQ(::stat(Native(path_).constData(), &after), 0);
            EXPECT_EQ(after.st_uid, c.owner);
            EXPECT_EQ(after.st_gid, c.group);
            EXPECT_EQ(after.st_ino != before.st_ino, c.replaced);
            EXPECT_EQ(AccessOf(path_), access);
            const std::vector<Opener> openers = Openers(c.saverInGroup);
            const bool synced = saver.name == std::string("an INI sync");
            for (std::size_t i = 0; i < openers.size(); ++i) {
                EXPECT_EQ(OpenableBy(path_, openers[i]), c.access[i]) << openers[i].name;
                // The lock file of a sync is open to the file's writers alone, whoever made it.
                const bool writer = c.access[i][1] == 'w';
                if (synced) {
                    EXPECT_EQ(OpenableBy(path_ + ".lock", openers[i]), writer ? "rw" : "--")
                        << "the lock file, by " << openers[i].name;
                }
            }
            QStringList left = QDir(dir_.Path("")).entryList(QDir::Files | QDir::Hidden);
            left.removeAll("shared.ini.lock");
            EXPECT_EQ(left, QStringList{"shared.ini"});
        }
    }
}

// A folder's default ACL gives a new file entries of its own: a saved file keeps the old one's
// access alone, and the user the folder names gets nothing the file did not give.
TEST_F(SavedFileAccess, AFoldersDefaultAclDoesNotReachASavedFile) {
    ASSERT_EQ(::chmod(Native(path_).constData(), 0640), 0);
    const Access before = AccessOf(path_);
    if (SetAcl(dir_.Path(""), "u::rwx,u:nobody:rw,g::rx,m::rwx,o::rx", ACL_TYPE_DEFAULT) != 0) {
        GTEST_SKIP() << kNoAcls;
    }
    for (const Saver& saver : EverySaveAndIniSync()) {
        SCOPED_TRACE(saver.name);
        saver.save(path_, kNewContent);
        EXPECT_EQ(AccessOf(path_), before);
    }
}

// Where the ACL or the bits cannot be given to the new file, the save never lets in anyone who
// could not open the old one: a lost ACL refuses the save and leaves the file as it was; bits
// the file system would not set leave the new file as narrow as the old one, or refuse.
TEST_F(SavedFileAccess, WhereTheAclOrBitsCannotBeKeptNobodyNewGetsIn) {
    enum Outcome { kRefused, kSaved };
    const struct {
        const char* what;
        bool shared;
        Call call;
        int error;
        Outcome outcome;
    } cases[] = {
        {"the ACL cannot be read", true, Call::GetAttribute, EIO, kRefused},
        {"the ACL cannot be set", true, Call::SetAttribute, EIO, kRefused},
        {"no room for the ACL", true, Call::SetAttribute, ENOSPC, kRefused},
        {"the bits of a shared file cannot be set", true, Call::Chmod, EPERM, kSaved},
        {"the bits of a 0600 file cannot be set", false, Call::Chmod, EPERM, kSaved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh file: one rewritten would keep the ACL an earlier row gave it.
        QFile::remove(path_);
        TempFolder::Put(path_, "[S]\nk=old\n");
        ASSERT_EQ(::chmod(Native(path_).constData(), 0600), 0);
        if (c.shared && !Share()) {
            GTEST_SKIP() << kNoAcls;
        }
        const Access before = AccessOf(path_);
        {
            const ScopedHook hook([&](const Site& site) {
                return site.call == c.call && site.phase == Phase::Before ? c.error : 0;
            });
            const String message =
                MessageOf<EFCreateError>([&] { WriteFileAtomically(path_, "[S]\nk=new\n"); });
            EXPECT_EQ(message.toStdString(), c.outcome == kSaved
                                                 ? std::string("<no exception>")
                                                 : String("Cannot create file \"%1\". %2")
                                                       .arg(path_, SysErrorMessage(c.error))
                                                       .toStdString());
        }
        EXPECT_EQ(TempFolder::Bytes(path_), c.outcome == kSaved ? "[S]\nk=new\n" : "[S]\nk=old\n");
        EXPECT_EQ(AccessOf(path_), before);
        EXPECT_EQ(QDir(dir_.Path("")).entryList(QDir::Files), QStringList{"shared.ini"});
    }
}

// A save replaces the file whole, which is what makes it atomic: the saved name gets the new
// file, and another hard link to the old one keeps the old content.
TEST_F(SavedFileAccess, AnotherHardLinkKeepsTheOldContent) {
    const String other = dir_.Path("other-name.ini");
    for (const Saver& saver : EverySaveAndIniSync()) {
        SCOPED_TRACE(saver.name);
        QFile::remove(other);
        TempFolder::Put(path_, "[S]\nk=old\n");
        ASSERT_EQ(::link(Native(path_).constData(), Native(other).constData()), 0);
        saver.save(path_, kNewContent);
        EXPECT_NE(TempFolder::Bytes(path_), "[S]\nk=old\n");
        EXPECT_EQ(TempFolder::Bytes(other), "[S]\nk=old\n");
        struct stat saved {};
        struct stat kept {};
        ASSERT_EQ(::stat(Native(path_).constData(), &saved), 0);
        ASSERT_EQ(::stat(Native(other).constData(), &kept), 0);
        EXPECT_NE(saved.st_ino, kept.st_ino);
        EXPECT_EQ(kept.st_nlink, 1u);
    }
}

}  // namespace saved_access_test
