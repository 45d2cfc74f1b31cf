// What the password database tells of a user's account.
#pragma once

#include "platform/core/String.h"

#include <sys/types.h>

// The account's home folder, or "" where the database has no such account.
String AccountHome(uid_t User);
// The account's login name, or the user's number where the database has no such account.
String AccountName(uid_t User);
