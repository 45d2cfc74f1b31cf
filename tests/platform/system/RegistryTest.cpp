#include "platform/system/Registry.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/FileLock.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/RegularFile.h"
#include "platform/core/StringList.h"
#include "platform/core/SysError.h"

#include "tests/kit/FakeClock.h"
#include "tests/platform/core/FullDisk.h"
#include "tests/platform/core/LockFileKinds.h"
#include "tests/platform/core/LockHolder.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using FileSystemCalls::Call;
using FileSystemCalls::Phase;
using FileSystemCalls::ScopedHook;
using FileSystemCalls::Site;

using Calls = std::function<bool(const Site&)>;

// Every call of one kind.
Calls Each(Call call) {
    return [call](const Site& site) { return site.call == call; };
}

// The opens of the store for reading, and no other call.
Calls StoreReads() {
    return [store = QFile::encodeName(RegistryFileName())](const Site& site) {
        return site.call == Call::Open && site.path != nullptr && site.path == store &&
               (site.flags & O_ACCMODE) == O_RDONLY;
    };
}

// Fails each of the calls from the Nth on with an errno.
ScopedHook FailFrom(const Calls& failing, int nth, int error) {
    return ScopedHook([=, seen = 0](const Site& site) mutable {
        return site.phase == Phase::Before && failing(site) && ++seen >= nth ? error : 0;
    });
}

String StoreFolder() {
    return QFileInfo(RegistryFileName()).path();
}

// Points the per-user configuration folder at a temporary one for the test's life.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(registry_.Valid()); }

private:
    TemporaryRegistry registry_;
};

TEST_F(RegistryTest, StartsEmptySoLookupsFindNothing) {
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_CURRENT_USER);
    EXPECT_FALSE(registry.OpenKeyReadOnly("Software\\Microsoft\\Office\\12.0\\Common"));
    EXPECT_FALSE(registry.KeyExists("\\Software"));
    EXPECT_FALSE(registry.ValueExists("Theme"));
    EXPECT_EQ(registry.ReadString("Theme"), "");
}

TEST_F(RegistryTest, ValuesRoundTripWithTheirTypes) {
    {
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey("\\Software\\Quorvan\\Port", true));
        registry.WriteString("COMNAME", "  COM1 ]= ");
        registry.WriteInteger("BAUDRATE", 7);
        registry.WriteBool("FLAG", true);
    }
    TRegistry registry(KEY_READ);
    ASSERT_TRUE(registry.OpenKeyReadOnly("software\\quorvan\\port"));
    EXPECT_EQ(registry.ReadString("comname"), "  COM1 ]= ");
    EXPECT_EQ(registry.ReadInteger("BAUDRATE"), 7);
    EXPECT_TRUE(registry.ReadBool("FLAG"));
    TStringList names;
    registry.GetValueNames(names);
    EXPECT_EQ(names.Count(), 3);
}

// A value or key written on a full disk is refused, and the registry file keeps what it held.
TEST_F(RegistryTest, AFullDiskKeepsTheStoredValues) {
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey("Software\\Kept", true));
    registry.WriteString("Port", "COM3");
    const AnsiString before = ReadWholeFile(RegistryFileName());
    {
        const FullDisk disk(8);
        const String refused = String("Cannot create file \"%1\". %2")
                                   .arg(RegistryFileName(), SysErrorMessage(ENOSPC));
        EXPECT_EQ(MessageOf<ERegistryException>([&] { registry.WriteString("Port", "COM4"); }),
                  "Failed to set data for 'Port': " + refused);
        EXPECT_EQ(MessageOf<EFCreateError>([&] { registry.OpenKey("\\Software\\New", true); }),
                  refused);
    }
    EXPECT_EQ(ReadWholeFile(RegistryFileName()), before);
    EXPECT_EQ(QDir(QFileInfo(RegistryFileName()).path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("registry.ini"), QStringLiteral("registry.ini.lock")}))
        << "the file and the lock file its writers take turns on, and no temporary file";
    EXPECT_EQ(registry.ReadString("Port"), "COM3");
}

