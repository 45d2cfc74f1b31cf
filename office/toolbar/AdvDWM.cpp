/*
 * Reaches the desktop-composition functions through pointers found at run time. Each wrapper goes
 * through Entry, which loads the library if needed and asks the function's TLazyEntryPoint for its
 * address, then either calls it or returns a fixed result. Handle and entries live in one static
 * DwmLibrary, and FinalizeUnit must reset them together, since a kept entry is used without
 * looking at the handle.
 */
#include "office/toolbar/AdvDWM.h"

#include "platform/system/OleDragDrop.h"

namespace AdvDWM {

using namespace winapi;

namespace {

using TDwmDefWindowProc = BOOL (*)(HWND, UINT, WPARAM, LPARAM, LRESULT*);
using TDwmExtendFrameIntoClientArea = HRESULT (*)(HWND, const MARGINS*);
using TDwmIsCompositionEnabled = HRESULT (*)(BOOL*);

// GUI thread only, as every caller in the family.
struct DwmLibrary {
    HMODULE handle = 0;
    TLazyEntryPoint defWindowProc{"DwmDefWindowProc"};
    TLazyEntryPoint extendFrame{"DwmExtendFrameIntoClientArea"};
    TLazyEntryPoint isCompositionEnabled{"DwmIsCompositionEnabled"};
};

DwmLibrary& Library() {
    static DwmLibrary library;
    return library;
}

// The entry, loading the library first when needed; nullptr when either is missing.
template <typename Proc>
Proc Entry(TLazyEntryPoint DwmLibrary::*Member) {
    LoadDwmLibrary();
    DwmLibrary& library = Library();
    return reinterpret_cast<Proc>((library.*Member).Get(library.handle));
}

constexpr DWORD kCompositionMajorVersion = 6;

}  // namespace

FARPROC TLazyEntryPoint::Get(HMODULE Module) {
    // A kept entry wins whatever Module is. Two threads that both miss here look up the same name
    // in turn, and the later store repeats the same address.
    if (const FARPROC kept = entry_.load()) {
        return kept;
    }
    if (Module == 0) {
        return nullptr;
    }
    const FARPROC found = GetProcAddress(Module, name_);
    entry_.store(found);
    return found;
}

HMODULE DwmApiHandle() {
    return Library().handle;
}

void LoadDwmLibrary() {
    DwmLibrary& library = Library();
    if (library.handle == 0) {
        library.handle = LoadLibrary(QStringLiteral("DWMAPI.DLL"));
    }
}

BOOL DynDwmDefWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    const auto proc = Entry<TDwmDefWindowProc>(&DwmLibrary::defWindowProc);
    return proc != nullptr ? proc(Wnd, Msg, WParam, LParam, &Result) : 0;
}

HRESULT DynDwmExtendFrameIntoClientArea(HWND Wnd, const MARGINS& Margins) {
    const auto proc = Entry<TDwmExtendFrameIntoClientArea>(&DwmLibrary::extendFrame);
    return proc != nullptr ? proc(Wnd, &Margins) : E_NOTIMPL;
}

HRESULT DynDwmIsCompositionEnabled(BOOL& Enabled) {
    const auto proc = Entry<TDwmIsCompositionEnabled>(&DwmLibrary::isCompositionEnabled);
    return proc != nullptr ? proc(&Enabled) : E_NOTIMPL;
}

bool IsDwmCompositionActive() {
    OSVERSIONINFO version;
    GetVersionEx(version);
    // Version 5.1 stops here, before any load is tried; 6.0 goes on to ask the library.
    if (version.dwMajorVersion < kCompositionMajorVersion) {
        return false;
    }
    BOOL enabled = 0;
    // A missing library or entry gives E_NOTIMPL, which fails the S_OK test, so the answer is
    // false.
    return DynDwmIsCompositionEnabled(enabled) == S_OK && enabled != 0;
}

void FinalizeUnit() {
    DwmLibrary& library = Library();
    if (library.handle == 0) {
        return;
    }
    FreeLibrary(library.handle);
    // Back to 0, so a later wrapper call loads the library again instead of searching a freed
    // module.
    library.handle = 0;
    // A kept entry would point into the freed library.
    library.defWindowProc.Clear();
    library.extendFrame.Clear();
    library.isCompositionEnabled.Clear();
}

}  // namespace AdvDWM
