// The copies of the old content that saves written in place leave beside a shared file: a save
// that ends whole removes those its user's earlier saves left, and nothing else beside the file,
// whatever its name: a user's own backups, a file named like a copy that no save made, a copy of
// another file, another user's copy. A save whose close fails keeps its copy. The file is the
// owner's, 0660, and the saver a member of its group, who writes it in place.
#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/IniFile.h"
#include "platform/core/RegularFile.h"
#include "platform/core/SysError.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace left_copies_test {

using FileSystemCalls::Call;
using FileSystemCalls::Phase;
using FileSystemCalls::ScopedHook;
using FileSystemCalls::Site;

// The user.* attributes of a file, name and value, as a copy with them kept (cp -a) takes them.
using Attributes = std::vector<std::pair<std::string, std::string>>;
Attributes UserAttributesOf(const String& Path) {
    char names[4096];
    const ssize_t length = ::listxattr(Native(Path).constData(), names, sizeof names);
    Attributes attributes;
    for (ssize_t at = 0; at < length; at += ssize_t(std::strlen(names + at)) + 1) {
        const std::string name = names + at;
        char value[256];
        const ssize_t size =
            ::getxattr(Native(Path).constData(), name.c_str(), value, sizeof value);
        if (name.starts_with("user.") && size >= 0) {
            attributes.emplace_back(name, std::string(value, std::size_t(size)));
        }
    }
    return attributes;
}

// The mark a save gives its copy of the file at Path (made here where missing): its device and
// inode, as the copies of another file carry them.
Attributes MarkedAsCopyOf(const String& Path) {
    if (!QFile::exists(Path)) {
        TempFolder::Put(Path, "");
    }
    struct stat file {};
    EXPECT_EQ(::stat(Native(Path).constData(), &file), 0);
    return {{"user.qv61.copy-of", std::to_string(file.st_dev) + ':' + std::to_string(file.st_ino)}};
}

class LeftCopies : public ::testing::Test {
protected:
    void SetUp() override {
        if (!RunningAsRoot()) {
            GTEST_SKIP() << "the cases need a file of another user that a group shares";
        }
        ASSERT_EQ(::chmod(Native(dir_.Path("")).constData(), 0777), 0);
    }
    // The owner's file, 0660, which the saver may write as a member of its group.
    void PutFile() const {
        QFile::remove(path_);
        TempFolder::Put(path_, old_);
        ASSERT_TRUE(GiveTo(path_, kOtherMember, kSharedGroup));
        ASSERT_EQ(::chmod(Native(path_).constData(), 0660), 0);
    }
    // A file beside, of Owner, holding the old content, with Attributes set.
    void PutBeside(const char* Name, uid_t Owner, const Attributes& Set = {}) const {
        const String path = dir_.Path(Name);
        TempFolder::Put(path, old_);
        ASSERT_TRUE(GiveTo(path, Owner, kSharedGroup));
        ASSERT_EQ(::chmod(Native(path).constData(), 0640), 0);
        for (const auto& [name, value] : Set) {
            ASSERT_EQ(
                ::setxattr(Native(path).constData(), name.c_str(), value.data(), value.size(), 0),
                0);
        }
    }
    QStringList Beside() const {
        QStringList names = QDir(dir_.Path("")).entryList(QDir::Files | QDir::Hidden);
        names.removeOne("a.ini");
        names.removeOne("a.ini.lock");
        names.sort();
        return names;
    }
    static std::string Listed(const QStringList& Names) { return Names.join(' ').toStdString(); }
    // Runs Work as the saver, a member of the file's group.
    static int AsSaver(const std::function<int()>& Work) {
        return RunAsOrdinaryUser(Work, {kSharedGroup});
    }
    // A save killed while it writes the file in place, which leaves its copy beside; the copy's
    // name.
    String KilledSaveCopy() const {
        const QStringList before = Beside();
        const int status = AsSaver([&] {
            const ScopedHook hook([](const Site& site) {
                if (site.call == Call::Truncate && site.phase == Phase::Before) {
                    ::kill(::getpid(), SIGKILL);
                }
                return 0;
            });
            WriteFileAtomically(path_, "[S]\r\nk=killed\r\n");
            return 0;
        });
        EXPECT_EQ(status, 128 + SIGKILL);
        QStringList made = Beside();
        for (const String& name : before) {
            made.removeOne(name);
        }
        EXPECT_EQ(made.size(), 1);
        return made.value(0);
    }

