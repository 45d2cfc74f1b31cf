// Names of the files made beside another for a while (a save's new content, the copy of the old,
// a lock file's replacement): the other's name, a dot, six random letters of kBesideLetters and
// a suffix that tells what it holds.
#pragma once

#include <string>
#include <string_view>

// A fresh such name beside Target for Suffix. A long name is cut so that the new one still fits a
// folder entry, between whole characters, so that a user who finds it left reads its name.
std::string NameBeside(const std::string& Target, std::string_view Suffix);
