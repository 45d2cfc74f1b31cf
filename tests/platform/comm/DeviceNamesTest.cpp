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
    EXPECT_EQ(ResolveDeviceName(QStringLiteral("COM2")), QStringLiteral("/dev/ttyACM0"));
}

TEST(PortMap, ReadsOnlyThePortsSectionLikeAProfileFile) {
    PtyPortMap map;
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
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports.at(4), QStringLiteral("/dev/ttyUSB1"));
}

TEST(PortMap, MissingFileGivesAnEmptyMap) {
    EXPECT_TRUE(ReadPortMap(QStringLiteral("/nonexistent/qv61/ports.ini")).empty());
}

class PortListTest : public ::testing::Test {
protected:
    void Touch(const QString& relative) {
        const QString path = root_.path() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString Path(const QString& relative) const {
        return root_.path() + QLatin1Char('/') + relative;
    }
    PortListSources Sources() const {
        return PortListSources{Path(QStringLiteral("dev")),
                               Path(QStringLiteral("dev/serial/by-id")), MapPath(map_)};
    }

    QTemporaryDir root_;
    PtyPortMap map_;
};

TEST_F(PortListTest, ListsComNamesWithExistingDevicesThenDevicePaths) {
    for (const char* name :
         {"dev/ttyS0", "dev/ttyS1", "dev/ttyS10", "dev/ttyS2", "dev/ttyUSB0", "dev/ttyACM1",
          "dev/tty1", "dev/console", "dev/serial/by-id/usb-FTDI"}) {
        Touch(QString::fromLatin1(name));
    }
    map_.Map(2, Path(QStringLiteral("dev/ttyUSB0")).toStdString());  // replaces ttyS1 as COM2
    map_.Map(9, "/dev/does-not-exist");

    const QStringList expected = {
        QStringLiteral("COM1"),
        QStringLiteral("COM2"),
        QStringLiteral("COM3"),
        QStringLiteral("COM11"),
        Path(QStringLiteral("dev/ttyACM1")),
        Path(QStringLiteral("dev/ttyS0")),
        Path(QStringLiteral("dev/ttyS1")),
        Path(QStringLiteral("dev/ttyS2")),
        Path(QStringLiteral("dev/ttyS10")),
        Path(QStringLiteral("dev/ttyUSB0")),
        Path(QStringLiteral("dev/serial/by-id/usb-FTDI")),
    };
    EXPECT_EQ(ListSerialPorts(Sources()), expected);
}

TEST_F(PortListTest, EmptyWhenNothingExists) {
    EXPECT_TRUE(ListSerialPorts(Sources()).isEmpty());
}

}  // namespace