// A store larger than any a user keeps (one that never ends, linked to /dev/zero, is refused
// before it is read) is not read: lookups find nothing, and a change raises a stream error, which
// the registry's callers catch, naming the bound. The store stays as it was.
TEST_F(RegistryTest, AStoreOverTheSettingsBoundIsRefusedWithAStreamError) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Kept", true));
    registry.WriteString("Port", "COM3");
    const off_t size = off_t(kSettingsFileLimit) + 1;
    ASSERT_EQ(::truncate(QFile::encodeName(RegistryFileName()).constData(), size), 0);
    EXPECT_EQ(registry.ReadString("Port"), "");
    const String refused =
        String("Cannot open file \"%1\". Larger than the 16 MiB a settings file may hold")
            .arg(RegistryFileName());
    EXPECT_EQ(MessageOf<EFOpenError>([&] { registry.OpenKey("\\Software\\New", true); }), refused);
    EXPECT_EQ(MessageOf<ERegistryException>([&] { registry.WriteString("Port", "COM4"); }),
              "Failed to set data for 'Port': " + refused);
    EXPECT_EQ(QFileInfo(RegistryFileName()).size(), size);
}

// A change that cannot read the store, or take its lock, would replace values it never saw: it
// is refused with its caller's error, and the store keeps every value.
TEST_F(RegistryTest, AChangeThatCannotReadTheStoreOrLockItIsRefused) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Kept", true));
    constexpr int kValues = 30;
    for (int v = 0; v < kValues; ++v) {
        registry.WriteInteger(QStringLiteral("V%1").arg(v), v);
    }
    const AnsiString before = ReadWholeFile(RegistryFileName());
    const struct {
        const char* step;
        Calls calls;
        int nth;  // a write's first open is its lock file's, its second the store's
        int error;
    } failures[] = {
        {"the lock file's open", Each(Call::Open), 1, EACCES},
        {"the lock", Each(Call::Lock), 1, ENOLCK},
        {"the store's open and every open after it", Each(Call::Open), 2, EACCES},
        {"the store's open and every open after it", Each(Call::Open), 2, EIO},
        {"the store's open for reading alone", StoreReads(), 1, EACCES},
        {"the store's open for reading alone", StoreReads(), 1, EIO},
        {"the store's read", Each(Call::Read), 1, EIO},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(testing::Message() << failure.step << ", errno " << failure.error);
        {
            const ScopedHook hook = FailFrom(failure.calls, failure.nth, failure.error);
            const String message =
                MessageOf<ERegistryException>([&] { registry.WriteString("V0", "lost"); });
            EXPECT_TRUE(message.startsWith("Failed to set data for 'V0': ") &&
                        message.contains(RegistryFileName()))
                << message.toStdString();
        }
        {
            // Every read fails: the key seems missing, and making it is refused.
            const ScopedHook hook = FailFrom(failure.calls, 1, failure.error);
            EXPECT_TRUE(Raised<EStreamError>([&] { registry.OpenKey("\\Software\\New", true); }));
        }
        EXPECT_EQ(ReadWholeFile(RegistryFileName()), before);
    }
    EXPECT_EQ(registry.ReadInteger("V0"), 0);
}

