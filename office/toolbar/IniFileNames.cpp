/*
 * Turns an INI file name from a component's settings into a full path, creating the configuration
 * folder on request.
 */
#include "office/toolbar/IniFileNames.h"

#include "platform/system/ConfigPaths.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace AdvToolBar {

String IniFileName(const String& Key) {
    String name = Key;
    // Done before the test below, so "a\b.ini" is seen to have a folder.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!name.contains(QLatin1Char('/'))) {
        return UserConfigFile(name);
    }
    return QDir::cleanPath(QDir::current().absoluteFilePath(name));
}

String PreparedIniFileName(const String& Key) {
    const String fileName = IniFileName(Key);
    if (QFileInfo(fileName).absolutePath() == UserConfigDir()) {
        MakeFolders(UserConfigDir());
    }
    return fileName;
}

}  // namespace AdvToolBar
