// Links and files in shared folders: where the program follows a link itself (a save replaces the
// file the link leads to), a link that another user put in a sticky, world-writable folder such
// as /tmp is not followed, so that a save by root cannot be led to a system file; and a file or
// FIFO another user put there is not written, so that root's saves and settings do not go to
// that user. The rules are the kernel's for such folders, whatever the system's settings for
// them. The tests need root to give links, files and folders to other users.
#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/FileErrors.h"
#include "platform/core/IniFile.h"
#include "platform/core/LinkWalk.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Savers.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <functional>
#include <ostream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace shared_folder_links_test {

constexpr char kNotRoot[] = "the links and folders of other users need root to make";

struct FileIdentity {
    ino_t inode = 0;
    std::string bytes;
    bool operator==(const FileIdentity&) const = default;
};
std::ostream& operator<<(std::ostream& Out, const FileIdentity& File) {
    return Out << "inode " << File.inode << " holding \"" << File.bytes << '"';
}
FileIdentity IdentityOf(const String& Path) {
    struct stat status {};
    ::stat(Native(Path).constData(), &status);
    return {status.st_ino, TempFolder::Bytes(Path)};
}

class SharedFolderLinks : public ::testing::Test {
protected:
    void SetUp() override {
        if (!RunningAsRoot()) {
            GTEST_SKIP() << kNotRoot;
        }
        // The test's own folder is root's alone; the ordinary user must reach the folders in it.
        ASSERT_EQ(::chmod(Native(dir_.Path("")).constData(), 0755), 0);
        // A file only root may write, in a folder of its own, as a system file is.
        ASSERT_TRUE(QDir().mkdir(dir_.Path("system")));
        TempFolder::Put(systemFile_, "system\n");
        ASSERT_EQ(::chmod(Native(systemFile_).constData(), 0644), 0);
    }

    // A folder of Owner with Mode, made anew.
    String Folder(const char* Name, uid_t Owner, mode_t Mode) {
        const String folder = dir_.Path(Name);
        QDir(folder).removeRecursively();
        EXPECT_EQ(::mkdir(Native(folder).constData(), 0700), 0);
        EXPECT_EQ(::chown(Native(folder).constData(), Owner, Owner), 0);
        EXPECT_EQ(::chmod(Native(folder).constData(), Mode), 0);
        return folder;
    }
    // A link of Owner in Folder, to Target.
    static String Link(const String& Folder, uid_t Owner, const String& Target) {
        const String link = Folder + QStringLiteral("/settings.ini");
        EXPECT_EQ(::symlink(Native(Target).constData(), Native(link).constData()), 0);
        EXPECT_EQ(::lchown(Native(link).constData(), Owner, Owner), 0);
        return link;
    }

    TempFolder dir_;
    const String systemFile_ = dir_.Path("system/passwd");
};

// Whose link it is, as the follower sees it.
enum class LinkOwner { Follower, AnotherUser, FolderOwner };
const char* const kOwnerNames[] = {"the follower", "another user", "the folder's owner"};
enum WalkOutcome { kFollowed = 10, kRefused, kOther };

struct RuleCase {
    LinkOwner owner;
    mode_t folderMode;
    bool followed;
};

const RuleCase kRule[] = {
    {LinkOwner::Follower, 01777, true},    {LinkOwner::AnotherUser, 01777, false},
    {LinkOwner::FolderOwner, 01777, true}, {LinkOwner::Follower, 01775, true},
    {LinkOwner::AnotherUser, 01775, true}, {LinkOwner::FolderOwner, 01775, true},
    {LinkOwner::Follower, 0777, true},     {LinkOwner::AnotherUser, 0777, true},
    {LinkOwner::FolderOwner, 0777, true},  {LinkOwner::Follower, 0755, true},
    {LinkOwner::AnotherUser, 0755, true},  {LinkOwner::FolderOwner, 0755, true},
};

// Who follows a link or saves: root in a folder of an ordinary user, and an ordinary user (in a
// forked child) in a folder of root's, as /tmp is.
struct Actor {
    const char* name;
    uid_t user;
    uid_t folderOwner;
    bool forked;
};
constexpr Actor kActors[] = {{"root", 0, kOrdinaryUser, false},
                             {"an ordinary user", kOrdinaryUser, 0, true}};

