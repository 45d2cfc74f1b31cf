// The tool and the simulator agree: the simulator reads the tool's configuration file as the
// same pages, and the tool's defaults encode the pages the simulator's factory image holds
// (system page, status pages 1 to 3, the site-name field of GPRS page 4).
#include "device/ConfigFileFormat.h"
#include "platform/core/AtomicFile.h"
#include "tests/device/DeviceFormFixture.h"
#include "tests/device/PageBytes.h"
#include "tools/sim/DefaultImage.h"
#include "tools/sim/QxdFile.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

namespace {

class SimulatorImageTest : public DeviceFormFixture {};

std::vector<std::uint8_t> SimBytes(const PageImage& Image, int Address, int Offset, int Count) {
    const PageImage::Page& page = Image.At(std::uint32_t(Address));
    return {page.begin() + Offset, page.begin() + Offset + Count};
}

TEST_F(SimulatorImageTest, DefaultsMatchTheFactoryImage) {
    const PageImage factory = DefaultImage();
    for (const int address : {0x0E00, 0x0E40, 0x0E80, 0x0EC0}) {
        EXPECT_EQ(At(Encode(address), 0, kPageSize), SimBytes(factory, address, 0, kPageSize))
            << std::hex << address;
    }
    EXPECT_EQ(At(Encode(0x0DC0), 32, 32), SimBytes(factory, 0x0DC0, 32, 32));
}

TEST_F(SimulatorImageTest, TheSimulatorReadsTheToolsFile) {
    ConfigFileImage image;
    image.header = QStringLiteral("SiteName  Saved:2015/07/03 14:05:09");
    for (const PageEntry& entry : PageTable()) {
        image.pages[entry.Index()] = entry.Encode(Form());
    }
    QTemporaryDir dir;
    const String path = dir.filePath(QStringLiteral("tool.qxd"));
    WriteFileAtomically(path, ConfigFileBytes(image));
    const PageImage read = LoadQxdFile(path.toStdString());
    for (const PageEntry& entry : PageTable()) {
        EXPECT_EQ(At(image.pages[entry.Index()], 0, kPageSize),
                  SimBytes(read, entry.address, 0, kPageSize))
            << entry.stem.toStdString();
    }
}

}  // namespace
