/*
 * Finds the icon for a path and returns it as an image. ShellIcon calls a replaceable process-wide
 * lookup, which starts as ProviderIcon; that asks the file icon provider for existing paths and
 * the MIME type for other names. ScopedShellIconLookup swaps the lookup and puts the earlier one
 * back when it ends.
 */
#include "platform/system/ShellIcons.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtGui/QIcon>
#include <QtWidgets/QFileIconProvider>

#include <utility>

namespace winapi {

namespace {

QIcon IconOfFileType(const String& Path) {
    // A name that is not on the disk is asked by type: the MIME type's theme icon, else the
    // provider's plain file icon.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(Path, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull()) {
        icon = QIcon::fromTheme(type.genericIconName());
    }
    if (icon.isNull()) {
        icon = QFileIconProvider().icon(QFileIconProvider::File);
    }
    return icon;
}

QImage ProviderIcon(const String& Path, TShellIconSize Size) {
    const QFileInfo info(Path);
    const QIcon icon =
        !Path.isEmpty() && info.exists() ? QFileIconProvider().icon(info) : IconOfFileType(Path);
    const int side = ShellIconSide(Size);
    if (icon.isNull()) {
        return QImage();
    }
    // The pixmap can come back smaller than asked, so it is scaled to fit: for side 32, 16x16
    // becomes 32x32 and 24x12 becomes 32x16.
    return icon.pixmap(side, side)
        .toImage()
        .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

ShellIconLookup& CurrentLookup() {
    static ShellIconLookup lookup = ProviderIcon;
    return lookup;
}

}  // namespace

int ShellIconSide(TShellIconSize Size) {
    return Size == TShellIconSize::Large ? 32 : 16;
}

QImage ShellIcon(const String& Path, TShellIconSize Size) {
    return CurrentLookup()(Path, Size);
}

ScopedShellIconLookup::ScopedShellIconLookup(ShellIconLookup Lookup)
    : previous_(std::exchange(CurrentLookup(), std::move(Lookup))) {}

ScopedShellIconLookup::~ScopedShellIconLookup() {
    // Nested scopes must end in reverse order of creation, or an outdated lookup is put back.
    CurrentLookup() = std::move(previous_);
}

}  // namespace winapi
