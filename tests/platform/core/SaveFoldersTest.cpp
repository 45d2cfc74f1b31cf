// What a save's folder decides: a new file root saves in a user's folder is that user's, and an
// append-only or immutable folder or file refuses every save at once, leaving nothing behind.
#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/IniFile.h"
#include "platform/core/SysError.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/Savers.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <string>
#include <vector>

namespace save_folders_test {

struct Owners {
    uid_t user;
    gid_t group;
    bool operator==(const Owners&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Owners& o) {
    return out << o.user << ':' << o.group;
}
Owners OwnersOf(const String& Path) {
    struct stat status {};
    EXPECT_EQ(::stat(Native(Path).constData(), &status), 0);
    return {status.st_uid, status.st_gid};
}

// A run as root (under sudo -E) that saves a new file in a user's folder leaves it the user's,
// with the folder's group; a file that was there keeps its own owner, and so does a new file in
// root's own folder.
TEST(SaveFolders, ANewFileRootSavesInAUsersFolderGetsTheFoldersOwnerAndGroup) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "only a run as root makes files a user does not own";
    }
    const struct {
        const char* what;
        Owners folder;
        bool fileThere;  // root's own, before the save
        Owners saved;
    } cases[] = {
        {"a new file in a user's folder",
         {kOrdinaryUser, kSharedGroup},
         false,
         {kOrdinaryUser, kSharedGroup}},
        {"a new file in root's folder", {0, 0}, false, {0, 0}},
        {"root's file in a user's folder", {kOrdinaryUser, kSharedGroup}, true, {0, 0}},
    };
    for (const auto& c : cases) {
        for (const Saver& saver : EverySaveAndIniSync()) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << saver.name);
            const TempFolder dir;
            const String path = dir.Path("new.qxd");
            if (c.fileThere) {
                TempFolder::Put(path, "old");
            }
            ASSERT_TRUE(GiveTo(dir.Path(""), c.folder.user, c.folder.group));
            saver.save(path, "new");
            EXPECT_EQ(OwnersOf(path), c.saved);
        }
    }
}

// Sets or clears a file's or folder's inode flags (those chattr sets) while it lives; Error() is
// why the file system refused.
class InodeFlags {
public:
    InodeFlags(const String& Path, int Flags) : path_(Native(Path)), flags_(Flags) {
        error_ = Change(true);
    }
    ~InodeFlags() {
        if (error_ == 0) {
            Change(false);
        }
    }
    InodeFlags(const InodeFlags&) = delete;
    InodeFlags& operator=(const InodeFlags&) = delete;

    int Error() const { return error_; }

private:
    int Change(bool set) const {
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) {
            return errno;
        }
        int flags = 0;
        int error = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? 0 : errno;
        flags = set ? flags | flags_ : flags & ~flags_;
        if (error == 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) {
            error = errno;
        }
        ::close(fd);
        return error;
    }

    QByteArray path_;
    int flags_;
    int error_ = 0;
};

// No save can replace a file in an append-only folder (nor remove its own temporary file there),
// nor replace or rewrite an append-only or immutable file: each is refused at once with the
// system's reason, and the folder and the file stay as they were.
TEST(SaveFolders, AnAppendOnlyOrImmutableFolderOrFileRefusesEverySaveAndKeepsAll) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "only root may make a folder or file append-only";
    }
    const struct {
        const char* what;
        bool folder;
        int flags;
    } cases[] = {
        {"an append-only folder", true, FS_APPEND_FL},
        {"an append-only file", false, FS_APPEND_FL},
        {"an immutable file", false, FS_IMMUTABLE_FL},
    };
    for (const auto& c : cases) {
        for (const Saver& saver : EverySaveAndIniSync()) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << saver.name);
            const TempFolder dir;
            const String path = dir.Path("kept.ini");
            const std::string old = "[S]\r\nk=old\r\n";
            TempFolder::Put(path, old);
            const QStringList listing =
                QDir(dir.Path("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
            const InodeFlags fixed(c.folder ? dir.Path("") : path, c.flags);
            if (fixed.Error() != 0) {
                GTEST_SKIP() << "the test folder's file system takes no such flag: "
                             << SysErrorMessage(fixed.Error()).toStdString();
            }
            const std::optional<Exception> refused =
                Raised<Exception>([&] { saver.save(path, "new"); });
            ASSERT_TRUE(refused.has_value());
            const String message = refused->Message();
            EXPECT_TRUE(message.endsWith(SysErrorMessage(EPERM)) ||
                        message == "Unable to write to " + path)
                << message.toStdString();
            EXPECT_EQ(TempFolder::Bytes(path), old);
            EXPECT_EQ(QDir(dir.Path("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System),
                      listing);
        }
    }
}

}  // namespace save_folders_test
