// A save that cannot complete keeps the old file byte for byte with nothing left beside it;
// a save that completes keeps the old file's mode and the link that points to it. A read-only
// file is refused.
#include "device/ConfigFile.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/SysError.h"
#include "platform/ui/Edit.h"
#include "tests/device/DeviceFormFixture.h"
#include "tests/kit/FakeClock.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Raised.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class ConfigFileSaveTest : public DeviceFormFixture {
protected:
    String PathOf(const char* Name) const { return dir_.filePath(QString::fromUtf8(Name)); }
    QStringList Files() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }
    static mode_t ModeOf(const String& Path) {
        struct stat status {};
        EXPECT_EQ(::lstat(Path.toLocal8Bit().constData(), &status), 0) << Path.toStdString();
        return status.st_mode & 07777;
    }

    const AnsiString old_ = "old content\r\n";
    QTemporaryDir dir_;
    // Saves write the time into their header: a still clock makes two saves comparable.
    const FakeClock clock_{EncodeDate(2015, 7, 3) + EncodeTime(14, 5, 9, 0)};
};

TEST_F(ConfigFileSaveTest, AnOctetWithoutAByteKeepsTheOldFile) {
    const String path = PathOf("kept.qxd");
    WriteFileAtomically(path, old_);
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"300", "'300' is not a valid address octet"},
        {"-1", "'-1' is not a valid address octet"},
        {"", "'' is not a valid integer value"},
    };
    // The field is named before the conversion's message.
    const std::string place = "System Setup / GPRS Setup - GPRS SVR IP address: ";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Named<TEdit>("GPRS_ServerIP_Edit1")->SetText(QString::fromLatin1(c.text));
        try {
            SaveConfigFile(Form(), path);
            ADD_FAILURE() << "saved";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message().toStdString(), place + c.message);
        }
        EXPECT_EQ(ReadWholeFile(path), old_);
        EXPECT_EQ(Files(), QStringList{QStringLiteral("kept.qxd")});
    }
}

TEST_F(ConfigFileSaveTest, AFailedWriteKeepsTheOldFile) {
    // A target under a regular file cannot be created.
    const String regular = PathOf("regular");
    WriteFileAtomically(regular, old_);
    EXPECT_THROW(SaveConfigFile(Form(), regular + QStringLiteral("/under.qxd")), EFCreateError);
    EXPECT_EQ(ReadWholeFile(regular), old_);

    // A folder without write permission (root writes anyway, so the case needs another user).
    if (::geteuid() != 0) {
        const String kept = PathOf("kept.qxd");
        WriteFileAtomically(kept, old_);
        ASSERT_EQ(::chmod(dir_.path().toLocal8Bit().constData(), 0555), 0);
        EXPECT_THROW(SaveConfigFile(Form(), kept), EFCreateError);
        ::chmod(dir_.path().toLocal8Bit().constData(), 0755);
        EXPECT_EQ(ReadWholeFile(kept), old_);
    }
    EXPECT_EQ(Files().size(), ::geteuid() != 0 ? 2 : 1) << Files().join(u' ').toStdString();
}

// Refused with the save's error, as its owner meets it (root writes the file anyway) and where
// the file system refuses it, and kept as it was.
TEST_F(ConfigFileSaveTest, AReadOnlyFileIsRefusedAndKept) {
    const String kept = PathOf("kept.qxd");
    WriteFileAtomically(kept, old_);
    ASSERT_TRUE(GiveTo(dir_.path()));
    ASSERT_TRUE(GiveTo(kept));
    ASSERT_EQ(::chmod(kept.toLocal8Bit().constData(), 0444), 0);
    const auto expected = [&](int error) {
        return String("Cannot create file \"%1\". %2")
            .arg(kept, SysErrorMessage(error))
            .toStdString();
    };
    enum Outcome { kRefused = 10, kSaved, kOtherError };
    EXPECT_EQ(RunAsOrdinaryUser([&] {
                  try {
                      SaveConfigFile(Form(), kept);
                      return int(kSaved);
                  } catch (const EFCreateError& e) {
                      return e.Message().toStdString() == expected(EACCES) ? int(kRefused)
                                                                           : int(kOtherError);
                  }
              }),
              kRefused);
    {
        const FileSystemCalls::ScopedHook readOnlyFileSystem([](const FileSystemCalls::Site& site) {
            return site.call == FileSystemCalls::Call::Access ? EROFS : 0;
        });
        EXPECT_EQ(MessageOf<EFCreateError>([&] { SaveConfigFile(Form(), kept); }).toStdString(),
                  expected(EROFS));
    }
    EXPECT_TRUE(ReadWholeFile(kept) == old_) << "the old file, byte for byte";
    EXPECT_EQ(ModeOf(kept), mode_t(0444));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("kept.qxd")});
}

TEST_F(ConfigFileSaveTest, ASavedFileKeepsItsModeAndItsLink) {
    const String kept = PathOf("kept.qxd");
    WriteFileAtomically(kept, old_);
    ASSERT_EQ(::chmod(kept.toLocal8Bit().constData(), 0640), 0);
    SaveConfigFile(Form(), kept);
    EXPECT_NE(ReadWholeFile(kept), old_);
    EXPECT_EQ(ModeOf(kept), mode_t(0640));

    // A new file follows the umask.
    const mode_t mask = ::umask(027);
    SaveConfigFile(Form(), PathOf("new.qxd"));
    ::umask(mask);
    EXPECT_EQ(ModeOf(PathOf("new.qxd")), mode_t(0640));

    // Saving through a link replaces the file it points to; the link stays.
    const String target = PathOf("target.qxd");
    WriteFileAtomically(target, old_);
    ASSERT_EQ(::symlink("target.qxd", PathOf("link.qxd").toLocal8Bit().constData()), 0);
    SaveConfigFile(Form(), PathOf("link.qxd"));
    EXPECT_TRUE(QFileInfo(PathOf("link.qxd")).isSymLink());
    EXPECT_EQ(ReadWholeFile(target), ReadWholeFile(kept));
    EXPECT_EQ(Files().size(), 4) << Files().join(u' ').toStdString();
}

}  // namespace
