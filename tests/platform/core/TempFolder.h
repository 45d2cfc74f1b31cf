// A temporary folder for the file tests of this folder, removed with its content afterwards.
#pragma once

#include "platform/core/String.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <QtCore/QByteArray>

#include <string>

// A path in the file system's encoding, as the system calls take it.
inline QByteArray Native(const String& Path) {
    return QFile::encodeName(Path);
}

class TempFolder {
public:
    String Path(const char* name) const { return dir_.filePath(name); }

    static std::string Bytes(const String& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<none>");
    }

    static void Put(const String& path, const std::string& bytes) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(bytes.data(), qint64(bytes.size()));
        }
    }

private:
    QTemporaryDir dir_;
};
