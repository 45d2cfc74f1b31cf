// The folder of the program's per-user files (the registry store, the port map, settings), as
// the XDG base directory rules place it: $XDG_CONFIG_HOME/qv61 where that is an absolute path,
// else ~/.config/qv61, the home taken from HOME or, where that is unset or empty, from the
// password database for the user running the program. A relative XDG_CONFIG_HOME is ignored
// (the rules say so), so no file lands wherever the program was started, nor at the file
// system's root for a job without HOME. Empty when no home is known at all: the files are then
// not found, and their writes are refused.
#pragma once

#include "platform/core/String.h"

String UserConfigFolder();
