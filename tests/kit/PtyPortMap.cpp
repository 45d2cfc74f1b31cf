/*
 * Keeps the mapped ports as text and writes the whole file anew for each one added; the
 * constructor makes the folder, which opening a file would not do.
 */
#include "tests/kit/PtyPortMap.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

PtyPortMap::PtyPortMap() {
    QDir(home_.Path()).mkpath(QStringLiteral("qv61"));
}

std::string PtyPortMap::FilePath() const {
    return (home_.Path() + QStringLiteral("/qv61/ports.ini")).toStdString();
}

void PtyPortMap::Map(int comNumber, const std::string& device) {
    entries_ += "COM" + std::to_string(comNumber) + "=" + device + "\r\n";
    WriteRaw("[Ports]\r\n" + entries_);
}

// Leaves entries_ alone, so a later Map replaces this text.
void PtyPortMap::WriteRaw(const std::string& text) {
    QFile file(QString::fromStdString(FilePath()));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(text.data(), qint64(text.size()));
    }
}
