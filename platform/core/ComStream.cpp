/*
 * Implements IStream over two kinds of storage: HGlobalStream over a global memory block, with a
 * position of its own, and TStreamAdapter over a TStream, which keeps the position itself.
 * CreateStreamOnHGlobal makes the first kind and GetHGlobalFromStream finds its block again.
 * ReadWholeStream works on either through the interface. Copies of an IStreamPtr share one stream
 * and so one position, and nothing here locks it.
 */
#include "platform/core/ComStream.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

class HGlobalStream final : public IStream {
public:
    HGlobalStream(HGLOBAL block, bool deleteOnRelease)
        : block_(block), deleteOnRelease_(deleteOnRelease) {}
    ~HGlobalStream() override {
        if (deleteOnRelease_) {
            GlobalFree(block_);
        }
    }
    // Two copies with deleteOnRelease_ set would free the same block twice.
    HGlobalStream(const HGlobalStream&) = delete;
    HGlobalStream& operator=(const HGlobalStream&) = delete;

    HRESULT Read(void* pv, std::uint32_t cb, std::uint32_t* read) override {
        if (pv == nullptr && cb > 0) {
            return STG_E_INVALIDPOINTER;
        }
        // The size is asked for on each call, since a write may have grown the block.
        const std::uint64_t size = GlobalSize(block_);
        // Seek may leave the position past the end; testing that first keeps size - position_ from
        // wrapping around. With size 10 and position 8, a request for 5 bytes copies 2.
        const std::uint32_t count =
            position_ >= size ? 0 : std::uint32_t(std::min<std::uint64_t>(cb, size - position_));
        if (count > 0) {
            const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block_));
            std::memcpy(pv, bytes + position_, count);
            GlobalUnlock(block_);
        }
        position_ += count;
        if (read != nullptr) {
            *read = count;
        }
        return S_OK;
    }

    HRESULT Write(const void* pv, std::uint32_t cb, std::uint32_t* written) override {
        // Cleared before the checks, so a failed write reports 0 bytes.
        if (written != nullptr) {
            *written = 0;
        }
        if (pv == nullptr && cb > 0) {
            return STG_E_INVALIDPOINTER;
        }
        // Computed in 64 bits: a position near 4 GiB plus cb does not wrap. The block grows only
        // when the write ends past its size; a write inside it leaves the size alone.
        const std::uint64_t end = position_ + cb;
        if (end > GlobalSize(block_) && GlobalReAlloc(block_, end, GMEM_MOVEABLE) == nullptr) {
            return STG_E_MEDIUMFULL;
        }
        if (cb > 0) {
            // Locked only after the reallocation, because growing may move the bytes and would
            // leave an earlier pointer dangling.
            auto* bytes = static_cast<unsigned char*>(GlobalLock(block_));
            std::memcpy(bytes + position_, pv, cb);
            GlobalUnlock(block_);
        }
        position_ = end;
        if (written != nullptr) {
            *written = cb;
        }
        return S_OK;
    }

    HRESULT Seek(std::int64_t move, std::uint32_t origin, std::uint64_t* newPosition) override {
        std::int64_t base = 0;
        switch (origin) {
            case STREAM_SEEK_SET:
                break;
            case STREAM_SEEK_CUR:
                base = std::int64_t(position_);
                break;
            case STREAM_SEEK_END:
                base = std::int64_t(GlobalSize(block_));
                break;
            default:
                return STG_E_INVALIDFUNCTION;
        }
        // A target before the start is refused and the position stays as it was. One past the end
        // is accepted, and the block does not grow until a write.
        if (base + move < 0) {
            return STG_E_INVALIDFUNCTION;
        }
        position_ = std::uint64_t(base + move);
        if (newPosition != nullptr) {
            *newPosition = position_;
        }
        return S_OK;
    }

    HRESULT Stat(STATSTG* stat, std::uint32_t) override {
        if (stat == nullptr) {
            return STG_E_INVALIDPOINTER;
        }
        *stat = STATSTG{};
        // Only the size is filled in; the name stays null and the type keeps its STGTY_STREAM
        // default, so the flags make no difference.
        stat->cbSize = GlobalSize(block_);
        return S_OK;
    }

    HGLOBAL Block() const { return block_; }

private:
    HGLOBAL block_;
    bool deleteOnRelease_;
    std::uint64_t position_ = 0;
};

}  // namespace