// The rule's table, for root following links in a folder of an ordinary user, and for an
// ordinary user following links in a folder of root's (as /tmp is).
TEST_F(SharedFolderLinks, ALinkIsFollowedByItsOwnerOrTheFoldersOrOutsideSharedFolders) {
    for (const Actor& who : kActors) {
        for (const RuleCase& row : kRule) {
            SCOPED_TRACE(testing::Message()
                         << who.name << ", link of " << kOwnerNames[int(row.owner)]
                         << ", folder mode 0" << std::oct << row.folderMode);
            const uid_t owner = row.owner == LinkOwner::Follower      ? who.user
                                : row.owner == LinkOwner::FolderOwner ? who.folderOwner
                                                                      : kOtherMember;
            const String folder = Folder("shared", who.folderOwner, row.folderMode);
            const String link = Link(folder, owner, systemFile_);
            const auto walk = [&] {
                const FollowedPath followed = FollowLinks(Native(link).toStdString());
                if (followed.error == 0 && followed.path == Native(systemFile_).toStdString()) {
                    return int(kFollowed);
                }
                const bool refused =
                    followed.error == kForeignLink && followed.path == Native(link).toStdString();
                return refused ? int(kRefused) : int(kOther);
            };
            const int outcome = who.forked ? RunAsOrdinaryUser(walk) : walk();
            EXPECT_EQ(outcome, row.followed ? kFollowed : kRefused);
        }
    }
}

// Each save, an INI write and its sync, through root's own link and through another user's in a
// sticky, world-writable folder: the own link leads the save to the file, the other's is refused
// with its reason, and the file it leads to keeps its content, its inode and no lock file beside.
TEST_F(SharedFolderLinks, AnotherUsersLinkInASharedFolderLeadsNoWriteToItsTarget) {
    struct EntryPoint {
        const char* name;
        std::function<void(const String& Path)> write;
        std::function<std::string(const String& Path)> refusal;
    };
    std::vector<EntryPoint> entries;
    for (const Saver& saver : kSavers) {
        entries.push_back({saver.name, [&saver](const String& Path) { saver.save(Path, "new\n"); },
                           [](const String& Path) {
                               return "Cannot create file \"" + Path.toStdString() +
                                      "\". Is a link of another user in a shared folder";
                           }});
    }
    entries.push_back({"an INI write and sync",
                       [](const String& Path) {
                           TIniFile ini(Path);
                           ini.WriteString("S", "K", "V");
                           ini.UpdateFile();
                       },
                       [](const String& Path) {
                           return "Unable to write to " + Path.toStdString() +
                                  ". Is a link of another user in a shared folder";
                       }});
    const String lockBeside = systemFile_ + QStringLiteral(".lock");
    for (const EntryPoint& entry : entries) {
        SCOPED_TRACE(entry.name);
        {
            const String folder = Folder("tmp", 0, 01777);
            const String link = Link(folder, kOtherMember, systemFile_);
            const FileIdentity before = IdentityOf(systemFile_);
            try {
                entry.write(link);
                ADD_FAILURE() << "written through another user's link";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message().toStdString(), entry.refusal(link));
            }
            EXPECT_EQ(IdentityOf(systemFile_), before);
            EXPECT_FALSE(QFile::exists(lockBeside));
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                             QDir::NoDotAndDotDot),
                      QStringList{QStringLiteral("settings.ini")})
                << "nothing made beside the link";
        }
        {
            const String folder = Folder("tmp", 0, 01777);
            const String link = Link(folder, 0, systemFile_);
            const FileIdentity before = IdentityOf(systemFile_);
            entry.write(link);
            EXPECT_NE(IdentityOf(systemFile_), before) << "root's own link is followed";
        }
        TempFolder::Put(systemFile_, "system\n");
        QFile::remove(lockBeside);
    }
}

