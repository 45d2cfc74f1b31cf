// What every save and load does with a name that leads to no regular file (a FIFO, a socket, a
// device node, a link to one): a save is refused and the node stays as it was, a read neither
// waits for a FIFO's writer nor reads a device without end, and nothing is left beside the name.
// None of them opens the node at all: an inotify watch on it sees no open.
// Each operation runs on a thread of its own, so that one that hangs fails the test at the limit
// instead of holding the suite.
#include "device/ConfigFileFormat.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/IniFile.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StringList.h"
#include "platform/system/Registry.h"
#include "tests/kit/ScopedConfigHome.h"
#include "tests/kit/TestLimits.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeinfo>

namespace {

enum class Node { Fifo, Socket, NullDevice, ZeroDevice, MachineZero };

struct Kind {
    const char* name;  // the test's
    const char* what;
    Node node;
    bool linked;  // the name given is a link to the node
};

std::ostream& operator<<(std::ostream& Out, const Kind& K) {
    return Out << K.what;
}

QByteArray Native(const String& Path) {
    return QFile::encodeName(Path);
}

// Makes the node at Path: 0 or the errno.
int MakeNode(Node Made, const String& Path) {
    const QByteArray path = Native(Path);
    switch (Made) {
        case Node::Fifo:
            return ::mkfifo(path.constData(), 0666) == 0 ? 0 : errno;
        case Node::Socket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (std::size_t(path.size()) >= sizeof address.sun_path) {
                return ENAMETOOLONG;
            }
            std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool bound =
                ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            const int error = bound ? 0 : errno;
            ::close(fd);
            return error;
        }
        case Node::NullDevice:
        case Node::ZeroDevice: {
            const dev_t device = ::makedev(1, Made == Node::NullDevice ? 3 : 5);
            return ::mknod(path.constData(), S_IFCHR | 0666, device) == 0 ? 0 : errno;
        }
        case Node::MachineZero:
            return 0;  // the machine's own, never made nor changed here
    }
    return EINVAL;
}

// Where a case puts its node: the name the operation is given and the node it leads to.
struct Placed {
    String name;
    String node;
    int error = 0;
};
Placed Place(const Kind& K, const String& Name) {
    const String folder = QFileInfo(Name).path();
    Placed placed{Name, Name, 0};
    if (K.node == Node::MachineZero) {
        placed.node = QStringLiteral("/dev/zero");
    } else if (K.linked) {
        placed.node = folder + QStringLiteral("/node");
    }
    placed.error = MakeNode(K.node, placed.node);
    if (placed.error == 0 && K.linked &&
        ::symlink(Native(placed.node).constData(), Native(Name).constData()) != 0) {
        placed.error = errno;
    }
    return placed;
}