    TempFolder dir_;
    const String path_ = dir_.Path("a.ini");
    const std::string old_ = "[S]\r\nk=" + std::string(1000, 'o') + "\r\n";
};

// Beside the file lie a copy that a killed save of the saver left, and files that no save of the
// saver made of this file: the next whole save and the next INI sync remove the copy alone.
TEST_F(LeftCopies, AWholeInPlaceWriteRemovesItsUsersLeftCopyAndNothingElse) {
    const struct {
        const char* what;
        std::function<void(const String& Path)> write;
    } writers[] = {
        {"an in-place save",
         [](const String& Path) { WriteFileAtomically(Path, "[S]\r\nk=new\r\n"); }},
        {"an INI sync",
         [](const String& Path) {
             TIniFile ini(Path);
             ini.WriteString("S", "k", "new");
             ini.UpdateFile();
         }},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.what);
        for (const String& name : Beside()) {
            QFile::remove(dir_.Path(name.toUtf8().constData()));
        }
        PutFile();
        const String copy = KilledSaveCopy();
        ASSERT_FALSE(copy.isEmpty());
        const Attributes mark = UserAttributesOf(dir_.Path(copy.toUtf8().constData()));
        EXPECT_FALSE(mark.empty()) << "the copy is marked as a copy of the file";
        // The file's owner's own backups, and a file of the copies' pattern no save made.
        PutBeside("a.ini.backup.old", kOtherMember);
        PutBeside("a.ini.before.old", kOtherMember);
        PutBeside("a.ini.abcdef.old", kOtherMember);
        PutBeside("a.ini.abcdef.qv61-old", kOtherMember);
        // The saver's own files named like a copy, unmarked; and marked (copied from the copy
        // with its attributes) under a name that is no copy's of this file: a longer word, another
        // file's name of the same length.
        PutBeside("a.ini.Zz9999.qv61-old", kOrdinaryUser);
        PutBeside("a.ini.january.qv61-old", kOrdinaryUser, mark);
        PutBeside("b.ini.abcdef.qv61-old", kOrdinaryUser, mark);
        // Another member's copy of the file, marked, which the saver may read.
        PutBeside("a.ini.Qq1111.qv61-old", kOtherMember, mark);
        // The saver's own files named as copies of the file, marked as copies of another file:
        // one of another inode, one whose mark goes on past this file's.
        PutBeside("a.ini.Yy8888.qv61-old", kOrdinaryUser, MarkedAsCopyOf(dir_.Path("b.ini")));
        PutBeside("a.ini.Xx7777.qv61-old", kOrdinaryUser,
                  {{mark.at(0).first, mark.at(0).second + "7"}});
        QStringList kept = Beside();
        kept.removeOne(copy);
        EXPECT_EQ(AsSaver([&] {
                      writer.write(path_);
                      return 0;
                  }),
                  0);
        EXPECT_NE(TempFolder::Bytes(path_).find("k=new\r\n"), std::string::npos);
        EXPECT_EQ(Listed(Beside()), Listed(kept));
    }
}

// The save's close fails after the new content is written: the save is refused with the reason,
// and its copy of the old content stays beside the file, as the copy an earlier killed save left.
TEST_F(LeftCopies, ASaveWhoseCloseFailsKeepsItsCopy) {
    PutFile();
    const String earlier = KilledSaveCopy();
    const std::string leftByTheKill = TempFolder::Bytes(path_);
    EXPECT_EQ(
        AsSaver([&] {
            const ScopedHook hook([written = false](const Site& site) mutable {
                if (site.phase != Phase::Before) {
                    return 0;
                }
                written = written || site.call == Call::Truncate;
                return written && site.call == Call::Close ? EIO : 0;
            });
            const String message =
                MessageOf<EFCreateError>([&] { WriteFileAtomically(path_, "[S]\r\nk=new\r\n"); });
            return message ==
                           String("Cannot create file \"%1\". %2").arg(path_, SysErrorMessage(EIO))
                       ? 0
                       : 1;
        }),
        0);
    QStringList copies = Beside();
    ASSERT_EQ(copies.size(), 2);
    ASSERT_TRUE(copies.removeOne(earlier));
    EXPECT_EQ(TempFolder::Bytes(dir_.Path(copies[0].toUtf8().constData())), leftByTheKill);
}

}  // namespace left_copies_test
