// The name under which the running copies of one program find each other: the executable's
// base name, "-", and the 64-bit FNV-1a hash of its canonical path in 16 hexadecimal digits.
// A copy in another folder gets another name; every build agrees on the hash.
#pragma once

#include "platform/core/String.h"

#include <QtCore/QByteArray>

#include <cstdint>

std::uint64_t Fnv1a64(const QByteArray& bytes);

// Links are resolved (a link to the program gives the program's name); a path that does not
// exist is taken as it is given.
String InstanceName(const String& exePath);