// What identifies a node: a save that replaced it leaves another inode or another kind.
struct NodeState {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    dev_t special = 0;
    bool operator==(const NodeState&) const = default;
};
std::optional<NodeState> StateOf(const String& Path) {
    struct stat status {};
    if (::lstat(Native(Path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return NodeState{status.st_dev, status.st_ino, status.st_mode, status.st_rdev};
}

QStringList Entries(const String& Folder) {
    return QDir(Folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Tells whether anything opened a node since the watch was set: the kernel reports each open of
// it, of a FIFO or a device as of a file, whichever end and however it ended.
class OpenWatch {
public:
    explicit OpenWatch(const String& Node)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watch_(fd_ < 0 ? -1 : ::inotify_add_watch(fd_, Native(Node).constData(), IN_OPEN)) {}
    ~OpenWatch() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool Watching() const { return watch_ >= 0; }
    bool SawOpen() const {
        alignas(inotify_event) char events[4096];
        const ssize_t got = ::read(fd_, events, sizeof events);
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if ((event->mask & IN_OPEN) != 0) {
                return true;
            }
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
        return false;
    }

private:
    int fd_;
    int watch_;
};

// A FIFO's read end, held open so that a writer's open, which would fail with no reader, would
// succeed and be seen.
class HeldReadEnd {
public:
    explicit HeldReadEnd(const String& Fifo)
        : fd_(::open(Native(Fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~HeldReadEnd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    HeldReadEnd(const HeldReadEnd&) = delete;
    HeldReadEnd& operator=(const HeldReadEnd&) = delete;

private:
    int fd_;
};

// What an operation came to: what it returned, or the exception it raised.
using Operation = std::function<std::string()>;
std::string Outcome(const Operation& Run) {
    try {
        return Run();
    } catch (const Exception& e) {
        return "raised: " + e.Message().toStdString();
    } catch (const std::exception& e) {
        return std::string("raised ") + typeid(e).name() + ": " + e.what();
    }
}

// The operation's outcome, run on a thread of its own; "hung" when it did not end within the
// limit. A thread held in a FIFO's open is then let go by opening the FIFO's other end (its
// read end stays open until the thread ends, so that a late write raises no SIGPIPE).
std::string WithinLimit(Operation Run, const std::optional<String>& Fifo) {
    auto done = std::make_shared<std::promise<std::string>>();
    std::future<std::string> outcome = done->get_future();
    std::thread worker([done, Run = std::move(Run)] { done->set_value(Outcome(Run)); });
    if (outcome.wait_for(ConditionLimit()) == std::future_status::ready) {
        worker.join();
        return outcome.get();
    }
    int readEnd = -1;
    if (Fifo) {
        readEnd = ::open(Native(*Fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const int writeEnd = ::open(Native(*Fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writeEnd >= 0) {
            ::close(writeEnd);
        }
    }
    const bool ended = outcome.wait_for(ConditionLimit()) == std::future_status::ready;
    if (ended) {
        worker.join();
    } else {
        worker.detach();  // holds only what it shares with no one else
    }
    if (readEnd >= 0) {
        ::close(readEnd);
    }
    return "hung (then " + (ended ? outcome.get() : std::string("still running")) + ")";
}

struct OperationCase {
    const char* what;
    bool onRegistry;  // the name is the registry store's
    bool writes;
    // What the operation does with the name it is given, and the outcome expected of it with
    // Name and Node (the file the name leads to).
    std::function<std::string(const String& Name)> run;
    std::function<std::string(const String& Name, const String& Node)> expected;
};

std::string NotRegularOnCreate(const String& Name) {
    return "raised: Cannot create file \"" + Name.toStdString() + "\". Is not a regular file";
}

std::string NotRegularOnOpen(const String& Name) {
    return "raised: Cannot open file \"" + Name.toStdString() + "\". Is not a regular file";
}

const std::vector<OperationCase>& Operations() {
    using FileSystemCalls::Call;
    using FileSystemCalls::Phase;
    using FileSystemCalls::Site;
    static const std::vector<OperationCase> operations = {
        {"a save", false, true,
         [](const String& Name) {
             WriteFileAtomically(Name, "new");
             return std::string("saved");
         },
         [](const String& Name, const String&) { return NotRegularOnCreate(Name); }},
        {"a string list's save", false, true,
         [](const String& Name) {
             TStringList list;
             list.Add("new");
             list.SaveToFile(Name);
             return std::string("saved");
         },
         [](const String& Name, const String&) { return NotRegularOnCreate(Name); }},
        {"a stream's save in a folder that takes no new file", false, true,
         [](const String& Name) {
             // The temporary file cannot be made: the stream writes in place.
             const FileSystemCalls::ScopedHook closedFolder([opens = 0](const Site& site) mutable {
                 return site.call == Call::Open && site.phase == Phase::Before && ++opens == 1
                            ? EACCES
                            : 0;
             });
             TMemoryStream stream;
             stream.WriteBuffer("new", 3);
             stream.SaveToFile(Name);
             return std::string("saved");
         },
         [](const String& Name, const String&) { return NotRegularOnCreate(Name); }},
        {"an INI write and sync", false, true,
         [](const String& Name) {
             TIniFile ini(Name);
             ini.WriteString("S", "K", "V");
             ini.UpdateFile();
             return std::string("written");
         },
         [](const String&, const String& Node) {
             return "raised: Unable to write to " + Node.toStdString() + ". Is not a regular file";
         }},
        {"a registry change", true, true,
         [](const String&) {
             TRegistry registry;
             registry.OpenKey("\\Software\\Quorvan", true);
             return std::string("changed");
         },
         [](const String& Name, const String&) { return NotRegularOnCreate(Name); }},
        {"an INI read", false, false,
         [](const String& Name) {
             return "read " + TIniFile(Name).ReadString("S", "K", "the default").toStdString();
         },
         [](const String&, const String&) { return std::string("read the default"); }},
        {"a registry read", true, false,
         [](const String&) {
             TRegistry registry(KEY_READ);
             return std::string(registry.OpenKeyReadOnly("\\Software\\Quorvan") ? "a key"
                                                                                : "no key");
         },
         [](const String&, const String&) { return std::string("no key"); }},
        {"a whole file's read", false, false,
         [](const String& Name) { return "read " + ReadWholeFile(Name); },
         [](const String& Name, const String&) { return NotRegularOnOpen(Name); }},
        {"a stream's load", false, false,
         [](const String& Name) {
             TMemoryStream stream;
             stream.LoadFromFile(Name);
             return "read " + std::to_string(stream.Size()) + " bytes";
         },
         [](const String& Name, const String&) { return NotRegularOnOpen(Name); }},
        {"a configuration file's load", false, false,
         [](const String& Name) { return "read " + ReadConfigFileBytes(Name); },
         [](const String& Name, const String&) { return NotRegularOnOpen(Name); }},
    };
    return operations;
}

class NodeTargets : public ::testing::TestWithParam<Kind> {};

TEST_P(NodeTargets, AreRefusedAtOnceAndStayAsTheyWere) {
    const Kind kind = GetParam();
    {
        // A device node may be made only where the process may (root, a file system without
        // nodev); the other kinds need no right.
        const QTemporaryDir probe;
        const Placed tried = Place(kind, probe.filePath(QStringLiteral("probe")));
        if (tried.error == EPERM || tried.error == EACCES) {
            GTEST_SKIP() << "this process may not make " << kind.what << ": "
                         << std::strerror(tried.error);
        }
        ASSERT_EQ(tried.error, 0) << std::strerror(tried.error);
    }
    const std::optional<NodeState> machineZero = StateOf(QStringLiteral("/dev/zero"));
    for (const OperationCase& operation : Operations()) {
        // A save that took the machine's /dev/zero for a file would replace it: the saves
        // through links are tried on the device node made here.
        if (kind.node == Node::MachineZero && operation.writes) {
            continue;
        }
        SCOPED_TRACE(operation.what);
        const ScopedConfigHome home;
        const String name = operation.onRegistry ? RegistryFileName()
                                                 : home.Path() + QStringLiteral("/settings.ini");
        const String folder = QFileInfo(name).path();
        ASSERT_TRUE(QDir().mkpath(folder));
        const Placed placed = Place(kind, name);
        ASSERT_EQ(placed.error, 0) << std::strerror(placed.error);
        const std::optional<NodeState> nameBefore = StateOf(placed.name);
        const std::optional<NodeState> nodeBefore = StateOf(placed.node);
        const QStringList entriesBefore = Entries(folder);
        const std::optional<String> fifo =
            kind.node == Node::Fifo ? std::optional<String>(placed.node) : std::nullopt;
        // The machine's /dev/zero is opened by other programs; the nodes made here by none.
        std::optional<HeldReadEnd> reader;
        if (fifo) {
            reader.emplace(*fifo);
        }
        std::optional<OpenWatch> opens;
        if (kind.node != Node::MachineZero) {
            opens.emplace(placed.node);
            ASSERT_TRUE(opens->Watching()) << std::strerror(errno);
        }

        const std::string outcome =
            WithinLimit([&run = operation.run, name] { return run(name); }, fifo);

        EXPECT_EQ(outcome, operation.expected(placed.name, placed.node));
        EXPECT_EQ(StateOf(placed.name), nameBefore) << "the name as it was";
        EXPECT_EQ(StateOf(placed.node), nodeBefore) << "the node as it was";
        EXPECT_EQ(Entries(folder), entriesBefore) << "nothing made beside it";
        if (opens) {
            EXPECT_FALSE(opens->SawOpen()) << "the node was opened";
        }
    }
    EXPECT_EQ(StateOf(QStringLiteral("/dev/zero")), machineZero);
}

const Kind kKinds[] = {
    {"Fifo", "a FIFO", Node::Fifo, false},
    {"LinkToFifo", "a link to a FIFO", Node::Fifo, true},
    {"Socket", "a socket", Node::Socket, false},
    {"NullDeviceNode", "a null device node", Node::NullDevice, false},
    {"LinkToZeroDeviceNode", "a link to a zero device node", Node::ZeroDevice, true},
    {"LinkToDevZero", "a link to /dev/zero", Node::MachineZero, true},
};

std::string KindName(const ::testing::TestParamInfo<Kind>& Info) {
    return Info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, NodeTargets, ::testing::ValuesIn(kKinds), KindName);

}  // namespace
