/*
 * Holds the configuration pages and gives access to them as hexadecimal text, raw bytes or
 * NUL-padded text fields. Every page access goes through At, which turns an address into an index,
 * so an address from outside has to pass ParseAddress or IsPageAddress first.
 */
#include "tools/sim/PageImage.h"

#include "tools/sim/HexText.h"

#include <algorithm>
#include <cassert>

bool PageImage::IsPageAddress(std::uint32_t address) {
    return address % kPageSize == 0 && address <= kLastAddress;
}

std::optional<std::uint32_t> PageImage::ParseAddress(std::string_view digits) {
    const auto address = digits.size() == kAddressDigits ? hextext::ToNumber(digits) : std::nullopt;
    if (!address || !IsPageAddress(*address)) {
        return std::nullopt;
    }
    return address;
}

std::optional<std::uint32_t> PageImage::WriteText(std::string_view addressAndData) {
    if (addressAndData.size() != kAddressDigits + kPageDigits) {
        return std::nullopt;
    }
    const auto address = ParseAddress(addressAndData.substr(0, kAddressDigits));
    const auto bytes = hextext::ToBytes(addressAndData.substr(kAddressDigits));
    // Both parts are checked before anything is copied, so refused text leaves the page untouched.
    if (!address || !bytes) {
        return std::nullopt;
    }
    std::copy(bytes->begin(), bytes->end(), At(*address).begin());
    return address;
}

const PageImage::Page& PageImage::At(std::uint32_t address) const {
    assert(IsPageAddress(address));
    // Address 0x0E00 is 3584, and 3584 / 64 gives index 56.
    return pages_[address / kPageSize];
}

PageImage::Page& PageImage::At(std::uint32_t address) {
    assert(IsPageAddress(address));
    return pages_[address / kPageSize];
}

std::string PageImage::Hex(std::uint32_t address) const {
    return hextext::FromBytes(At(address));
}

void PageImage::PutText(std::uint32_t address, int offset, int width, std::string_view text) {
    assert(offset >= 0 && width >= 0 && offset + width <= kPageSize);
    Page& page = At(address);
    // Longer text is cut to the field. Text that fills the whole width leaves no NUL behind it,
    // which Text allows for by stopping at the width.
    const std::size_t kept = std::min(text.size(), std::size_t(width));
    // Clearing the whole field first removes what a longer earlier text would leave behind.
    std::fill_n(page.begin() + offset, width, std::uint8_t(0));
    std::copy_n(text.begin(), kept, page.begin() + offset);
}

std::string PageImage::Text(std::uint32_t address, int offset, int width) const {
    assert(offset >= 0 && width >= 0 && offset + width <= kPageSize);
    const Page& page = At(address);
    const auto begin = page.begin() + offset;
    const auto end = std::find(begin, begin + width, std::uint8_t(0));
    return std::string(begin, end);
}

std::string PageImage::ProgrammingPassword() const {
    return Text(kSystemPage, 0, kPasswordWidth);
}
