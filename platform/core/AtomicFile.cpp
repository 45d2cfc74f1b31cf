#include "platform/core/AtomicFile.h"

#include "platform/core/Exception.h"
#include "platform/core/FileStream.h"

#include <QtCore/QSaveFile>

void WriteFileAtomically(const String& FileName, const AnsiString& Bytes) {
    QSaveFile file(FileName);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(Bytes.data(), qint64(Bytes.size())) == qint64(Bytes.size()) &&
                         file.commit();
    if (!written) {
        throw EFCreateError(
            String("Cannot create file \"%1\". %2").arg(FileName, file.errorString()));
    }
}

AnsiString ReadWholeFile(const String& FileName) {
    // Read until the end rather than trusting the size: devices and pipes report none.
    constexpr std::int64_t kChunk = 64 * 1024;
    TFileStream file(FileName, fmOpenRead);
    AnsiString bytes;
    std::int64_t got = 0;
    do {
        const std::size_t used = bytes.size();
        bytes.resize(used + std::size_t(kChunk));
        got = file.Read(bytes.data() + used, kChunk);
        bytes.resize(used + std::size_t(got));
    } while (got > 0);
    return bytes;
}
