#include "platform/comm/DeviceNames.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include <algorithm>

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

// ttyS2 before ttyS10: by the text before the trailing number, then by that number.
bool NaturalLess(const QString& a, const QString& b) {
    static const QRegularExpression split(QStringLiteral("^(.*?)([0-9]*)$"));
    const auto ma = split.match(a);
    const auto mb = split.match(b);
    if (ma.captured(1) != mb.captured(1)) {
        return ma.captured(1) < mb.captured(1);
    }
    return ma.captured(2).toLongLong() < mb.captured(2).toLongLong();
}

// The serial driver reports a UART type of 0 for a ttyS node with nothing behind it. A node
// it says nothing about is kept.
bool HasUart(const QString& ttyClassDir, const QString& node) {
    QFile type(ttyClassDir + QLatin1Char('/') + node + QStringLiteral("/type"));
    return !type.open(QIODevice::ReadOnly) || type.readAll().trimmed() != "0";
}

QStringList TtyDevices(const PortListSources& sources) {
    static const QRegularExpression pattern(QStringLiteral("^tty(S|USB|ACM)[0-9]+$"));
    QStringList paths;
    for (const QString& entry : QDir(sources.devDir).entryList(QDir::System | QDir::Files)) {
        if (pattern.match(entry).hasMatch() &&
            (!entry.startsWith(QLatin1String("ttyS")) || HasUart(sources.ttyClassDir, entry))) {
            paths << sources.devDir + QLatin1Char('/') + entry;
        }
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

// Notes the device behind `path` as listed; false when it does not exist or is listed already.
bool ListOnce(const QString& path, QSet<QString>& listed) {
    const QString device = QFileInfo(path).canonicalFilePath();
    if (device.isEmpty() || listed.contains(device)) {
        return false;
    }
    listed.insert(device);
    return true;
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

bool IsDevicePath(const String& path) {
    return path.startsWith(QLatin1Char('/'));
}

QStringList ListSerialPorts(const PortListSources& sources) {
    QSet<QString> listed;  // the devices behind the names, so that each shows once
    QStringList ports;
    for (const auto& [number, device] : ReadPortMap(sources.portMapPath)) {
        if (ListOnce(device, listed)) {
            ports << QStringLiteral("COM") + QString::number(number);
        }
    }
    // The by-id links first: a device they name shows by its link.
    QStringList paths;
    for (const QString& path : ByIdEntries(sources.byIdDir) + TtyDevices(sources)) {
        if (ListOnce(path, listed)) {
            paths << path;
        }
    }
    std::sort(paths.begin(), paths.end(), NaturalLess);
    return ports + paths;
}

}  // namespace comm