// The same as users meet it: a lock file that cannot be made, and a store only root may read
// (left so by a run under sudo) that its user changes.
TEST_F(RegistryTest, AStoreItsUserCannotReadOrLockKeepsItsValues) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Kept", true));
    registry.WriteString("Port", "COM3");
    const AnsiString before = ReadWholeFile(RegistryFileName());
    const String lock = RegistryFileName() + QStringLiteral(".lock");

    ASSERT_TRUE(QFile::remove(lock));
    ASSERT_TRUE(QDir().mkdir(lock));  // no lock file can be opened there
    const String refused =
        String("Cannot create file \"%1\". %2").arg(lock, SysErrorMessage(EISDIR));
    EXPECT_EQ(MessageOf<ERegistryException>([&] { registry.WriteString("Port", "COM4"); }),
              "Failed to set data for 'Port': " + refused);
    EXPECT_EQ(MessageOf<EFCreateError>([&] { registry.OpenKey("\\Software\\New", true); }),
              refused);
    EXPECT_EQ(ReadWholeFile(RegistryFileName()), before);
    ASSERT_TRUE(QDir().rmdir(lock));

    if (!RunningAsRoot()) {
        return;  // the store cannot be made another user's
    }
    registry.OpenKey("\\Software\\New", true);  // makes the lock file again
    const AnsiString kept = ReadWholeFile(RegistryFileName());
    for (const String& own : {QFileInfo(StoreFolder()).path(), StoreFolder(), lock}) {
        ASSERT_TRUE(GiveTo(own));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(RegistryFileName()).constData(), 0600), 0);
    enum Outcome { kRefused = 10, kWritten };
    EXPECT_EQ(RunAsOrdinaryUser([] {
                  TRegistry user;
                  try {
                      user.OpenKey("\\Software\\Kept", true);
                      user.WriteString("Port", "COM4");
                      return int(kWritten);
                  } catch (const EStreamError&) {
                      return int(kRefused);
                  } catch (const ERegistryException&) {
                      return int(kRefused);
                  }
              }),
              kRefused);
    EXPECT_EQ(ReadWholeFile(RegistryFileName()), kept);
}

// A program run once as root changes the registry of the user whose configuration folder it
// uses: the lock file it makes beside the store is the user's, as the store stays, and the
// user's next change goes through.
TEST_F(RegistryTest, AChangeByRootLeavesItsUserTheLockFile) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "only root changes another user's store";
    }
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Kept", true));
    registry.WriteString("Port", "COM3");
    const String lock = RegistryFileName() + QStringLiteral(".lock");
    ASSERT_TRUE(QFile::remove(lock));
    for (const String& own : {QFileInfo(StoreFolder()).path(), StoreFolder(), RegistryFileName()}) {
        ASSERT_TRUE(GiveTo(own));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(RegistryFileName()).constData(), 0600), 0);

    registry.WriteString("Port", "COM4");
    struct stat made {};
    ASSERT_EQ(::stat(QFile::encodeName(lock).constData(), &made), 0);
    EXPECT_EQ(made.st_uid, kOrdinaryUser);
    EXPECT_EQ(made.st_gid, kOrdinaryGroup);
    EXPECT_EQ(RunAsOrdinaryUser([] {
                  TRegistry user;
                  user.OpenKey("\\Software\\Kept", true);
                  user.WriteString("Port", "COM5");
                  return 0;
              }),
              0);
    EXPECT_EQ(registry.ReadString("Port"), QStringLiteral("COM5"));
}

// Root's change of a store whose folder everyone may write (sticky), where another user put the
// store file, is refused with the reason: the planted file keeps its content, and no lock file
// is made beside it.
TEST_F(RegistryTest, RootChangesNoStoreAnotherUserPlantedInASharedFolder) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "the case needs a store file of another user";
    }
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Kept", true));
    registry.WriteString("Port", "planted");
    ASSERT_TRUE(QFile::remove(RegistryFileName() + QStringLiteral(".lock")));
    ASSERT_EQ(::chmod(QFile::encodeName(StoreFolder()).constData(), 01777), 0);
    ASSERT_EQ(
        ::chown(QFile::encodeName(RegistryFileName()).constData(), kOtherMember, kOtherMember), 0);
    const AnsiString before = ReadWholeFile(RegistryFileName());
    const String message =
        MessageOf<ERegistryException>([&] { registry.WriteString("Port", "x"); });
    EXPECT_TRUE(message.contains("Is a file of another user in a shared folder"))
        << message.toStdString();
    EXPECT_EQ(ReadWholeFile(RegistryFileName()), before);
    EXPECT_FALSE(QFile::exists(RegistryFileName() + QStringLiteral(".lock")));
}