// The stream must not be null, as the methods use it unchecked, and with soReference it must
// outlive the adapter.
TStreamAdapter::TStreamAdapter(TStream* stream, TStreamOwnership ownership)
    : stream_(stream), ownership_(ownership) {}

TStreamAdapter::~TStreamAdapter() {
    if (ownership_ == soOwned) {
        delete stream_;
    }
}

HRESULT TStreamAdapter::Read(void* pv, std::uint32_t cb, std::uint32_t* read) {
    if (pv == nullptr && cb > 0) {
        return STG_E_INVALIDPOINTER;
    }
    const std::int64_t count = stream_->Read(pv, cb);
    if (read != nullptr) {
        *read = std::uint32_t(std::max<std::int64_t>(0, count));
    }
    return count >= 0 ? S_OK : S_FALSE;
}

HRESULT TStreamAdapter::Write(const void* pv, std::uint32_t cb, std::uint32_t* written) {
    if (pv == nullptr && cb > 0) {
        return STG_E_INVALIDPOINTER;
    }
    const std::int64_t count = stream_->Write(pv, cb);
    if (written != nullptr) {
        *written = std::uint32_t(std::max<std::int64_t>(0, count));
    }
    // A short write counts as a failure, yet written still tells how many bytes were taken.
    return count == cb ? S_OK : STG_E_WRITEFAULT;
}

HRESULT TStreamAdapter::Seek(std::int64_t move, std::uint32_t origin, std::uint64_t* newPosition) {
    // Checked before the cast, which relies on TSeekOrigin numbering start, current and end as 0,
    // 1 and 2 like the STREAM_SEEK constants.
    if (origin > STREAM_SEEK_END) {
        return STG_E_INVALIDFUNCTION;
    }
    const std::int64_t position = stream_->Seek(move, TSeekOrigin(origin));
    if (position < 0) {
        return STG_E_INVALIDFUNCTION;
    }
    if (newPosition != nullptr) {
        *newPosition = std::uint64_t(position);
    }
    return S_OK;
}

HRESULT TStreamAdapter::Stat(STATSTG* stat, std::uint32_t) {
    if (stat == nullptr) {
        return STG_E_INVALIDPOINTER;
    }
    *stat = STATSTG{};
    stat->cbSize = std::uint64_t(std::max<std::int64_t>(0, stream_->Size()));
    return S_OK;
}

HRESULT CreateStreamOnHGlobal(HGLOBAL block, bool deleteOnRelease, IStreamPtr* stream) {
    if (stream == nullptr) {
        return E_INVALIDARG;
    }
    // Emptied first, so the caller holds no stale stream when the allocation fails.
    stream->reset();
    if (block == nullptr) {
        block = GlobalAlloc(GMEM_MOVEABLE, 0);
        if (block == nullptr) {
            return E_OUTOFMEMORY;
        }
        // The caller has no handle to a block made here, so the stream frees it whatever was
        // passed.
        deleteOnRelease = true;
    }
    *stream = std::make_shared<HGlobalStream>(block, deleteOnRelease);
    return S_OK;
}

HRESULT GetHGlobalFromStream(const IStreamPtr& stream, HGLOBAL* block) {
    // The cast gives null for an empty pointer and for other stream kinds such as TStreamAdapter;
    // both end in E_INVALIDARG. The handle returned still belongs to the stream if that was made
    // to free it.
    const auto* global = dynamic_cast<const HGlobalStream*>(stream.get());
    if (global == nullptr || block == nullptr) {
        return E_INVALIDARG;
    }
    *block = global->Block();
    return S_OK;
}

bool ReadWholeStream(IStream& stream, std::vector<unsigned char>& bytes) {
    bytes.clear();
    if (FAILED(stream.Seek(0, STREAM_SEEK_SET, nullptr))) {
        return false;
    }
    unsigned char chunk[65536];
    for (;;) {
        std::uint32_t read = 0;
        if (FAILED(stream.Read(chunk, sizeof chunk, &read))) {
            return false;
        }
        // Only an empty read ends the loop, as a short one may be followed by more. For 100000
        // bytes from a memory block the reads give 65536, 34464 and 0. On a false return, bytes
        // keeps what was read so far.
        if (read == 0) {
            return true;
        }
        bytes.insert(bytes.end(), chunk, chunk + read);
    }
}
