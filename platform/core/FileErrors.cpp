/*
 * Classifies a file by its mode and turns the layer's error numbers into text. One int carries 0,
 * errno values and the negative constants alike, so a result can go to the text lookup without
 * being sorted first.
 */
#include "platform/core/FileErrors.h"

#include "platform/core/SysError.h"

#include <cerrno>

int NotRegularFileError(const struct stat& Status) {
    // Folders are tested first because they have an errno of their own; the check below would
    // report them as kNotRegularFile.
    if (S_ISDIR(Status.st_mode)) {
        return EISDIR;
    }
    return S_ISREG(Status.st_mode) ? 0 : kNotRegularFile;
}

bool HeldByAnotherProcess(int Error) {
    // kLockHeld is not among these: it concerns a lock file, not the content being read.
    return Error == kContentBusy || Error == kChangedWhileRead;
}

String FileErrorText(int Error) {
    switch (Error) {
        case kNotRegularFile:
            return QStringLiteral("Is not a regular file");
        case kOverLimit:
            return QStringLiteral("Larger than this file may be");
        case kForeignLink:
            return QStringLiteral("Is a link of another user in a shared folder");
        case kWouldWait:
            return QStringLiteral("Would wait for data, as no regular file does");
        case kTooLargeToHold:
            return QStringLiteral("More than this program can hold");
        case kForeignFile:
            return QStringLiteral("Is a file of another user in a shared folder");
        case kContentBusy:
            return QStringLiteral("Is locked by another process");
        case kReplacedMeanwhile:
            return QStringLiteral("Was replaced by another file while it was saved");
        case kLockHeld:
            return QStringLiteral("Held by another process");
        case kChangedWhileRead:
            return QStringLiteral("Was changed by another process while it was read");
        case kLinkedFile:
            return QStringLiteral("Is a file with several hard links in a shared folder");
        // Errno values land here, and so would a negative constant that has no case above.
        default:
            return SysErrorMessage(Error);
    }
}
