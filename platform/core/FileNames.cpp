/*
 * Splits file names as plain text at the last separator and the last dot; only the existence check
 * touches the disk.
 */
#include "platform/core/FileNames.h"

#include <QtCore/QFileInfo>

#include <algorithm>

namespace {

qsizetype NameStart(const String& fileName) {
    // lastIndexOf gives -1 for a missing separator, so a bare name starts at 0; "a/b\c" starts at
    // 4.
    return std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\')) + 1;
}

// Index of the extension's "." in the name part, or -1.
qsizetype ExtensionStart(const String& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // In "dir.d/file" the dot at 3 lies before the name at 6, so there is no extension; ".profile"
    // is all extension.
    return dot >= NameStart(fileName) ? dot : -1;
}

}  // namespace

String ChangeFileExt(const String& FileName, const String& Extension) {
    const qsizetype dot = ExtensionStart(FileName);
    return (dot < 0 ? FileName : FileName.left(dot)) + Extension;
}

String ExtractFileExt(const String& FileName) {
    const qsizetype dot = ExtensionStart(FileName);
    return dot < 0 ? String() : FileName.mid(dot);
}

String ExtractFileName(const String& FileName) {
    return FileName.mid(NameStart(FileName));
}

String ExtractFilePath(const String& FileName) {
    return FileName.left(NameStart(FileName));
}

bool FileExists(const String& FileName) {
    const QFileInfo info(FileName);
    return info.exists() && !info.isDir();
}
