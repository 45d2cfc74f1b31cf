// How a save of a file's content failed, as both saves report it (the renamed one, AtomicFile.h,
// and the one written in place, InPlaceSave.h).
#pragma once

// What a save did last before it stopped: making the temporary file, writing the content (the
// writes, the sync and the close), or putting it in the file's place (the rename, and the
// folder's sync, after which the new content is in place but perhaps not yet on the disk).
enum class SaveStep { Create, Write, Replace };
struct SaveFailure {
    SaveStep step;
    int error;  // errno, or one of the layer's own errors (FileErrors.h)
};
