// The platform's byte stream: a position in a sequence of bytes that can be read, written and
// moved.
#pragma once

#include "platform/core/Classes.h"

#include <cstdint>

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
public:
    // Each returns how many bytes it moved (0 at the end or on failure).
    virtual std::int64_t Read(void* Buffer, std::int64_t Count) = 0;
    virtual std::int64_t Write(const void* Buffer, std::int64_t Count) = 0;
    // Returns the new position.
    virtual std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) = 0;

    std::int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(std::int64_t Pos) { Seek(Pos, soBeginning); }
    virtual std::int64_t Size();
    virtual void SetSize(std::int64_t NewSize) = 0;

    // All or nothing: raise EReadError "Stream read error" / EWriteError "Stream write error"
    // when fewer bytes move.
    void ReadBuffer(void* Buffer, std::int64_t Count);
    void WriteBuffer(const void* Buffer, std::int64_t Count);
    // Copies Count bytes from Source's position; Count 0 copies all of Source from its start.
    // Returns the bytes copied.
    std::int64_t CopyFrom(TStream& Source, std::int64_t Count);
};
