// Points the per-user configuration folder (XDG_CONFIG_HOME) at an empty temporary folder for
// the object's life, then puts the previous value back.
#pragma once

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <cstdlib>
#include <optional>
#include <string>

class ScopedConfigHome {
public:
    ScopedConfigHome() {
        if (const char* const previous = std::getenv("XDG_CONFIG_HOME")) {
            previous_ = previous;
        }
        ::setenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit().constData(), 1);
    }
    ~ScopedConfigHome() {
        if (previous_) {
            ::setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
    }
    ScopedConfigHome(const ScopedConfigHome&) = delete;
    ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

    bool Valid() const { return dir_.isValid(); }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    std::optional<std::string> previous_;
};