// A value in another code page, as a hand-edited store may hold one, reads as Windows-1252 and
// keeps its bytes while other values change; a value written is UTF-8.
TEST_F(RegistryTest, ValuesNoWriteTouchedKeepTheirBytes) {
    ASSERT_TRUE(QDir().mkpath(StoreFolder()));
    const AnsiString store =
        "[HKEY_CURRENT_USER\\Software\\Towns]\r\n"
        "Old=\"sz:K\xf6ln\"\r\n"
        "New=\"sz:M\xc3\xbcnchen\"\r\n";
    WriteFileAtomically(RegistryFileName(), store);
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Towns", false));
    registry.WriteString("Other", QString::fromUtf8("Z\u00fcrich"));
    EXPECT_EQ(ReadWholeFile(RegistryFileName()), store + "Other=\"sz:Z\xc3\xbcrich\"\r\n");
    EXPECT_EQ(registry.ReadString("Old"), QString::fromUtf8("K\u00f6ln"));
    EXPECT_EQ(registry.ReadString("New"), QString::fromUtf8("M\u00fcnchen"));

    registry.WriteString("Old", QString::fromUtf8("K\u00f6ln am Rhein"));
    registry.DeleteValue("Other");
    EXPECT_EQ(ReadWholeFile(RegistryFileName()),
              "[HKEY_CURRENT_USER\\Software\\Towns]\r\n"
              "Old=\"sz:K\xc3\xb6ln am Rhein\"\r\n"
              "New=\"sz:M\xc3\xbcnchen\"\r\n");
}

// A line keeps its own bytes, whatever another line of the same text holds: a UTF-8 line and a
// legacy one that read alike each stay as they are, and a line written is UTF-8.
TEST_F(RegistryTest, EachLineKeepsItsOwnBytes) {
    ASSERT_TRUE(QDir().mkpath(StoreFolder()));
    const AnsiString store =
        "[HKEY_CURRENT_USER\\Software\\Utf8]\r\n"
        "Name=\"sz:Caf\xc3\xa9\"\r\n"
        "[HKEY_CURRENT_USER\\Software\\HandEdited]\r\n"
        "Name=\"sz:Caf\xe9\"\r\n";
    WriteFileAtomically(RegistryFileName(), store);
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Written", true));
    registry.WriteString("Name", QString::fromUtf8("Caf\u00e9"));
    EXPECT_EQ(ReadWholeFile(RegistryFileName()), store +
                                                     "[HKEY_CURRENT_USER\\Software\\Written]\r\n"
                                                     "Name=\"sz:Caf\xc3\xa9\"\r\n");
    for (const char* key : {"\\Software\\Utf8", "\\Software\\HandEdited"}) {
        ASSERT_TRUE(registry.OpenKey(key, false));
        EXPECT_EQ(registry.ReadString("Name"), QString::fromUtf8("Caf\u00e9")) << key;
    }
    ASSERT_TRUE(registry.DeleteKey("\\Software\\Utf8"));
    EXPECT_EQ(ReadWholeFile(RegistryFileName()),
              "[HKEY_CURRENT_USER\\Software\\HandEdited]\r\n"
              "Name=\"sz:Caf\xe9\"\r\n"
              "[HKEY_CURRENT_USER\\Software\\Written]\r\n"
              "Name=\"sz:Caf\xc3\xa9\"\r\n")
        << "the legacy line kept its bytes once the lines before it went";
}

TEST_F(RegistryTest, TypeAndAccessErrors) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Test", true));
    registry.WriteString("Text", "12");
    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { registry.ReadInteger("Text"); }, "Invalid data type for 'Text'"},
        {[&] { registry.ReadInteger("Missing"); }, "Failed to get data for 'Missing'"},
        {[&] { registry.WriteString("a=b", "x"); }, "Failed to set data for 'a=b'"},
        {[&] { registry.WriteString("Line", "one\ntwo"); }, "Failed to set data for 'Line'"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.message;
        } catch (const ERegistryException& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    TRegistry reader(KEY_READ);
    ASSERT_TRUE(reader.OpenKeyReadOnly("Software\\Test"));
    EXPECT_THROW(reader.WriteString("Text", "x"), ERegistryException);
    EXPECT_FALSE(reader.OpenKey("Software\\Other", true));
}

