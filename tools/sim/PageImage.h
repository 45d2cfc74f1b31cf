// The controller's configuration: 68 pages of 64 bytes, page k at address k * 0x40.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class PageImage {
public:
    static constexpr int kPageCount = 68;
    static constexpr int kPageSize = 64;
    static constexpr std::uint32_t kLastAddress = (kPageCount - 1) * kPageSize;
    static constexpr std::uint32_t kSystemPage = 0x0E00;
    static constexpr int kPasswordWidth = 10;
    static constexpr std::size_t kAddressDigits = 4;
    static constexpr std::size_t kPageDigits = kPageSize * 2;

    using Page = std::array<std::uint8_t, kPageSize>;

    // All pages zero.
    PageImage() = default;

    // True for the 68 page addresses 0x0000, 0x0040, ..., 0x10C0.
    static bool IsPageAddress(std::uint32_t address);
    // The page address written as exactly four hexadecimal digits (either case); nullopt for
    // any other text or an address that names no page.
    static std::optional<std::uint32_t> ParseAddress(std::string_view digits);

    // The page at `address`, which must be a page address.
    // Writes the page given as four address digits followed by its 128 data digits (either
    // case); returns the address, or nullopt for any other text, changing nothing.
    std::optional<std::uint32_t> WriteText(std::string_view addressAndData);

    const Page& At(std::uint32_t address) const;
    Page& At(std::uint32_t address);
    // The page as 128 upper-case hexadecimal digits.
    std::string Hex(std::uint32_t address) const;

    // Writes `text` at `offset` of the page, then NULs up to `width` bytes (a text field).
    void PutText(std::uint32_t address, int offset, int width, std::string_view text);
    // The text field at `offset`: its bytes up to the first NUL.
    std::string Text(std::uint32_t address, int offset, int width) const;

    // The programming password the controller checks: the system page's first text field.
    std::string ProgrammingPassword() const;

    bool operator==(const PageImage&) const = default;

private:
    std::array<Page, kPageCount> pages_{};
};
