// The program's own codec of POSIX access ACLs, against the kernel's bytes: an ACL set through the
// system's ACL library reads back as its entries and is written as the same bytes; bytes of
// another version or a broken length hold no entries; the mask bounds the group class alone.
#include "platform/core/PosixAcl.h"
#include "tests/platform/core/Acls.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/xattr.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

namespace PosixAcl {

// It stands in the entry's own namespace so that googletest finds it by argument-dependent lookup,
// and a failed comparison shows tag, permissions and id as numbers.
std::ostream& operator<<(std::ostream& Out, const Entry& Entry) {
    return Out << '{' << Entry.tag << ' ' << Entry.permissions << ' ' << Entry.id << '}';
}

}  // namespace PosixAcl

namespace posix_acl_test {

using namespace PosixAcl;

TEST(PosixAcl, TheKernelsBytesDecodeToTheirEntriesAndEncodeBack) {
    TempFolder dir;
    const String path = dir.Path("f");
    TempFolder::Put(path, "");
    if (SetAcl(path, "u::rw,u:4244:r,g::r,g:4242:rw,m::rw,o::-") != 0) {
        GTEST_SKIP() << "the test folder's file system takes no ACL";
    }
    char bytes[256];
    // getxattr gives -1 on failure, which the cast to size_t below would turn into a huge length,
    // so the size is asserted first. Six entries take 4 + 6 * 8 = 52 bytes, well within the
    // buffer.
    const ssize_t size =
        ::getxattr(Native(path).constData(), kAccessAttribute, bytes, sizeof bytes);
    ASSERT_GT(size, 0);
    const Entries expected{{kOwner, kReadWrite, kNoId},  {kUser, kRead, 4244},
                           {kOwningGroup, kRead, kNoId}, {kGroup, kReadWrite, 4242},
                           {kMask, kReadWrite, kNoId},   {kOthers, 0, kNoId}};
    EXPECT_EQ(Decode(bytes, std::size_t(size)), expected);
    EXPECT_EQ(Encode(expected), std::vector<char>(bytes, bytes + size));
}

TEST(PosixAcl, BytesOfAnotherVersionOrABrokenLengthHoldNoEntries) {
    // Two entries make 4 + 2 * 8 = 20 bytes; the cuts below leave 3, 19 and 16 of them, and none
    // of these is the version plus whole entries.
    const std::vector<char> good = Encode({{kOwner, kReadWrite, kNoId}, {kOthers, kRead, kNoId}});
    std::vector<char> otherVersion = good;
    // The length stays right, so the version alone can be the reason for refusing these bytes.
    otherVersion[0] = 3;
    const struct {
        const char* what;
        std::vector<char> bytes;
    } cases[] = {
        {"no bytes", {}},
        {"part of the version", std::vector<char>(good.begin(), good.begin() + 3)},
        {"another version", otherVersion},
        {"a cut entry", std::vector<char>(good.begin(), good.end() - 1)},
        {"an entry and a half", std::vector<char>(good.begin(), good.end() - 4)},
    };
    // The undamaged bytes must decode, or the empty results below would prove nothing.
    EXPECT_EQ(Decode(good.data(), good.size()).size(), 2u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Decode(c.bytes.data(), c.bytes.size()).empty());
    }
}

TEST(PosixAcl, TheMaskBoundsTheGroupClassAlone) {
    const Entries acl{
        {kOwner, kReadWrite, kNoId}, {kUser, kReadWrite, 4244}, {kOwningGroup, kReadWrite, kNoId},
        {kGroup, kReadWrite, 4242},  {kMask, kRead, kNoId},     {kOthers, kReadWrite, kNoId}};
    // Parallel to acl: the named user, the owning group and the named group drop from read-write
    // to the mask's read, while the owner and the others keep read-write.
    const std::uint16_t granted[] = {kReadWrite, kRead, kRead, kRead, kRead, kReadWrite};
    for (std::size_t i = 0; i < acl.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Granted(acl, acl[i]), granted[i]);
    }
    const Entries unmasked{{kOwner, kRead, kNoId}, {kOwningGroup, kReadWrite, kNoId}};
    EXPECT_EQ(Granted(unmasked, unmasked[1]), kReadWrite) << "no mask bounds nothing";
}

}  // namespace posix_acl_test
