/*
 * Chooses the folder's path, makes it if missing, then checks what is there before handing the
 * path out. The check runs for a new folder and a found one alike, and each failure leaves as an
 * EOSError through Refuse.
 */
#include "platform/system/InstanceFolder.h"

#include "platform/core/Exception.h"
#include "platform/core/SysError.h"

#include <QtCore/QDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

[[noreturn]] void Refuse(const String& text, int error = 0) {
    throw EOSError(text, error);
}

String ChooseFolder() {
    const char* const runtime = std::getenv("XDG_RUNTIME_DIR");
    // An unset, empty or relative value falls through to the temporary directory, where the user
    // id keeps the users' folders apart.
    if (runtime != nullptr && runtime[0] == '/') {
        return QString::fromLocal8Bit(runtime) + QStringLiteral("/qv61");
    }
    return QDir::tempPath() + QStringLiteral("/qv61-%1").arg(::geteuid());
}

void CheckPrivate(const String& folder) {
    struct stat status {};
    // lstat looks at the entry itself, so a link to a folder fails the S_ISDIR test below.
    if (::lstat(folder.toLocal8Bit().constData(), &status) != 0) {
        const int error = errno;
        Refuse(QStringLiteral("Cannot use the instance folder %1: %2")
                   .arg(folder, SysErrorMessage(error)),
               error);
    }
    if (!S_ISDIR(status.st_mode)) {
        Refuse(QStringLiteral("The instance folder %1 is not a folder").arg(folder));
    }
    if (status.st_uid != ::geteuid()) {
        Refuse(QStringLiteral("The instance folder %1 belongs to another user").arg(folder));
    }
    // Any group or other bit is refused: 0750 & 077 leaves 050, while 0700 leaves 0.
    if ((status.st_mode & 077) != 0) {
        Refuse(QStringLiteral("The instance folder %1 is open to other users (mode %2)")
                   .arg(folder)
                   .arg(status.st_mode & 0777, 4, 8, QLatin1Char('0')));
    }
}

}  // namespace

String InstanceFolder() {
    const String folder = ChooseFolder();
    if (::mkdir(folder.toLocal8Bit().constData(), 0700) != 0 && errno != EEXIST) {
        // Saved first, as building the message could change errno.
        const int error = errno;
        Refuse(QStringLiteral("Cannot create the instance folder %1: %2")
                   .arg(folder, SysErrorMessage(error)),
               error);
    }
    CheckPrivate(folder);
    return folder;
}
