// A stream over a growing block of memory.
#pragma once

#include "platform/core/Stream.h"
#include "platform/core/String.h"

#include <vector>

class TMemoryStream : public TStream {
public:
    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    // Writing past the end grows the block (a gap left by a seek reads as zeros).
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    // Any position may be set; reading and writing before the start move nothing.
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    std::int64_t Size() override { return MemorySize(); }
    void SetSize(std::int64_t NewSize) override;

    const char* Memory() const { return data_.data(); }
    std::int64_t MemorySize() const { return std::int64_t(data_.size()); }
    void Clear();
    void LoadFromStream(TStream& Stream);
    void SaveToStream(TStream& Stream);
    void LoadFromFile(const String& FileName);
    void SaveToFile(const String& FileName);

private:
    std::vector<char> data_;
    std::int64_t position_ = 0;
};
