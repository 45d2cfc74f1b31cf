/*
 * Checks how a COM name becomes a device path, how the port map file is parsed, and how the two
 * combine with the device folders into the list of ports. The map is a file written by PtyPortMap.
 * The listing tests build their own dev and sys trees in a temporary folder and hand those paths
 * over in PortListSources, so the machine's real ports do not affect the result.
 */
#include "platform/comm/DeviceNames.h"
#include "platform/comm/PortMap.h"
#include "tests/kit/PtyPortMap.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using comm::ListSerialPorts;
using comm::PortListSources;
using comm::ReadPortMap;
using comm::ResolveDeviceName;

namespace {

QString MapPath(const PtyPortMap& map) {
    return QString::fromStdString(map.FilePath());
}

TEST(DeviceNames, ResolvesComNamesThroughTheMapElseToTtyS) {
    PtyPortMap map;
    map.Map(3, "/dev/ttyUSB0");
    map.Map(12, "/dev/serial/by-id/usb-adapter");
    // A mapped number wins, in any letter case and with the Win32 device prefix. An unmapped COMn
    // falls back to ttyS(n-1), as Linux counts from 0: COM7 gives ttyS6. Whatever is not a COM
    // name comes back unchanged, even COM3x while COM3 is mapped.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"COM3", "/dev/ttyUSB0"},
        {"com3", "/dev/ttyUSB0"},
        {"\\\\.\\COM3", "/dev/ttyUSB0"},
        {"COM12", "/dev/serial/by-id/usb-adapter"},
        {"COM1", "/dev/ttyS0"},
        {"COM7", "/dev/ttyS6"},
        {"/dev/pts/4", "/dev/pts/4"},
        {"COM0", "COM0"},  // no port 0: not a COM name, and never found
        {"COM3x", "COM3x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveDeviceName(QString::fromLatin1(c.name), MapPath(map)),
                  QString::fromLatin1(c.expected))
            << c.name;
    }
}

TEST(DeviceNames, DefaultMapPathFollowsTheConfigDirectory) {
    PtyPortMap map;
    EXPECT_EQ(comm::PortMapPath(), MapPath(map));
    map.Map(2, "/dev/ttyACM0");
    // No map path is passed here. Without the map COM2 would give /dev/ttyS1, so the answer shows
    // that the default file was read.
    EXPECT_EQ(ResolveDeviceName(QStringLiteral("COM2")), QStringLiteral("/dev/ttyACM0"));
}

TEST(PortMap, ReadsOnlyThePortsSectionLikeAProfileFile) {
    PtyPortMap map;
    // Only com4 survives: section and key names ignore case, and blanks and the carriage return
    // are trimmed. The first of two entries for one port wins, while empty values, bad numbers,
    // lines without an equals sign and other sections are dropped.
    map.WriteRaw(
        "; the user's ports\n"
        "[Other]\nCOM1=/dev/wrong\n"
        "[ports]\r\n"
        "  com4 = /dev/ttyUSB1  \r\n"
        "COM4=/dev/second-entry-ignored\n"
        "COM5=\n"
        "COMX=/dev/nothing\n"
        "COM-1=/dev/negative\n"
        "garbage line\n"
        "[Later]\nCOM6=/dev/later\n");
    const auto ports = ReadPortMap(MapPath(map));
    // Fatal on a wrong count, since at(4) throws when the entry is absent.
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports.at(4), QStringLiteral("/dev/ttyUSB1"));
}

TEST(PortMap, MissingFileGivesAnEmptyMap) {
    EXPECT_TRUE(ReadPortMap(QStringLiteral("/nonexistent/qv61/ports.ini")).empty());
}

// Plain files and links under root_ stand for the device nodes, so the listing has to work from
// names and links without asking for real character devices.
class PortListTest : public ::testing::Test {
protected:
    void Touch(const QString& relative, const QByteArray& content = {}) {
        const QString path = Path(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The target is stored as given, and a relative one counts from the link's own folder:
    // ../../ttyUSB1 in dev/serial/by-id is dev/ttyUSB1.
    void Link(const QString& relative, const QString& target) {
        const QString path = Path(relative);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(QFile::link(target, path));
    }
    // What the serial driver reports of the UART behind a ttyS node (0: none).
    void UartType(const char* node, const char* type) {
        Touch(QStringLiteral("sys/class/tty/%1/type").arg(QLatin1String(node)),
              QByteArray(type) + '\n');
    }
    QString Path(const QString& relative) const {
        return root_.path() + QLatin1Char('/') + relative;
    }
    PortListSources Sources() const {
        return PortListSources{Path(QStringLiteral("dev")),
                               Path(QStringLiteral("dev/serial/by-id")), MapPath(map_),
                               Path(QStringLiteral("sys/class/tty"))};
    }

    QTemporaryDir root_;
    PtyPortMap map_;
};

TEST_F(PortListTest, EachDeviceOnceMappedOnesByComNameOthersByPath) {
    // tty1 and console are consoles, not serial ports, and must not be listed.
    for (const char* name : {"dev/ttyS0", "dev/ttyS1", "dev/ttyS2", "dev/ttyS10", "dev/ttyUSB0",
                             "dev/ttyUSB1", "dev/ttyACM1", "dev/tty1", "dev/console"}) {
        Touch(QString::fromLatin1(name));
    }
    UartType("ttyS0", "4");
    UartType("ttyS1", "0");  // a node without a UART: left out
    UartType("ttyS10", "4");
    // ttyS2 has no driver report: kept, as nothing says it has no UART.
    Link(QStringLiteral("dev/serial/by-id/usb-FTDI"), QStringLiteral("../../ttyUSB1"));
    Link(QStringLiteral("dev/serial/by-id/usb-Modem"), QStringLiteral("../../ttyACM1"));
    map_.Map(7, Path(QStringLiteral("dev/ttyUSB0")).toStdString());
    map_.Map(2, Path(QStringLiteral("dev/serial/by-id/usb-Modem")).toStdString());
    // A mapping whose device is missing gives no entry, so COM9 is absent below.
    map_.Map(9, "/dev/does-not-exist");

    // Mapped ports come first by number, though 7 was mapped before 2, then the by-id link, then
    // the ttyS nodes. Those are in numeric order: plain text order would put ttyS10 before ttyS2.
    const QStringList expected = {
        QStringLiteral("COM2"),  // the by-id link and ttyACM1 are this one device
        QStringLiteral("COM7"),
        Path(QStringLiteral("dev/serial/by-id/usb-FTDI")),  // rather than ttyUSB1
        Path(QStringLiteral("dev/ttyS0")),
        Path(QStringLiteral("dev/ttyS2")),
        Path(QStringLiteral("dev/ttyS10")),
    };
    EXPECT_EQ(ListSerialPorts(Sources()), expected);
}

TEST_F(PortListTest, EmptyWhenNothingExists) {
    // None of the folders named in Sources() has been made, and that is an empty list rather than
    // an error.
    EXPECT_TRUE(ListSerialPorts(Sources()).isEmpty());
}

}  // namespace
