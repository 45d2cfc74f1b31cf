#include "platform/core/NameBeside.h"

#include "platform/core/LeftCopies.h"
#include "platform/core/LinkWalk.h"

#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <climits>

namespace {

bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string NameBeside(const std::string& Target, std::string_view Suffix) {
    std::string suffix = ".";
    for (int i = 0; i < 6; ++i) {
        suffix += kBesideLetters[QRandomGenerator::global()->bounded(int(kBesideLetters.size()))];
    }
    suffix += Suffix;
    const std::string folder = FolderOf(Target);
    const std::string_view name = std::string_view(Target).substr(folder.size());
    std::size_t kept = std::min(name.size(), NAME_MAX - suffix.size());
    constexpr int kLongestCharacter = 4;  // bytes of UTF-8
    for (int back = 1;
         back < kLongestCharacter && kept < name.size() && IsUtf8Continuation(name[kept]); ++back) {
        --kept;
    }
    return folder + std::string(name.substr(0, kept)) + suffix;
}
