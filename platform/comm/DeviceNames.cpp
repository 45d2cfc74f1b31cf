#include "platform/comm/DeviceNames.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <map>

namespace comm {

namespace {

const QString kDevicePrefix = QStringLiteral("\\\\.\\");

// "COMn" -> n (n >= 1); 0 otherwise.
int ComNumberOf(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^COM([1-9][0-9]{0,8})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString DefaultDeviceOf(int comNumber) {
    return QStringLiteral("/dev/ttyS") + QString::number(comNumber - 1);
}

bool DeviceExists(const QString& path) {
    return QFileInfo::exists(path);
}

// ttyS2 before ttyS10; by kind first (ttyACM, ttyS, ttyUSB in name order).
bool NaturalLess(const QString& a, const QString& b) {
    static const QRegularExpression split(QStringLiteral("^(.*?)([0-9]*)$"));
    const auto ma = split.match(a);
    const auto mb = split.match(b);
    if (ma.captured(1) != mb.captured(1)) {
        return ma.captured(1) < mb.captured(1);
    }
    return ma.captured(2).toLongLong() < mb.captured(2).toLongLong();
}

QStringList TtyDevices(const QString& devDir) {
    static const QRegularExpression pattern(QStringLiteral("^tty(S|USB|ACM)[0-9]+$"));
    QStringList found;
    for (const QString& entry : QDir(devDir).entryList(QDir::System | QDir::Files)) {
        if (pattern.match(entry).hasMatch()) {
            found << entry;
        }
    }
    std::sort(found.begin(), found.end(), NaturalLess);
    QStringList paths;
    for (const QString& entry : found) {
        paths << devDir + QLatin1Char('/') + entry;
    }
    return paths;
}

QStringList ByIdEntries(const QString& byIdDir) {
    QStringList paths;
    const QDir dir(byIdDir);
    for (const QString& entry : dir.entryList(QDir::System | QDir::Files, QDir::Name)) {
        paths << byIdDir + QLatin1Char('/') + entry;
    }
    return paths;
}

}  // namespace

String ResolveDeviceName(const String& name, const String& portMapPath) {
    const QString bare = name.startsWith(kDevicePrefix) ? name.mid(kDevicePrefix.size()) : name;
    const int number = ComNumberOf(bare);
    if (number == 0) {
        return bare;
    }
    const auto map = ReadPortMap(portMapPath);
    const auto mapped = map.find(number);
    return mapped != map.end() ? mapped->second : DefaultDeviceOf(number);
}

QStringList ListSerialPorts(const PortListSources& sources) {
    std::map<int, QString> comDevices = ReadPortMap(sources.portMapPath);
    static const QRegularExpression ttyS(QStringLiteral("/ttyS([0-9]+)$"));
    const QStringList ttys = TtyDevices(sources.devDir);
    for (const QString& path : ttys) {
        const auto match = ttyS.match(path);
        if (match.hasMatch()) {
            // A mapped COM name keeps its mapping.
            comDevices.emplace(match.captured(1).toInt() + 1, path);
        }
    }
    QStringList ports;
    for (const auto& [number, device] : comDevices) {
        if (DeviceExists(device)) {
            ports << QStringLiteral("COM") + QString::number(number);
        }
    }
    return ports + ttys + ByIdEntries(sources.byIdDir);
}

}  // namespace comm
