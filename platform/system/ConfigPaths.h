// Where the program keeps its per-user files: $XDG_CONFIG_HOME/qv61, or ~/.config/qv61 (see
// UserConfigFolder for the rules).
#pragma once

#include "platform/core/String.h"

// Empty when no home is known.
String UserConfigDir();
// A file in that folder; empty when there is none.
String UserConfigFile(const String& name);

// Makes Folder and the folders above it that are missing, as mkdir -p does. A folder root makes
// in a folder another user owns gets that folder's owner and group, so that a first run under
// sudo (HOME kept) leaves ~/.config and ~/.config/qv61 the user's. False when a folder could not
// be made.
bool MakeFolders(const String& Folder);

// Makes File empty and its user's alone (0600) where nothing has that name yet, not even a link,
// so that a file of the user's own settings that the program makes is no other user's to read (a
// save then keeps those bits). Made by root in a folder another user owns, it is that folder's
// owner's and group's. Nothing happens where the name is taken or the file cannot be made.
void MakePrivateFile(const String& File);
