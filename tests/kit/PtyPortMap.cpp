#include "tests/kit/PtyPortMap.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdlib>

PtyPortMap::PtyPortMap() {
    if (const char* const previous = std::getenv("XDG_CONFIG_HOME")) {
        previous_ = previous;
    }
    QDir(dir_.path()).mkpath(QStringLiteral("qv61"));
    ::setenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit().constData(), 1);
}

PtyPortMap::~PtyPortMap() {
    if (previous_) {
        ::setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

std::string PtyPortMap::FilePath() const {
    return (dir_.path() + QStringLiteral("/qv61/ports.ini")).toStdString();
}

void PtyPortMap::Map(int comNumber, const std::string& device) {
    entries_ += "COM" + std::to_string(comNumber) + "=" + device + "\r\n";
    WriteRaw("[Ports]\r\n" + entries_);
}

void PtyPortMap::WriteRaw(const std::string& text) {
    QFile file(QString::fromStdString(FilePath()));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(text.data(), qint64(text.size()));
    }
}
