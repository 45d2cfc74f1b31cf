// The process's locale kind as the platform reports it: whether the user's locale reads right
// to left (middle east) or uses a far-east script. Both are off here; tests may switch them.
#pragma once

struct TSysLocale {
    bool FarEast = false;
    bool MiddleEast = false;
};

TSysLocale& SysLocale();

// Puts a locale kind in place for its lifetime and restores the previous one.
class ScopedSysLocale {
public:
    explicit ScopedSysLocale(const TSysLocale& Locale);
    ~ScopedSysLocale();
    ScopedSysLocale(const ScopedSysLocale&) = delete;
    ScopedSysLocale& operator=(const ScopedSysLocale&) = delete;

private:
    TSysLocale previous_;
};
