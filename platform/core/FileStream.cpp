#include "platform/core/FileStream.h"

#include "platform/core/Exception.h"
#include "platform/core/FileSizeSignal.h"
#include "platform/core/SysError.h"

#include <QtCore/QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace {

int OpenFlags(std::uint16_t mode) {
    if ((mode & fmCreate) == fmCreate) {
        return O_RDWR | O_CREAT | O_TRUNC;
    }
    switch (mode & 0x3) {
        case fmOpenWrite:
            return O_WRONLY;
        case fmOpenReadWrite:
            return O_RDWR;
        default:
            return O_RDONLY;
    }
}

// Repeats a partial read or write until Count bytes moved, the file ends or it fails.
template <class Transfer, class Byte>
std::int64_t TransferAll(Transfer transfer, int fd, Byte* data, std::int64_t Count) {
    std::int64_t done = 0;
    while (done < Count) {
        const ssize_t n = transfer(fd, data + done, std::size_t(Count - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += n;
    }
    return done;
}

// Opens without waiting: a FIFO's open waits for the other end, for ever when none comes.
int OpenWithoutWaiting(const QByteArray& Path, int Flags) {
    int fd = -1;
    do {
        fd = ::open(Path.constData(), Flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

TFileStream::TFileStream(const String& FileName, std::uint16_t Mode) : fileName_(FileName) {
    const QByteArray path = QFile::encodeName(FileName);
    // The open never waits. A FIFO with no writer then reads as empty, and one with no reader
    // refuses a writer (ENXIO); what opened is read and written as usual, waiting for the data.
    const int flags = OpenFlags(Mode);
    fd_ = OpenWithoutWaiting(path, flags);
    struct stat info {};
    // A FIFO open for reading and writing is both its ends, so it never lacks a reader: what is
    // written with nobody at the other end is lost, and once the pipe is full the write waits for
    // ever. A stream that writes takes the writing end alone.
    if (fd_ >= 0 && (flags & O_ACCMODE) == O_RDWR && ::fstat(fd_, &info) == 0 &&
        S_ISFIFO(info.st_mode)) {
        ::close(fd_);
        fd_ = OpenWithoutWaiting(path, (flags & ~O_ACCMODE) | O_WRONLY);
    }
    if (fd_ >= 0 && ::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd_);  // a folder opens on this system, but it is no file to stream
        fd_ = -1;
        errno = EISDIR;
    }
    if (fd_ >= 0) {
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    }
    if (fd_ < 0) {
        const String reason = SysErrorMessage(errno);
        if ((Mode & fmCreate) == fmCreate) {
            throw EFCreateError(String("Cannot create file \"%1\". %2").arg(FileName, reason));
        }
        throw EFOpenError(String("Cannot open file \"%1\". %2").arg(FileName, reason));
    }
}

TFileStream::~TFileStream() {
    ::close(fd_);
}

std::int64_t TFileStream::Read(void* Buffer, std::int64_t Count) {
    return TransferAll(::read, fd_, static_cast<char*>(Buffer), Count);
}

std::int64_t TFileStream::Write(const void* Buffer, std::int64_t Count) {
    const FileSizeSignalHeld held;
    return TransferAll(::write, fd_, static_cast<const char*>(Buffer), Count);
}

std::int64_t TFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    const int whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
    return ::lseek(fd_, off_t(Offset), whence);
}

void TFileStream::SetSize(std::int64_t NewSize) {
    if (::ftruncate(fd_, off_t(NewSize)) != 0) {
        throw EStreamError(
            String("Cannot set the size of \"%1\". %2").arg(fileName_, SysErrorMessage(errno)));
    }
    if (Position() > NewSize) {
        SetPosition(NewSize);
    }
}
