// A stream over a file of the file system.
#pragma once

#include "platform/core/Stream.h"
#include "platform/core/String.h"

#include <cstdint>

// Open modes (the share flags of the platform are accepted and have no effect here).
enum : std::uint16_t {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmShareCompat = 0x0000,
    fmShareExclusive = 0x0010,
    fmShareDenyWrite = 0x0020,
    fmShareDenyRead = 0x0030,
    fmShareDenyNone = 0x0040,
    fmCreate = 0xFF00,  // create or truncate, for reading and writing
};

class TFileStream : public TStream {
public:
    // Raises EFCreateError 'Cannot create file "<name>". <system text>' or EFOpenError
    // 'Cannot open file "<name>". <system text>'.
    TFileStream(const String& FileName, std::uint16_t Mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    void SetSize(std::int64_t NewSize) override;

    const String& FileName() const { return fileName_; }

private:
    String fileName_;
    int fd_ = -1;
};
