// Ordinary users for the file tests whose case root's rights hide (a read-only file, a file of
// another user, a folder shared by a group): a forked child drops to one, and the test hands it
// the files it needs. Under an ordinary account the tests already run as one, and nothing changes
// hands.
#pragma once

#include "platform/core/String.h"
#include "tests/platform/core/FullDisk.h"

#include <QtCore/QFile>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <functional>
#include <vector>

constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOrdinaryGroup = 65534;
// A second member of a group that shares a folder, and that group: ids no account of the
// machine needs to have.
constexpr uid_t kOtherMember = 4244;
constexpr gid_t kSharedGroup = 4242;
// The child's answer when it could not become the ordinary user, and when an exception escaped
// its work.
constexpr int kNotOrdinary = 98;
constexpr int kEscaped = 99;

inline bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// In a forked child: becomes User with Group as its only group. False when the system refused.
inline bool BecomeUser(uid_t User, gid_t Group) {
    return ::setgroups(1, &Group) == 0 && ::setgid(Group) == 0 && ::setuid(User) == 0;
}

// Runs Work in a forked child as the ordinary user, member of OtherGroups besides its own, and
// gives Work's answer (128 + the signal's number when one ended the child, as a shell tells).
inline int RunAsOrdinaryUser(const std::function<int()>& Work,
                             std::vector<gid_t> OtherGroups = {}) {
    const int status = RunForked([&] {
        if (RunningAsRoot()) {
            OtherGroups.push_back(kOrdinaryGroup);
            if (::setgroups(OtherGroups.size(), OtherGroups.data()) != 0 ||
                ::setgid(kOrdinaryGroup) != 0 || ::setuid(kOrdinaryUser) != 0) {
                return kNotOrdinary;
            }
        }
        try {
            return Work();
        } catch (...) {
            return kEscaped;  // never into the test that forked it
        }
    });
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// Gives a file or folder to Owner and Group where the tests run as root; true when done or
// not needed.
inline bool GiveTo(const String& Path, uid_t Owner = kOrdinaryUser, gid_t Group = kOrdinaryGroup) {
    return !RunningAsRoot() || ::chown(QFile::encodeName(Path).constData(), Owner, Group) == 0;
}
