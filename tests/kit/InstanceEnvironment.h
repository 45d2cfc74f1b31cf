// A private runtime folder for the single-instance tests: XDG_RUNTIME_DIR (or, for the
// fallback, TMPDIR without XDG_RUNTIME_DIR) points into a temporary folder while a test runs.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

class InstanceEnvironment {
public:
    enum Kind { Runtime, Fallback };

    explicit InstanceEnvironment(Kind kind = Runtime) {
        Remember("XDG_RUNTIME_DIR");
        Remember("TMPDIR");
        const QByteArray path = root_.path().toLocal8Bit();
        if (kind == Runtime) {
            ::setenv("XDG_RUNTIME_DIR", path.constData(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
            ::setenv("TMPDIR", path.constData(), 1);
        }
    }
    ~InstanceEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

    QString Root() const { return root_.path(); }
    // The variables a child process needs to see the same folder.
    std::map<std::string, std::optional<std::string>> ForChild() const {
        std::map<std::string, std::optional<std::string>> variables;
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
            const char* const value = std::getenv(name);
            variables[name] = value ? std::optional<std::string>(value) : std::nullopt;
        }
        return variables;
    }

private:
    void Remember(const char* name) {
        const char* const value = std::getenv(name);
        saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }

    QTemporaryDir root_;
    std::map<std::string, std::optional<std::string>> saved_;
};