TEST_F(RegistryTest, KeysNestListAndDeleteWithTheirSubkeys) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Vendor\\A", true));
    ASSERT_TRUE(registry.OpenKey("\\Software\\Vendor\\B\\Deep", true));
    registry.WriteInteger("X", 1);
    ASSERT_TRUE(registry.OpenKey("\\Software\\Vendor", false));
    TStringList keys;
    registry.GetKeyNames(keys);
    EXPECT_EQ(keys.CommaText(), "A,B");
    EXPECT_TRUE(registry.KeyExists("B\\Deep"));
    EXPECT_TRUE(registry.DeleteKey("B"));
    EXPECT_FALSE(registry.KeyExists("\\Software\\Vendor\\B\\Deep"));
    EXPECT_TRUE(registry.KeyExists("\\Software\\Vendor\\A"));
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(registry.KeyExists("\\Software\\Vendor\\A"));
}

// Gives the configuration folder, the store's folder and every file in it to the ordinary user,
// so that a forked child that becomes that user owns the registry.
void GiveTheRegistryToTheOrdinaryUser() {
    const String folder = StoreFolder();
    ASSERT_TRUE(GiveTo(QFileInfo(folder).path()));
    ASSERT_TRUE(GiveTo(folder));
    for (const String& name : QDir(folder).entryList(QDir::Files | QDir::System)) {
        ASSERT_TRUE(GiveTo(folder + u'/' + name));
    }
}

// A lock file that is no regular file would hold every change for good (the open of a FIFO
// waits for a writer): the change is refused at once, naming the lock file and the reason, and
// the store keeps its values.
TEST_F(RegistryTest, ALockFileThatIsNoRegularFileIsRefusedAtOnceAndNamed) {
    const String lock = RegistryFileName() + QStringLiteral(".lock");
    for (const LockNodeKind& kind : LockNodeKinds()) {
        SCOPED_TRACE(kind.what);
        {
            TRegistry registry;
            ASSERT_TRUE(registry.OpenKey("\\Software\\Kept", true));
            registry.WriteString("Port", "COM3");
        }
        const AnsiString before = ReadWholeFile(RegistryFileName());
        ASSERT_TRUE(QFile::remove(lock));
        ASSERT_TRUE(kind.make(QFile::encodeName(lock)));
        GiveTheRegistryToTheOrdinaryUser();
        EXPECT_EQ(WithinSecondsAsOrdinaryUser([&] {
                      TRegistry user;
                      if (!user.OpenKey("\\Software\\Kept", false)) {
                          return int(kNodeOtherError);
                      }
                      const String message =
                          MessageOf<ERegistryException>([&] { user.WriteString("Port", "COM4"); });
                      return message.contains(lock) && message.contains(kind.reason)
                                 ? int(kNodeNamed)
                             : message == "<no exception>" ? int(kNodeWritten)
                                                           : int(kNodeOtherError);
                  }),
                  kNodeNamed);
        EXPECT_EQ(ReadWholeFile(RegistryFileName()), before);
        ASSERT_EQ(::rmdir(QFile::encodeName(lock).constData()) == 0 ||
                      ::unlink(QFile::encodeName(lock).constData()) == 0,
                  true);
    }
}

