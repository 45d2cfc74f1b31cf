/*
 * Checks how a program's path becomes an instance name and how that name becomes socket and lock
 * paths. The name is the file's base name, a dash and the FNV-1a hash of the canonical path.
 * InstancePaths shortens the base name but keeps the hash when the socket path would be too long,
 * and throws when the folder alone leaves no room.
 */
#include "platform/core/Exception.h"
#include "platform/system/InstanceName.h"
#include "platform/system/RaiseChannel.h"
#include "platform/system/SingleInstance.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

// The empty text gives the hash's starting value, as no byte is mixed in.
TEST(InstanceNameTest, FnvOneAHashesTheBytesAsPublished) {
    const struct {
        const char* text;
        std::uint64_t hash;
    } cases[] = {
        {"", 0xcbf29ce484222325ull},
        {"a", 0xaf63dc4c8601ec8cull},
        {"foobar", 0x85944171f73967e8ull},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fnv1a64(QByteArray(c.text)), c.hash) << c.text;
    }
}

TEST(InstanceNameTest, BaseNameAndHashOfTheCanonicalPath) {
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("qv61m"));
    // The files must exist, because canonicalFilePath() returns an empty string for a missing one.
    QFile(program).open(QIODevice::WriteOnly);
    QDir(folder.path()).mkdir(QStringLiteral("copy"));
    const QString copy = folder.filePath(QStringLiteral("copy/qv61m"));
    QFile(copy).open(QIODevice::WriteOnly);
    const QString link = folder.filePath(QStringLiteral("link"));
    QFile::link(program, link);

    const QString name = InstanceName(program);
    // Padding to sixteen hex digits keeps leading zeros, so the hash part always has the same
    // length.
    EXPECT_EQ(name, QStringLiteral("qv61m-%1")
                        .arg(Fnv1a64(QFileInfo(program).canonicalFilePath().toUtf8()), 16, 16,
                             QLatin1Char('0')));
    EXPECT_EQ(InstanceName(link), name);
    EXPECT_EQ(InstanceName(folder.filePath(QStringLiteral("copy/../qv61m"))), name);
    // The base name is the same here, so only the hash of the path can make the difference.
    EXPECT_NE(InstanceName(copy), name);  // another folder runs beside
}

TEST(InstanceNameTest, SocketPathsFitByCuttingTheBaseName) {
    const QString hash = QStringLiteral("-0123456789abcdef");
    const QString shortFolder = QStringLiteral("/run/user/1000/qv61");
    const InstancePaths plain(shortFolder, QStringLiteral("qv61m") + hash);
    EXPECT_EQ(plain.socket,
              shortFolder + QStringLiteral("/qv61m") + hash + QStringLiteral(".sock"));
    EXPECT_EQ(plain.LockFile(0),
              shortFolder + QStringLiteral("/qv61m") + hash + QStringLiteral(".lock"));

    const QString longBase(120, u'b');
    // Uncut, the socket path would take 19 + 1 + 120 + 17 + 5 = 162 bytes, more than the 108 of a
    // Linux socket address. The cut must use the limit to the full.
    const InstancePaths cut(shortFolder, longBase + hash);
    EXPECT_EQ(std::size_t(cut.socket.toLocal8Bit().size()), MaxSocketPathBytes());
    EXPECT_TRUE(cut.socket.endsWith(hash + QStringLiteral(".sock")));
    EXPECT_TRUE(cut.socket.startsWith(shortFolder + QStringLiteral("/bbb")));

    // The folder's 101 bytes, a slash, the 17 of the hash and the 5 of ".sock" make 124, too many
    // even with no base name left.
    const QString deepFolder = QStringLiteral("/") + QString(100, u'd');
    EXPECT_THROW(InstancePaths(deepFolder, QStringLiteral("qv61m") + hash), EOSError);
}

}  // namespace
