/*
 * Joins the file name with a hash of the full path, so equal file names in different folders stay
 * distinct.
 */
#include "platform/system/InstanceName.h"

#include <QtCore/QFileInfo>

std::uint64_t Fnv1a64(const QByteArray& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : bytes) {
        // The cast stops bytes above 127 from being sign-extended into the upper bits.
        hash ^= std::uint8_t(byte);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

String InstanceName(const String& exePath) {
    const QFileInfo info(exePath);
    const String canonical = info.canonicalFilePath();
    const String path = canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    return QFileInfo(path).fileName() + u'-' +
           QStringLiteral("%1").arg(Fnv1a64(path.toUtf8()), 16, 16, QLatin1Char('0'));
}
