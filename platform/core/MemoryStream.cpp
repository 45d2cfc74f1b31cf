#include "platform/core/MemoryStream.h"

#include "platform/core/AtomicFile.h"

#include <algorithm>
#include <cstring>
#include <string_view>

std::int64_t TMemoryStream::Read(void* Buffer, std::int64_t Count) {
    const std::int64_t size = Size();
    if (position_ < 0 || Count <= 0 || position_ >= size) {
        return 0;
    }
    const std::int64_t n = std::min(Count, size - position_);
    std::memcpy(Buffer, data_.data() + position_, std::size_t(n));
    position_ += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* Buffer, std::int64_t Count) {
    if (position_ < 0 || Count <= 0) {
        return 0;
    }
    if (position_ + Count > Size()) {
        data_.resize(std::size_t(position_ + Count));
    }
    std::memcpy(data_.data() + position_, Buffer, std::size_t(Count));
    position_ += Count;
    return Count;
}

std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    switch (Origin) {
        case soBeginning:
            position_ = Offset;
            break;
        case soCurrent:
            position_ += Offset;
            break;
        case soEnd:
            position_ = Size() + Offset;
            break;
    }
    return position_;
}

void TMemoryStream::SetSize(std::int64_t NewSize) {
    data_.resize(std::size_t(std::max<std::int64_t>(NewSize, 0)));
    position_ = std::min(position_, Size());
}

void TMemoryStream::Clear() {
    data_.clear();
    position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& Stream) {
    Stream.SetPosition(0);
    const std::int64_t size = Stream.Size();
    SetSize(size);
    Stream.ReadBuffer(data_.data(), size);
    position_ = 0;
}

void TMemoryStream::SaveToStream(TStream& Stream) {
    Stream.WriteBuffer(data_.data(), Size());
}

void TMemoryStream::LoadFromFile(const String& FileName) {
    const AnsiString bytes = ReadWholeFile(FileName);
    Clear();
    WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
    position_ = 0;
}

void TMemoryStream::SaveToFile(const String& FileName) {
    // A file that was writable in a closed folder has always taken a stream's save.
    WriteFileAtomically(FileName, std::string_view(data_.data(), data_.size()),
                        WhenNoFileCanBeMade::WriteInPlace);
}
