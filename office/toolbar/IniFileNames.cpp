#include "office/toolbar/IniFileNames.h"

#include "platform/system/ConfigPaths.h"

#include <QtCore/QDir>

namespace AdvToolBar {

String IniFileName(const String& Key) {
    String name = Key;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!name.contains(QLatin1Char('/'))) {
        return UserConfigFile(name);
    }
    return QDir::cleanPath(QDir::current().absoluteFilePath(name));
}

}  // namespace AdvToolBar
