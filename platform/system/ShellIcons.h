// The shell's icon of a file, folder or file type, small (16 px) or large (32 px), as the
// system image list would give it. Backed by Qt's file icon provider; tests put a lookup of
// their own in its place.
#pragma once

#include "platform/core/String.h"

#include <QtGui/QImage>

#include <functional>

namespace winapi {

enum class TShellIconSize { Small, Large };

// The side in pixels of an icon of that size.
int ShellIconSide(TShellIconSize Size);

// The icon of Path: an existing file or folder by what it is, any other text by its file
// type (its extension). A null image when no icon can be had.
QImage ShellIcon(const String& Path, TShellIconSize Size);

// Where ShellIcon asks; the file icon provider by default.
using ShellIconLookup = std::function<QImage(const String& Path, TShellIconSize Size)>;

class ScopedShellIconLookup {
public:
    explicit ScopedShellIconLookup(ShellIconLookup Lookup);
    ~ScopedShellIconLookup();
    ScopedShellIconLookup(const ScopedShellIconLookup&) = delete;
    ScopedShellIconLookup& operator=(const ScopedShellIconLookup&) = delete;

private:
    ShellIconLookup previous_;
};

}  // namespace winapi