// The lock file beside an INI file is reached by the kernel's open: another user's link put there
// in a shared folder is refused all the same, and the file it names is neither written nor locked.
TEST_F(SharedFolderLinks, AnotherUsersLinkAsTheLockFileIsRefused) {
    const String folder = Folder("tmp", 0, 01777);
    const String ini = folder + QStringLiteral("/x.ini");
    TempFolder::Put(ini, "[S]\r\nK=old\r\n");
    const String lock = ini + QStringLiteral(".lock");
    ASSERT_EQ(::symlink(Native(systemFile_).constData(), Native(lock).constData()), 0);
    ASSERT_EQ(::lchown(Native(lock).constData(), kOtherMember, kOtherMember), 0);
    const FileIdentity before = IdentityOf(systemFile_);
    try {
        TIniFile writer(ini);
        writer.WriteString("S", "K", "new");
        writer.UpdateFile();
        ADD_FAILURE() << "locked through another user's link";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().toStdString().find("Is a link of another user in a shared folder"),
                  std::string::npos)
            << e.Message().toStdString();
    }
    EXPECT_EQ(IdentityOf(systemFile_), before);
    EXPECT_EQ(TempFolder::Bytes(ini), "[S]\r\nK=old\r\n");
}

// Whose file it is, as its saver sees it, and what the saver finds.
enum class FileKind { Regular, Fifo };

// The regular-file rule's table: a file or FIFO in a sticky, world-writable folder is refused
// when it is neither the saver's nor the folder owner's; anywhere else the file is the save's
// to write (and a FIFO refused as no regular file), for root and for an ordinary user alike.
TEST_F(SharedFolderLinks, AnotherUsersFileInASharedFolderIsRefused) {
    for (const Actor& who : kActors) {
        for (const LinkOwner owner :
             {LinkOwner::Follower, LinkOwner::FolderOwner, LinkOwner::AnotherUser}) {
            for (const mode_t mode : {01777, 01755, 0777, 0755}) {
                for (const FileKind kind : {FileKind::Regular, FileKind::Fifo}) {
                    SCOPED_TRACE(testing::Message()
                                 << who.name << ", " << (kind == FileKind::Fifo ? "FIFO" : "file")
                                 << " of " << kOwnerNames[int(owner)] << ", folder mode 0"
                                 << std::oct << mode);
                    const uid_t ownerId = owner == LinkOwner::Follower      ? who.user
                                          : owner == LinkOwner::FolderOwner ? who.folderOwner
                                                                            : kOtherMember;
                    const String folder = Folder("shared", who.folderOwner, mode);
                    const String file = folder + QStringLiteral("/planted.qxd");
                    if (kind == FileKind::Fifo) {
                        ASSERT_EQ(::mkfifo(Native(file).constData(), 0666), 0);
                    } else {
                        TempFolder::Put(file, "planted");
                    }
                    ASSERT_EQ(::chown(Native(file).constData(), ownerId, ownerId), 0);
                    ASSERT_EQ(::chmod(Native(file).constData(), 0666), 0);
                    const bool foreign = mode == 01777 && owner == LinkOwner::AnotherUser;
                    const int expected = foreign                  ? kForeignFile
                                         : kind == FileKind::Fifo ? kNotRegularFile
                                                                  : 0;
                    const auto check = [&] { return SaveTargetError(file) == expected ? 0 : 1; };
                    EXPECT_EQ(who.forked ? RunAsOrdinaryUser(check) : check(), 0);
                }
            }
        }
    }
}

// Root's saves and INI writes over a file another user planted in a shared folder are refused
// with the reason: the file keeps its content and inode, and no lock file or other file is made.
TEST_F(SharedFolderLinks, RootWritesNothingToAFileAnotherUserPlantedInASharedFolder) {
    std::vector<Saver> entries = EverySaveAndIniSync();
    for (const Saver& entry : entries) {
        SCOPED_TRACE(entry.name);
        const String folder = Folder("tmp", 0, 01777);
        const String planted = folder + QStringLiteral("/planted.ini");
        TempFolder::Put(planted, "[secret]\npassword=planted\n");
        ASSERT_EQ(::chown(Native(planted).constData(), kOtherMember, kOtherMember), 0);
        ASSERT_EQ(::chmod(Native(planted).constData(), 0644), 0);
        const FileIdentity before = IdentityOf(planted);
        try {
            entry.save(planted, "password=root's");
            ADD_FAILURE() << "written to another user's file";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().endsWith(". Is a file of another user in a shared folder"))
                << e.Message().toStdString();
        }
        EXPECT_EQ(IdentityOf(planted), before);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                         QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("planted.ini")})
            << "no lock file, no other file";
    }
}

}  // namespace shared_folder_links_test
