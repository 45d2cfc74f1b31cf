// Points the per-user configuration folder, and with it the registry stand-in, at an empty
// temporary folder for the object's life.
#pragma once

#include <QtCore/QTemporaryDir>

#include <cstdlib>

class TemporaryRegistry {
public:
    TemporaryRegistry() { ::setenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit().constData(), 1); }
    ~TemporaryRegistry() { ::unsetenv("XDG_CONFIG_HOME"); }
    TemporaryRegistry(const TemporaryRegistry&) = delete;
    TemporaryRegistry& operator=(const TemporaryRegistry&) = delete;

    bool Valid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
};
