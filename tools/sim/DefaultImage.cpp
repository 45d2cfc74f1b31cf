/*
 * Builds the starting image page by page: the system page, then the status and input-text pages,
 * then the site name. Texts go in through PutText with an offset and a field width, while byte
 * tables are copied straight into the page that At returns.
 */
#include "tools/sim/DefaultImage.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::uint32_t kGprsPage4 = 0x0DC0;
constexpr std::uint32_t kStatusPage1 = 0x0E40;
constexpr std::uint32_t kInputOnTexts = 0x0E80;
constexpr std::uint32_t kInputOffTexts = 0x0EC0;

// LCD screens 1 and 2 show items 0 to 11, screens 3 and 4 items 30 to 41, line by line.
constexpr std::uint8_t kLcdItems[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                      30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41};
// What custom status messages A to D contain (offsets 40 to 59 of status page 1).
constexpr std::uint8_t kStatusContents[] = {0xFF, 0x00, 0x00, 0xC0, 0x00, 0xFF, 0x00,
                                            0xC0, 0x00, 0x00, 0x9F, 0xE3, 0x00, 0x00,
                                            0xE0, 0xFF, 0x00, 0x00, 0x01, 0x00};
constexpr int kLcdOffset = 20;
constexpr int kCutOffFrequencyOffset = 45;
constexpr std::uint8_t kCutOffFrequencyHz = 40;
constexpr int kStatusContentsOffset = 40;

// The fields lie close together: passwords at 0 to 19, LCD items at 20 to 43, the cut-off
// frequency at 45, the PIN at 47 to 56 and the country code at 57 to 63. A wider field or longer
// table would run into its neighbour.
void FillSystemPage(PageImage& image) {
    image.PutText(PageImage::kSystemPage, 0, 10, "40528");   // programming password
    image.PutText(PageImage::kSystemPage, 10, 10, "31874");  // control password
    PageImage::Page& page = image.At(PageImage::kSystemPage);
    std::copy(std::begin(kLcdItems), std::end(kLcdItems), page.begin() + kLcdOffset);
    page[kCutOffFrequencyOffset] = kCutOffFrequencyHz;
    image.PutText(PageImage::kSystemPage, 47, 10, "40528");  // SIM PIN
    image.PutText(PageImage::kSystemPage, 57, 7, "+27");     // country code
}

void FillStatusPages(PageImage& image) {
    const char* const titles[] = {"status", "s2", "s3", "s4"};
    for (int index = 0; index < 4; ++index) {
        // Four titles of 10 bytes fill offsets 0 to 39, right up to the status contents at 40.
        image.PutText(kStatusPage1, 10 * index, 10, titles[index]);
    }
    PageImage::Page& page = image.At(kStatusPage1);
    std::copy(std::begin(kStatusContents), std::end(kStatusContents),
              page.begin() + kStatusContentsOffset);
    // Eight texts of 8 bytes take 64 bytes, exactly the distance from the "On" texts to the "Off"
    // texts. Input 3 starts at offset 16 in both.
    for (int input = 1; input <= 8; ++input) {
        const std::string name = "In" + std::to_string(input);
        image.PutText(kInputOnTexts, 8 * (input - 1), 8, name + " On");
        image.PutText(kInputOffTexts, 8 * (input - 1), 8, name + " Off");
    }
}

}  // namespace

PageImage DefaultImage() {
    PageImage image;
    FillSystemPage(image);
    FillStatusPages(image);
    image.PutText(kGprsPage4, 32, 32, "SN:SiteName;");
    return image;
}