// Every refused change of a value, new or already there, names the file that refused it and the
// reason, so that the user knows what to mend.
TEST_F(RegistryTest, ARefusedChangeNamesTheFileAndTheReason) {
    const String store = RegistryFileName();
    const String lock = store + QStringLiteral(".lock");
    const auto modeOf = [](const String& Path, mode_t Mode) {
        return [Path, Mode] { return ::chmod(QFile::encodeName(Path).constData(), Mode) == 0; };
    };
    const struct {
        const char* what;
        std::function<bool()> breakIt;  // run by the user, once the key is open
        String file;
        String reason;
    } refusals[] = {
        {"a read-only store", modeOf(store, 0444), store, SysErrorMessage(EACCES)},
        {"a store its user cannot read", modeOf(store, 0200), store, SysErrorMessage(EACCES)},
        // (One the user could replace, in a folder the user may write, is replaced.)
        {"a lock file its user may neither open nor replace",
         [=] { return modeOf(lock, 0)() && modeOf(StoreFolder(), 0500)(); }, lock,
         SysErrorMessage(EACCES)},
        {"a store that is no regular file",
         [store] {
             const QByteArray path = QFile::encodeName(store);
             return ::unlink(path.constData()) == 0 && ::mkfifo(path.constData(), 0666) == 0;
         },
         store, QStringLiteral("Is not a regular file")},
    };
    for (const auto& refusal : refusals) {
        for (const char* value : {"Port", "New"}) {
            SCOPED_TRACE(testing::Message() << refusal.what << ", value " << value);
            QFile::remove(store);
            {
                TRegistry registry;
                ASSERT_TRUE(registry.OpenKey("\\Software\\Kept", true));
                registry.WriteString("Port", "COM3");
            }
            GiveTheRegistryToTheOrdinaryUser();
            struct stat folder {};
            ASSERT_EQ(::stat(QFile::encodeName(StoreFolder()).constData(), &folder), 0);
            EXPECT_EQ(RunAsOrdinaryUser([&] {
                          TRegistry user;
                          if (!user.OpenKey("\\Software\\Kept", false) || !refusal.breakIt()) {
                              return 2;
                          }
                          const String message =
                              MessageOf<ERegistryException>([&] { user.WriteString(value, "x"); });
                          const bool named =
                              message.startsWith(
                                  QStringLiteral("Failed to set data for '%1'").arg(value)) &&
                              message.contains(refusal.file) && message.contains(refusal.reason);
                          if (!named) {
                              std::fprintf(stderr, "%s\n", qPrintable(message));
                          }
                          return named ? 0 : 1;
                      }),
                      0);
            ::chmod(QFile::encodeName(lock).constData(), 0644);
            ::chmod(QFile::encodeName(StoreFolder()).constData(), folder.st_mode & 07777);
        }
    }
}

// A change that would take the store past what a read takes (16 MiB) would leave a store that
// reads as empty and refuses every later change: it is refused, and the store stays as it was. A
// change that brings it to the bound exactly goes through, and the store still reads.
TEST_F(RegistryTest, AChangeThatWouldPassTheSizeLimitIsRefused) {
    const AnsiString value(16, 'y');
    // The line a change of a new value adds to its section.
    const std::size_t added = AnsiString("More=\"sz:\"\r\n").size() + value.size();
    for (const std::size_t past : {0, 1}) {
        SCOPED_TRACE(testing::Message() << past << " bytes past the bound");
        QFile::remove(RegistryFileName());
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey("\\Software\\Kept", true));
        registry.WriteString("Port", "COM3");
        const AnsiString head = ReadWholeFile(RegistryFileName()) + "[Pad]\r\np=";
        const AnsiString before =
            head + AnsiString(kSettingsFileLimit + past - added - head.size() - 2, 'x') + "\r\n";
        WriteFileAtomically(RegistryFileName(), before);
        const String message = MessageOf<ERegistryException>(
            [&] { registry.WriteString("More", QString::fromLatin1(value)); });
        if (past == 0) {
            EXPECT_EQ(message, "<no exception>");
            EXPECT_EQ(QFileInfo(RegistryFileName()).size(), qint64(kSettingsFileLimit));
            EXPECT_EQ(registry.ReadString("More"), QString::fromLatin1(value)) << "it reads";
        } else {
            EXPECT_TRUE(message.contains(RegistryFileName()) &&
                        message.contains("Larger than the 16 MiB a settings file may hold"))
                << message.toStdString();
            EXPECT_TRUE(ReadWholeFile(RegistryFileName()) == before) << "the store as it was";
        }
        EXPECT_EQ(registry.ReadString("Port"), "COM3");
    }
}

