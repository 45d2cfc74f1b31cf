// For the file tests that run as root: a forked child that gives up root for an ordinary user,
// so that the file system's permission checks apply to it.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

// Users and a group that no account of the machine needs to have.
constexpr uid_t kOrdinaryUser = 4243;
constexpr uid_t kOtherMember = 4244;
constexpr gid_t kSharedGroup = 4242;

// In a forked child: becomes User with Group as its only group. False when the system refused.
inline bool BecomeUser(uid_t User, gid_t Group) {
    return ::setgroups(1, &Group) == 0 && ::setgid(Group) == 0 && ::setuid(User) == 0;
}
