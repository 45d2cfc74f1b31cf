/*
 * Maps numbered formats to MIME types and reads or writes them through two helpers, CurrentData
 * and ReplaceData, which pick the test store when one is set and the desktop's clipboard
 * otherwise. A private format must be registered before its number means anything, since the
 * number is an index into the list of registered names. Each write replaces the whole content.
 */
#include "platform/system/Clipboard.h"

#include <QtCore/QMimeData>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

struct ScopedTestClipboard::Store {
    std::unique_ptr<QMimeData> data = std::make_unique<QMimeData>();
};

namespace {

constexpr unsigned kFirstPrivateFormat = 0xC000;

ScopedTestClipboard::Store* testStore = nullptr;

QStringList& RegisteredNames() {
    static QStringList names;
    return names;
}

// The MIME type of a format; empty for an unknown one.
QString MimeTypeOf(unsigned format) {
    if (format == CF_TEXT)
        return QStringLiteral("text/plain");
    // The number is turned back into a list index: 0xC002 gives 2, which is valid once three names
    // are registered.
    const QStringList& names = RegisteredNames();
    const qsizetype index = qsizetype(format) - qsizetype(kFirstPrivateFormat);
    if (format < kFirstPrivateFormat || index >= names.size())
        return {};
    // Percent encoding keeps the MIME type free of spaces and other special characters: "My
    // Format" becomes "My%20Format".
    return QStringLiteral("application/x-qv61-format.") +
           QString::fromLatin1(QUrl::toPercentEncoding(names[index]));
}

const QMimeData* CurrentData() {
    if (testStore != nullptr)
        return testStore->data.get();
    // Without a GUI application there is no clipboard to ask, so callers must expect null.
    if (qGuiApp == nullptr)
        return nullptr;
    return QGuiApplication::clipboard()->mimeData();
}

void ReplaceData(std::unique_ptr<QMimeData> data) {
    if (testStore != nullptr)
        testStore->data = std::move(data);
    else if (qGuiApp != nullptr)
        QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard owns it
}

}  // namespace

unsigned RegisterClipboardFormat(const String& Name) {
    if (Name.isEmpty())
        return 0;
    QStringList& names = RegisteredNames();
    // Names match without regard to case, as the desktop's registry of formats does.
    for (qsizetype index = 0; index < names.size(); ++index)
        if (names[index].compare(Name, Qt::CaseInsensitive) == 0)
            return kFirstPrivateFormat + unsigned(index);
    // Names are only ever appended, which keeps the numbers already given out stable.
    names << Name;
    return kFirstPrivateFormat + unsigned(names.size() - 1);
}

bool IsClipboardFormatAvailable(unsigned Format) {
    const QString mime = MimeTypeOf(Format);
    const QMimeData* data = CurrentData();
    return !mime.isEmpty() && data != nullptr && data->hasFormat(mime);
}

bool SetClipboardBlock(unsigned Format, const QByteArray& Block) {
    const QString mime = MimeTypeOf(Format);
    if (mime.isEmpty())
        return false;
    // A fresh object holds this one format, so any text set before is gone afterwards.
    auto data = std::make_unique<QMimeData>();
    data->setData(mime, Block);
    ReplaceData(std::move(data));
    return true;
}

std::optional<QByteArray> GetClipboardBlock(unsigned Format) {
    if (!IsClipboardFormatAvailable(Format))
        return std::nullopt;
    return CurrentData()->data(MimeTypeOf(Format));
}

String TClipboard::AsText() const {
    const QMimeData* data = CurrentData();
    return data != nullptr && data->hasText() ? data->text() : String();
}

void TClipboard::SetAsText(const String& Text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(Text);
    ReplaceData(std::move(data));
}

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}

// Remembers the store in force before, so nested scopes unwind in reverse order.
ScopedTestClipboard::ScopedTestClipboard()
    : store_(std::make_unique<Store>()), previous_(testStore) {
    testStore = store_.get();
}

ScopedTestClipboard::~ScopedTestClipboard() {
    testStore = previous_;
}
