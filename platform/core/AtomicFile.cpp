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
    TFileStream file(FileName, fmOpenRead);
    AnsiString bytes(std::size_t(file.Size()), '\0');
    bytes.resize(std::size_t(file.Read(bytes.data(), std::int64_t(bytes.size()))));
    return bytes;
}
