// The clipboard over QClipboard: text, and the program's private formats as byte blocks
// under private MIME types. Formats are numbered as Windows numbers them: CF_TEXT for text,
// and one stable number from 0xC000 per registered name.
#pragma once

#include "platform/core/String.h"

#include <QtCore/QByteArray>

#include <memory>
#include <optional>

constexpr unsigned CF_TEXT = 1;

// The same number for the same name within the process; 0 for an empty name.
unsigned RegisterClipboardFormat(const String& Name);
bool IsClipboardFormatAvailable(unsigned Format);
// Replaces the clipboard's content with the block; false for an unknown format.
bool SetClipboardBlock(unsigned Format, const QByteArray& Block);
// Nothing when the clipboard holds no block of that format.
std::optional<QByteArray> GetClipboardBlock(unsigned Format);

// The text view the edit and list controls use.
class TClipboard {
public:
    bool HasFormat(unsigned Format) const { return IsClipboardFormatAvailable(Format); }
    String AsText() const;
    void SetAsText(const String& Text);
};
TClipboard* Clipboard();

// A test hook: while one lives, the clipboard is a private store of this process instead
// of the desktop's (also where no GUI application runs).
class ScopedTestClipboard {
public:
    ScopedTestClipboard();
    ~ScopedTestClipboard();
    ScopedTestClipboard(const ScopedTestClipboard&) = delete;
    ScopedTestClipboard& operator=(const ScopedTestClipboard&) = delete;
    struct Store;

private:
    std::unique_ptr<Store> store_;
    Store* previous_;
};
