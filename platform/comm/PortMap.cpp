/*
 * Locates the port map and parses it line by line into COM numbers and device paths. Blank lines,
 * comments and lines that do not parse are skipped without an error, so one bad line does not cost
 * the rest.
 */
#include "platform/comm/PortMap.h"

#include "platform/core/UserConfigFolder.h"

#include <QtCore/QFile>

namespace comm {

namespace {

// "COM12" -> 12; 0 for anything else.
int ComNumber(const QString& key) {
    if (!key.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) || key.size() < 4) {
        return 0;
    }
    bool ok = false;
    const int number = key.mid(3).toInt(&ok);
    // toInt accepts a sign, so "COM+3" is refused explicitly and "COM-3" by the range; text that
    // overflows an int clears ok. "COM03" passes as 3.
    return ok && number >= 1 && !key.mid(3).startsWith(QLatin1Char('+')) ? number : 0;
}

}  // namespace

String PortMapPath() {
    // Without a home there is no port map, rather than one at the file system's root.
    const String folder = UserConfigFolder();
    return folder.isEmpty() ? String() : folder + QStringLiteral("/ports.ini");
}

std::map<int, String> ReadPortMap(const String& path) {
    std::map<int, String> ports;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return ports;
    }
    bool inPorts = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Any other section header turns this off again, and a later [Ports] section resumes
            // the list.
            inPorts = line.mid(1, line.size() - 2)
                          .trimmed()
                          .compare(QLatin1String("Ports"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Position 0 means an empty key, -1 no equals sign at all.
        if (!inPorts || equals <= 0) {
            continue;
        }
        const int number = ComNumber(line.left(equals).trimmed());
        // Splits at the first equals sign only, so a device path may contain others.
        const QString device = line.mid(equals + 1).trimmed();
        // The first entry of a key counts, as profile readers do.
        if (number > 0 && !device.isEmpty()) {
            ports.emplace(number, device);
        }
    }
    return ports;
}

}  // namespace comm