// A lock another process holds past the wait (one stopped in its change, or a user's `flock`
// that never ends) refuses the change after kLockWaitLimitMs on the program's clock (a fake one
// here), naming the lock file and its holder, and the changes after it within the bound at once
// (one action that writes value by value waits once); the store keeps every value, and the change
// goes through once the lock is let go.
TEST_F(RegistryTest, ALockHeldPastTheWaitRefusesTheChange) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Kept", true));
    registry.WriteString("Port", "COM3");
    const AnsiString before = ReadWholeFile(RegistryFileName());
    const String lock = RealFileName(RegistryFileName()) + QStringLiteral(".lock");
    LockHolder holder(QFile::encodeName(lock), O_RDWR);
    ASSERT_TRUE(holder.Holds());
    {
        FakeClock clock;
        const std::uint64_t start = clock.TickCount();
        for (const char* value : {"COM4", "COM5", "COM6"}) {
            EXPECT_EQ(MessageOf<ERegistryException>([&] { registry.WriteString("Port", value); }),
                      String("Failed to set data for 'Port': Cannot create file \"%1\". Held by "
                             "another process")
                          .arg(lock));
        }
        EXPECT_EQ(clock.TickCount() - start, std::uint64_t(kLockWaitLimitMs));
    }
    EXPECT_EQ(ReadWholeFile(RegistryFileName()), before);
    holder.LetGo();
    registry.WriteString("Port", "COM4");
    EXPECT_EQ(registry.ReadString("Port"), "COM4");
}

// A key held twice in a section, a legacy line first and a UTF-8 one after it: a change of the
// key rewrites the first line alone, and the other keeps its own bytes.
TEST_F(RegistryTest, ADuplicateKeysLinesKeepTheirOwnBytes) {
    ASSERT_TRUE(QDir().mkpath(StoreFolder()));
    const AnsiString header = "[HKEY_CURRENT_USER\\Software\\Towns]\r\n";
    const AnsiString utf8Line = "Name=\"sz:Caf\xc3\xa9\"\r\n";
    const struct {
        const char* what;
        std::function<void(TRegistry&)> change;
        AnsiString after;
    } changes[] = {
        {"a new value", [](TRegistry& r) { r.WriteString("Name", "Bar"); },
         header + "Name=\"sz:Bar\"\r\n" + utf8Line},
        {"the value removed", [](TRegistry& r) { r.DeleteValue("Name"); }, header + utf8Line},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        WriteFileAtomically(RegistryFileName(), header + "Name=\"sz:Caf\xe9\"\r\n" + utf8Line);
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey("\\Software\\Towns", false));
        c.change(registry);
        EXPECT_EQ(ReadWholeFile(RegistryFileName()), c.after);
    }
}

// A first run as root (sudo keeping HOME) makes the configuration folders in the user's home:
// they are the user's, as is the lock file, and the user's changes go through afterwards.
TEST(RegistryByRoot, FoldersRootMakesInAUsersHomeAreTheUsers) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "only root makes folders in another user's home";
    }
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(top.path()).constData(), 0755), 0);
    const String home = top.filePath("home");
    ASSERT_TRUE(QDir().mkdir(home));
    ASSERT_TRUE(GiveTo(home));
    ScopedEnvironment environment;
    environment.Set("HOME", QFile::encodeName(home).toStdString());
    environment.Set("XDG_CONFIG_HOME", std::nullopt);
    {
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey("\\Software\\Kept", true));
        registry.WriteString("Port", "COM3");
    }
    for (const char* made : {"/.config", "/.config/qv61", "/.config/qv61/registry.ini",
                             "/.config/qv61/registry.ini.lock"}) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(home + made).constData(), &status), 0) << made;
        EXPECT_EQ(status.st_uid, kOrdinaryUser) << made;
        EXPECT_EQ(status.st_gid, kOrdinaryGroup) << made;
    }
    EXPECT_EQ(RunAsOrdinaryUser([] {
                  TRegistry user;
                  try {
                      user.OpenKey("\\Software\\Kept", true);
                      user.WriteString("Port", "COM4");
                  } catch (const Exception& refused) {
                      std::fprintf(stderr, "%s\n", qPrintable(refused.Message()));
                      return 2;
                  }
                  return user.ReadString("Port") == "COM4" ? 0 : 1;
              }),
              0);
}

}  // namespace
