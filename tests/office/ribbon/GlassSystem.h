// The systems ribbon tests run on: Windows XP, and the system as glass needs it (a fake
// composition library that reports composition on and, when asked, extends the frame,
// recording the margins, or fails to; and the style services painting; either can be left
// out).
#pragma once

#include "office/toolbar/AdvDWM.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/StyleServices.h"

#include <cstdint>
#include <optional>

namespace RibbonGlass {

// Windows XP: version 5.1, and its kernel32 lacks "GetLocaleInfoEx".
inline void UseWindowsXP(winapi::ScopedVersionProfile& Profile) {
    Profile.SetVersion(5, 1);
    Profile.SetModule(QStringLiteral("kernel32.dll"), winapi::ModuleImage{{}, 0x00050001, true});
}

// What the fake library's DwmExtendFrameIntoClientArea was last given, and how it answers.
struct TExtendRecord {
    int calls = 0;
    AdvDWM::MARGINS margins;
    std::int32_t answer = 0;
};

inline TExtendRecord& ExtendRecord() {
    static TExtendRecord record;
    return record;
}

inline std::int32_t FakeCompositionOn(std::int32_t* Enabled) {
    *Enabled = 1;
    return 0;
}

inline std::int32_t FakeExtendFrame(HWND, const AdvDWM::MARGINS* Margins) {
    TExtendRecord& record = ExtendRecord();
    ++record.calls;
    record.margins = *Margins;
    return record.answer;
}

class GlassSystem {
public:
    // Extend: the library also has DwmExtendFrameIntoClientArea.
    GlassSystem(bool Composition, bool Styles, bool Extend = false) {
        ExtendRecord() = TExtendRecord();
        if (Composition) {
            winapi::ModuleImage dwm;
            dwm.Exports["DwmIsCompositionEnabled"] =
                reinterpret_cast<winapi::FARPROC>(&FakeCompositionOn);
            if (Extend) {
                dwm.Exports["DwmExtendFrameIntoClientArea"] =
                    reinterpret_cast<winapi::FARPROC>(&FakeExtendFrame);
            }
            profile_.SetModule(QStringLiteral("DWMAPI.DLL"), dwm);
        }
        if (Styles) {
            styles_.emplace();
        }
    }
    // The composition loader keeps the library it found; the next system brings its own.
    ~GlassSystem() { AdvDWM::FinalizeUnit(); }
    GlassSystem(const GlassSystem&) = delete;
    GlassSystem& operator=(const GlassSystem&) = delete;

    winapi::ScopedVersionProfile& Profile() { return profile_; }

private:
    winapi::ScopedVersionProfile profile_;
    std::optional<TStyleServicesScope> styles_;
};

}  // namespace RibbonGlass
