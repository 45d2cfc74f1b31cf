/*
 * A listener and a client meet at a Unix stream socket. The constructor binds and listens, then a
 * QSocketNotifier drives AcceptPending, which hands each waiting connection to Serve, and Serve
 * runs the callback when the request matches. SendRaise connects, retrying while nobody listens,
 * and sends the request without waiting for an answer. Both ends build their address through
 * AddressOf, so an overlong path raises in either.
 */
#include "platform/system/RaiseChannel.h"

#include "platform/core/Clock.h"
#include "platform/core/Exception.h"
#include "platform/core/SysError.h"

#include <QtCore/QSocketNotifier>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr char kRaiseRequest[] = "raise";
constexpr int kRequestWaitMs = 200;  // a client writes its request right after connecting
constexpr std::uint32_t kRetryStepMs = 50;

[[noreturn]] void RaiseSocketError(const char* what, const String& path, int error) {
    throw EOSError(QStringLiteral("Cannot %1 the instance socket %2: %3")
                       .arg(QLatin1String(what), path, SysErrorMessage(error)),
                   error);
}

sockaddr_un AddressOf(const String& path) {
    const QByteArray bytes = path.toLocal8Bit();
    if (std::size_t(bytes.size()) > MaxSocketPathBytes()) {
        throw EOSError(QStringLiteral("The instance socket path %1 is longer than %2 bytes")
                           .arg(path)
                           .arg(MaxSocketPathBytes()),
                       ENAMETOOLONG);
    }
    // Zeroed first: the path is copied without its NUL, and the length check leaves at least one
    // zero byte after it.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), std::size_t(bytes.size()));
    return address;
}

FileDescriptor NewSocket(int flags) {
    return FileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0));
}

ino_t InodeOf(const String& path) {
    struct stat status {};
    return ::lstat(path.toLocal8Bit().constData(), &status) == 0 ? status.st_ino : 0;
}

}  // namespace

std::size_t MaxSocketPathBytes() {
    return sizeof(sockaddr_un::sun_path) - 1;
}

RaiseListener::RaiseListener(const String& socketPath, std::function<void()> onRaise)
    : path_(socketPath), onRaise_(std::move(onRaise)) {
    const sockaddr_un address = AddressOf(path_);
    // Non-blocking, so that the accept loop in AcceptPending ends on an empty queue instead of
    // stalling the thread.
    socket_ = NewSocket(SOCK_NONBLOCK);
    if (!socket_.Valid()) {
        RaiseSocketError("create", path_, errno);
    }
    // bind refuses a name that exists, so the old one goes first; a missing one is fine.
    if (::unlink(address.sun_path) != 0 && errno != ENOENT) {
        RaiseSocketError("replace", path_, errno);
    }
    if (::bind(socket_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        RaiseSocketError("bind", path_, errno);
    }
    // Taken after bind, which creates the file; the destructor compares it before unlinking.
    inode_ = InodeOf(path_);
    if (::listen(socket_.Get(), 16) != 0) {
        RaiseSocketError("listen on", path_, errno);
    }
    notifier_ = std::make_unique<QSocketNotifier>(socket_.Get(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { AcceptPending(); });
}

RaiseListener::~RaiseListener() {
    // The notifier goes before the descriptor it watches is closed.
    notifier_.reset();
    socket_.Reset();
    if (inode_ != 0 && InodeOf(path_) == inode_) {
        ::unlink(path_.toLocal8Bit().constData());
    }
}

void RaiseListener::AcceptPending() {
    for (;;) {
        FileDescriptor connection(::accept4(socket_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!connection.Valid()) {
            return;  // nothing more pending (or a connection that went away)
        }
        Serve(connection.Get());
    }
}

void RaiseListener::Serve(int connection) {
    char buffer[16] = {};
    std::size_t length = 0;
    pollfd wait{connection, POLLIN, 0};
    // Ends on a full buffer, the client's close, an error or 200 ms without data. A stream may
    // split the request: "ra" and "ise" are gathered to length 5 before the comparison.
    while (length<sizeof buffer&& ::poll(&wait, 1, kRequestWaitMs)> 0) {
        const ssize_t got = ::read(connection, buffer + length, sizeof buffer - length);
        if (got <= 0) {
            break;
        }
        length += std::size_t(got);
    }
    const QByteArray request = QByteArray(buffer, qsizetype(length)).trimmed();
    if (request == kRaiseRequest && onRaise_) {
        onRaise_();
    }
}

bool SendRaise(const String& socketPath, std::uint32_t patienceMs) {
    const sockaddr_un address = AddressOf(socketPath);
    const std::uint64_t deadline = GetTickCount() + patienceMs;
    for (;;) {
        const FileDescriptor client = NewSocket(0);
        if (!client.Valid()) {
            return false;
        }
        if (::connect(client.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
            0) {
            const std::size_t length = sizeof kRaiseRequest - 1;
            // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE. True means
            // the bytes were queued, not that the callback ran.
            return ::send(client.Get(), kRaiseRequest, length, MSG_NOSIGNAL) == ssize_t(length);
        }
        // No file yet, or a file nobody listens on; other errors end the attempt at once. With a
        // patience of 120 the tries come at about 0, 50, 100 and 150 ms.
        const bool notListening = errno == ENOENT || errno == ECONNREFUSED;
        if (!notListening || GetTickCount() >= deadline) {
            return false;
        }
        Sleep(kRetryStepMs);
    }
}
