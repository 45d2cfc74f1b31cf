// COM streams as GDI+ and the clipboard take them: IStream with Read, Write, Seek and Stat.
// Shared ownership stands for COM's reference count. TStreamAdapter serves a TStream through
// it; CreateStreamOnHGlobal a global memory block.
#pragma once

#include "platform/core/GlobalMemory.h"
#include "platform/core/Stream.h"

#include <cstdint>
#include <memory>
#include <vector>

using HRESULT = std::int32_t;
constexpr HRESULT S_OK = 0, S_FALSE = 1, E_FAIL = HRESULT(0x80004005),
                  E_OUTOFMEMORY = HRESULT(0x8007000E), E_INVALIDARG = HRESULT(0x80070057),
                  STG_E_INVALIDFUNCTION = HRESULT(0x80030001),
                  STG_E_INVALIDPOINTER = HRESULT(0x80030009),
                  STG_E_MEDIUMFULL = HRESULT(0x80030070), STG_E_READFAULT = HRESULT(0x8003001E),
                  STG_E_WRITEFAULT = HRESULT(0x8003001D);
constexpr std::uint32_t STREAM_SEEK_SET = 0, STREAM_SEEK_CUR = 1, STREAM_SEEK_END = 2;
constexpr std::uint32_t STATFLAG_DEFAULT = 0, STATFLAG_NONAME = 1;
constexpr std::uint32_t STGTY_STREAM = 2;

inline bool SUCCEEDED(HRESULT result) {
    return result >= 0;
}
inline bool FAILED(HRESULT result) {
    return result < 0;
}

struct STATSTG {
    const char16_t* pwcsName = nullptr;
    std::uint32_t type = STGTY_STREAM;
    std::uint64_t cbSize = 0;
};

class IStream {
public:
    virtual ~IStream() = default;
    // Reads up to cb bytes; S_OK, also when fewer were there (read may be null).
    virtual HRESULT Read(void* pv, std::uint32_t cb, std::uint32_t* read) = 0;
    virtual HRESULT Write(const void* pv, std::uint32_t cb, std::uint32_t* written) = 0;
    virtual HRESULT Seek(std::int64_t move, std::uint32_t origin, std::uint64_t* newPosition) = 0;
    virtual HRESULT Stat(STATSTG* stat, std::uint32_t flags) = 0;
};
using IStreamPtr = std::shared_ptr<IStream>;

enum TStreamOwnership { soReference, soOwned };

// Serves a TStream as an IStream; an owned stream is freed with the adapter.
class TStreamAdapter : public IStream {
public:
    TStreamAdapter(TStream* stream, TStreamOwnership ownership = soReference);
    ~TStreamAdapter() override;
    TStreamAdapter(const TStreamAdapter&) = delete;
    TStreamAdapter& operator=(const TStreamAdapter&) = delete;
    HRESULT Read(void* pv, std::uint32_t cb, std::uint32_t* read) override;
    HRESULT Write(const void* pv, std::uint32_t cb, std::uint32_t* written) override;
    HRESULT Seek(std::int64_t move, std::uint32_t origin, std::uint64_t* newPosition) override;
    HRESULT Stat(STATSTG* stat, std::uint32_t flags) override;
    TStream* Stream() const { return stream_; }

private:
    TStream* stream_;
    TStreamOwnership ownership_;
};

// A stream over a global memory block (a new one when block is null). The stream frees the
// block when the last owner lets it go if deleteOnRelease is set. E_OUTOFMEMORY when a new
// block cannot be had; writing past the end grows the block, STG_E_MEDIUMFULL when it cannot.
HRESULT CreateStreamOnHGlobal(HGLOBAL block, bool deleteOnRelease, IStreamPtr* stream);
// The block under a stream made by CreateStreamOnHGlobal.
HRESULT GetHGlobalFromStream(const IStreamPtr& stream, HGLOBAL* block);

// Reads the whole of a stream from its start (the position is left at the end); false on a
// read failure.
bool ReadWholeStream(IStream& stream, std::vector<unsigned char>& bytes);
