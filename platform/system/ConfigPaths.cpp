/*
 * Finds the per-user folder and makes folders and private files in it. Both makers ask
 * OwnersForNewEntryIn about the parent folder after creating an entry, and when it names owners
 * they apply them through an open descriptor.
 */
#include "platform/system/ConfigPaths.h"

#include "platform/core/CheckedOpen.h"
#include "platform/core/FileOwners.h"
#include "platform/core/LinkWalk.h"
#include "platform/core/UserConfigFolder.h"
#include "platform/system/FileDescriptor.h"

#include <QtCore/QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

String UserConfigDir() {
    return UserConfigFolder();
}

String UserConfigFile(const String& name) {
    const String folder = UserConfigDir();
    return folder.isEmpty() ? String() : folder + u'/' + name;
}

bool MakeFolders(const String& Folder) {
    const QByteArray path = QFile::encodeName(Folder);
    // Makes one level per turn: "/home/u/.config" is cut to "/home", then "/home/u", then taken
    // whole. Searching from index 1 skips the leading slash.
    for (qsizetype end = path.indexOf('/', 1);; end = path.indexOf('/', end + 1)) {
        const QByteArray folder = end < 0 ? path : path.left(end);
        if (!folder.isEmpty() && ::mkdir(folder.constData(), 0777) == 0) {
            if (const std::optional<EntryOwners> owners =
                    OwnersForNewEntryIn(FolderOf(folder.toStdString()).c_str())) {
                // By descriptor, so that nothing put in the folder's place is given away.
                const FileDescriptor made(
                    ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                if (made.Valid()) {
                    ::fchown(made.Get(), owners->owner, owners->group);
                }
            }
        } else if (!folder.isEmpty() && errno != EEXIST) {
            return false;
        }
        if (end < 0) {
            break;
        }
    }
    // EEXIST is also what mkdir reports for a plain file of that name, so this last look decides
    // whether a folder is really there. An empty path fails here too.
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

void MakePrivateFile(const String& File) {
    const std::string path = QFile::encodeName(File).toStdString();
    const FileDescriptor made(
        OpenCheckedForWriting(path, std::nullopt, O_WRONLY, S_IRUSR | S_IWUSR));
    // Failure is silent by contract; callers get no sign that the file was not made.
    if (!made.Valid()) {
        return;
    }
    if (const std::optional<EntryOwners> owners = OwnersForNewEntryIn(FolderOf(path).c_str())) {
        ::fchown(made.Get(), owners->owner, owners->group);
    }
}
