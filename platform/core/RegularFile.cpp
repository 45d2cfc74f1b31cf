#include "platform/core/RegularFile.h"

#include "platform/core/FileSystemCalls.h"
#include "platform/core/HookedDescriptor.h"
#include "platform/core/SysError.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace {

namespace fs = FileSystemCalls;

// 0 when Status is a regular file, or why it is not one to read.
int ReadableKind(const struct stat& Status) {
    if (S_ISDIR(Status.st_mode)) {
        return EISDIR;
    }
    return S_ISREG(Status.st_mode) ? 0 : kNotRegularFile;
}

int OpenWithoutWaiting(const QByteArray& NativePath) {
    int fd = -1;
    do {
        fd = fs::Open(NativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Reads to the end of the file, or past Limit: 0 or the error.
int ReadAll(int Fd, std::size_t Limit, std::size_t SizeHint, AnsiString& Bytes) {
    constexpr std::size_t kChunk = 64 * 1024;
    Bytes.reserve(std::min(SizeHint, Limit) + 1);
    ssize_t got = 0;
    do {
        const std::size_t used = Bytes.size();
        if (used > Limit) {
            return kOverLimit;  // the file grew while it was read
        }
        // One byte past the limit tells a file over it from one that just fits.
        const std::size_t room = Limit - used;
        const std::size_t asked = room >= kChunk ? kChunk : room + 1;
        Bytes.resize(used + asked);
        got = fs::Read(Fd, Bytes.data() + used, asked);
        Bytes.resize(used + std::size_t(std::max<ssize_t>(got, 0)));
    } while (got > 0 || (got < 0 && errno == EINTR));
    return got < 0 ? errno : 0;
}

}  // namespace

String FileErrorText(int Error) {
    switch (Error) {
        case kNotRegularFile:
            return QStringLiteral("Is not a regular file");
        case kOverLimit:
            return QStringLiteral("Larger than this file may be");
        default:
            return SysErrorMessage(Error);
    }
}

String SettingsFileErrorText(int Error) {
    return Error == kOverLimit ? QStringLiteral("Larger than the %1 MiB a settings file may hold")
                                     .arg(kSettingsFileLimit >> 20)
                               : FileErrorText(Error);
}

RegularFileRead ReadRegularFile(const QByteArray& NativePath, std::size_t Limit) {
    struct stat status {};
    if (fs::Stat(NativePath.constData(), &status) != 0) {
        return {errno, {}};
    }
    if (const int error = ReadableKind(status)) {
        return {error, {}};
    }
    if (std::size_t(status.st_size) > Limit) {
        return {kOverLimit, {}};
    }
    const HookedDescriptor file(OpenWithoutWaiting(NativePath));
    if (file.Fd() < 0) {
        return {errno, {}};
    }
    // What was checked by name may have been replaced since: the open file is what counts.
    if (fs::FileStat(file.Fd(), &status) != 0) {
        return {errno, {}};
    }
    if (const int error = ReadableKind(status)) {
        return {error, {}};
    }
    ::fcntl(file.Fd(), F_SETFL, ::fcntl(file.Fd(), F_GETFL) & ~O_NONBLOCK);
    RegularFileRead read;
    read.error = ReadAll(file.Fd(), Limit, std::size_t(status.st_size), read.bytes);
    if (read.error != 0) {
        read.bytes.clear();
    }
    return read;
}
