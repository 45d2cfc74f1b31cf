// Global memory blocks, the COM stream over them and the stream adapter.
#include "platform/core/ComStream.h"
#include "platform/core/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(GlobalMemoryTest, BlocksLockUnlockResizeAndFree) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 4u);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[3], 0) << "zero-filled";
    std::memcpy(bytes, "abcd", 4);
    // Locks are counted: this second one means two unlocks are needed, and only the last returns
    // false.
    EXPECT_TRUE(GlobalLock(block) != nullptr);
    EXPECT_TRUE(GlobalUnlock(block)) << "still locked once";
    EXPECT_FALSE(GlobalUnlock(block)) << "lock count back at zero";
    // The handle stays the same after growing, but the data may have moved, so the block is locked
    // again for a new pointer.
    ASSERT_EQ(GlobalReAlloc(block, 8, GMEM_MOVEABLE), block);
    EXPECT_EQ(std::memcmp(GlobalLock(block), "abcd", 4), 0);
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(GlobalSize(block), 0u) << "a freed handle is dead";
    EXPECT_EQ(GlobalLock(block), nullptr);
    // GlobalFree returns null on success and hands the handle back on failure.
    EXPECT_EQ(GlobalFree(block), block);
}

TEST(GlobalMemoryTest, FailureHookFailsAllocationsAfterTheAllowedOnes) {
    {
        // Lets one allocation through and fails those that follow. Resizing counts as well, and
        // the limit ends with the scope.
        ScopedGlobalAllocFailure failing(1);
        HGLOBAL first = GlobalAlloc(GMEM_MOVEABLE, 1);
        EXPECT_NE(first, nullptr);
        EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 1), nullptr);
        EXPECT_EQ(GlobalReAlloc(first, 10, GMEM_MOVEABLE), nullptr);
        EXPECT_EQ(GlobalSize(first), 1u) << "a failed resize keeps the block";
        GlobalFree(first);
    }
    HGLOBAL after = GlobalAlloc(GMEM_MOVEABLE, 1);
    EXPECT_NE(after, nullptr);
    GlobalFree(after);
}

TEST(HGlobalStreamTest, WritesGrowTheBlockAndReadsComeBack) {
    IStreamPtr stream;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, true, &stream), S_OK);
    std::uint32_t moved = 0;
    ASSERT_EQ(stream->Write("hello", 5, &moved), S_OK);
    EXPECT_EQ(moved, 5u);
    STATSTG stat;
    ASSERT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.cbSize, 5u);
    std::uint64_t position = 99;
    // Three back from the end of 5 bytes is position 2, so the read below gets "llo". The zeroed
    // buffer supplies the terminator.
    ASSERT_EQ(stream->Seek(-3, STREAM_SEEK_END, &position), S_OK);
    EXPECT_EQ(position, 2u);
    char read[8] = {};
    ASSERT_EQ(stream->Read(read, sizeof read, &moved), S_OK);
    EXPECT_EQ(moved, 3u) << "a short read is still S_OK";
    EXPECT_STREQ(read, "llo");
    // A seek to before the start is refused.
    EXPECT_EQ(stream->Seek(-1, STREAM_SEEK_SET, nullptr), STG_E_INVALIDFUNCTION);
    HGLOBAL block = nullptr;
    // Gives out the handle without giving up ownership: the block still goes when the stream does.
    ASSERT_EQ(GetHGlobalFromStream(stream, &block), S_OK);
    EXPECT_EQ(GlobalSize(block), 5u);
    stream.reset();
    EXPECT_EQ(GlobalSize(block), 0u) << "freed with the stream";
}

TEST(HGlobalStreamTest, GivenBlockIsKeptWithoutDeleteOnRelease) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 3);
    IStreamPtr stream;
    ASSERT_EQ(CreateStreamOnHGlobal(block, false, &stream), S_OK);
    stream.reset();
    EXPECT_EQ(GlobalSize(block), 3u);
    GlobalFree(block);
}

TEST(HGlobalStreamTest, AllocationFailuresReportedAsErrors) {
    IStreamPtr stream;
    {
        // Without a count, the very first allocation fails.
        ScopedGlobalAllocFailure failing;
        EXPECT_EQ(CreateStreamOnHGlobal(nullptr, true, &stream), E_OUTOFMEMORY);
        EXPECT_EQ(stream, nullptr);
    }
    // Must be created before the next failure scope begins, so that the write is what runs out of
    // memory.
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, true, &stream), S_OK);
    ScopedGlobalAllocFailure failing;
    // Starts at 7 so that the 0 expected below has to come from Write itself.
    std::uint32_t written = 7;
    EXPECT_EQ(stream->Write("x", 1, &written), STG_E_MEDIUMFULL);
    EXPECT_EQ(written, 0u);
}

TEST(StreamAdapterTest, ServesATStreamThroughIStream) {
    TMemoryStream memory;
    memory.Write("abcdef", 6);
    // The adapter works on the memory stream by pointer, so `memory` is declared first and
    // outlives it.
    IStreamPtr stream = std::make_shared<TStreamAdapter>(&memory);
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(ReadWholeStream(*stream, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abcdef");
    STATSTG stat;
    ASSERT_EQ(stream->Stat(&stat, STATFLAG_DEFAULT), S_OK);
    EXPECT_EQ(stat.cbSize, 6u);
    // The default flag asks for a name too, and the adapter leaves it null.
    EXPECT_EQ(stat.pwcsName, nullptr);
    std::uint32_t written = 0;
    // The read left the position at the end, so these two bytes are appended and the underlying
    // stream grows from 6 to 8.
    ASSERT_EQ(stream->Write("gh", 2, &written), S_OK);
    EXPECT_EQ(memory.Size(), 8);
}

}  // namespace
