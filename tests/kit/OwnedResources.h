// What the code under test holds of the process: only its own descriptors and threads, since
// the rest of the process changes under a test at any time (Qt's thread pool, say, ends its
// idle threads, each with a descriptor, 30 s after their last job).
#pragma once

#include <string>

// How many descriptors of this process are open on a file whose path starts with Prefix (a
// test's folder, a port's device).
int DescriptorsOpenOn(const std::string& Prefix);

// How many threads of this process, besides the calling one, still carry the program's name:
// those that plain std::thread started (a new thread takes its maker's name), as the program's
// own code does. Qt names the threads it starts, so they are not counted.
int ThreadsOfTheProgram();
