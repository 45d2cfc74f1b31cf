/*
 * Joins Qt's drag and drop to COM-style interfaces in both directions. For incoming drags,
 * RegisterDragDrop puts an event filter on a window; the filter wraps the mime data in a data
 * object, calls the target and gives the effect it chose back to Qt. For outgoing drags,
 * DoDragDrop copies the source's Unicode text into a QDrag and runs Qt's loop, or, while a
 * ScopedDragLoop lives, plays that scope's steps against the registered targets. The registration
 * map serves both the filters and the played loop.
 */
#include "platform/system/OleDragDrop.h"

#include "platform/core/CodePages.h"
#include "platform/system/Clipboard.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstring>
#include <map>
#include <optional>

namespace {

const char* const kRtfMime = "text/rtf";

unsigned RtfFormat() {
    return RegisterClipboardFormat(QStringLiteral("Rich Text Format"));
}

// Copies the bytes into a new global block, or gives null when none can be had. The caller owns
// the block; once it sits in a medium, ReleaseStgMedium frees it.
HGLOBAL BlockOf(const void* Bytes, std::size_t Size) {
    const HGLOBAL block = GlobalAlloc(GHND, Size);
    if (block != nullptr) {
        std::memcpy(GlobalLock(block), Bytes, Size);
        GlobalUnlock(block);
    }
    return block;
}

// A fixed list of formats, enumerated in order.
class FormatList final : public IEnumFORMATETC {
public:
    explicit FormatList(std::vector<FORMATETC> Formats) : formats_(std::move(Formats)) {}
    HRESULT Next(std::uint32_t Count, FORMATETC* Formats, std::uint32_t* Fetched) override {
        std::uint32_t n = 0;
        // The position lasts between calls: over three formats, Next(2) copies two and answers
        // S_OK, and another Next(2) copies one and answers S_FALSE.
        for (; n < Count && index_ < formats_.size(); ++n, ++index_) {
            Formats[n] = formats_[index_];
        }
        if (Fetched != nullptr) {
            *Fetched = n;
        }
        return n == Count ? S_OK : S_FALSE;
    }
    HRESULT Skip(std::uint32_t Count) override {
        index_ += Count;
        return index_ <= formats_.size() ? S_OK : S_FALSE;
    }
    HRESULT Reset() override {
        index_ = 0;
        return S_OK;
    }
    HRESULT Clone(IEnumFORMATETCPtr* Enum) override {
        *Enum = std::make_shared<FormatList>(formats_);
        return S_OK;
    }

private:
    std::vector<FORMATETC> formats_;
    std::size_t index_ = 0;
};

// What Qt dropped, served in the platform's formats.
class MimeDataObject final : public IDataObject {
public:
    // Copies out what it will serve, so a target may keep the object after Qt's mime data is gone.
    // An optional left empty means the format was not offered, which differs from an offered but
    // empty text.
    explicit MimeDataObject(const QMimeData& Mime) {
        if (Mime.hasText()) {
            text_ = Mime.text();
        }
        for (const QUrl& url : Mime.urls()) {
            // Only local files have a path to list; web addresses are passed over.
            if (url.isLocalFile()) {
                files_.push_back(url.toLocalFile());
            }
        }
        if (Mime.hasFormat(QString::fromLatin1(kRtfMime))) {
            rtf_ = Mime.data(QString::fromLatin1(kRtfMime));
        }
    }

    HRESULT GetData(const FORMATETC& Format, STGMEDIUM* Medium) override {
        // This test is what allows text_ and rtf_ to be dereferenced below: a format gets through
        // only when its data is present.
        if (QueryGetData(Format) != S_OK || Medium == nullptr) {
            return DV_E_FORMATETC;
        }
        HGLOBAL block = nullptr;
        if (Format.cfFormat == CF_UNICODETEXT) {
            // The extra unit is the closing zero: "abc" takes (3 + 1) * 2 = 8 bytes.
            block = BlockOf(text_->utf16(), std::size_t(text_->size() + 1) * 2);
        } else if (Format.cfFormat == CF_TEXT) {
            const AnsiString ansi = EncodeWindows1252(*text_);
            block = BlockOf(ansi.c_str(), ansi.size() + 1);
        } else if (Format.cfFormat == CF_HDROP) {
            block = FileList();
        } else {
            // Works on a copy, so the closing zero does not pile up in the stored bytes with each
            // request.
            QByteArray rtf = *rtf_;
            rtf.append('\0');
            block = BlockOf(rtf.constData(), std::size_t(rtf.size()));
        }
        if (block == nullptr) {
            return DV_E_FORMATETC;
        }
        *Medium = STGMEDIUM{TYMED_HGLOBAL, block, nullptr};
        return S_OK;
    }
    HRESULT GetDataHere(const FORMATETC&, STGMEDIUM*) override { return DV_E_FORMATETC; }
    HRESULT QueryGetData(const FORMATETC& Format) override {
        // tymed is a set of bits, so a caller that takes several media passes as long as global
        // memory is among them.
        if (Format.dwAspect != DVASPECT_CONTENT || (Format.tymed & TYMED_HGLOBAL) == 0) {
            return DV_E_FORMATETC;
        }
        const bool has =
            ((Format.cfFormat == CF_UNICODETEXT || Format.cfFormat == CF_TEXT) && text_) ||
            (Format.cfFormat == CF_HDROP && !files_.empty()) ||
            (rtf_ && Format.cfFormat == RtfFormat());
        return has ? S_OK : DV_E_FORMATETC;
    }
    HRESULT GetCanonicalFormatEtc(const FORMATETC&, FORMATETC* Out) override {
        if (Out != nullptr) {
            Out->ptd = nullptr;
        }
        return E_NOTIMPL;
    }
    HRESULT SetData(const FORMATETC&, STGMEDIUM*, bool) override { return E_NOTIMPL; }
    HRESULT EnumFormatEtc(std::uint32_t Direction, IEnumFORMATETCPtr* Enum) override {
        if (Direction != DATADIR_GET || Enum == nullptr) {
            return E_NOTIMPL;
        }
        // Offers the same formats under the same conditions as QueryGetData accepts; a new format
        // has to be added in both places and in GetData.
        std::vector<FORMATETC> formats;
        const auto offer = [&](unsigned Format) {
            FORMATETC format;
            format.cfFormat = std::uint16_t(Format);
            formats.push_back(format);
        };
        if (text_) {
            offer(CF_UNICODETEXT);
            offer(CF_TEXT);
        }
        if (!files_.empty()) {
            offer(CF_HDROP);
        }
        if (rtf_) {
            offer(RtfFormat());
        }
        *Enum = std::make_shared<FormatList>(std::move(formats));
        return S_OK;
    }
    HRESULT DAdvise() override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT DUnadvise() override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT EnumDAdvise() override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    // A DROPFILES header, then each name in 16-bit characters with its zero, then one more
    // zero.
    HGLOBAL FileList() const {
        std::vector<char16_t> names;
        for (const String& file : files_) {
            names.insert(names.end(), file.utf16(), file.utf16() + file.size());
            names.push_back(0);
        }
        names.push_back(0);
        DROPFILES header;
        header.fWide = 1;
        // For "/a" and "/bc" the units are 3 + 4 + 1 = 8, so 16 bytes follow the header.
        const std::size_t size = sizeof(header) + names.size() * 2;
        const HGLOBAL block = GlobalAlloc(GHND, size);
        if (block != nullptr) {
            auto* const bytes = static_cast<unsigned char*>(GlobalLock(block));
            std::memcpy(bytes, &header, sizeof(header));
            std::memcpy(bytes + sizeof(header), names.data(), names.size() * 2);
            GlobalUnlock(block);
        }
        return block;
    }

    std::optional<String> text_;
    std::vector<String> files_;
    std::optional<QByteArray> rtf_;
};

std::uint32_t KeyStateOf(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers) {
    return ((Buttons & Qt::LeftButton) != 0 ? MK_LBUTTON : 0) |
           ((Modifiers & Qt::ControlModifier) != 0 ? MK_CONTROL : 0) |
           ((Modifiers & Qt::ShiftModifier) != 0 ? MK_SHIFT : 0);
}

// Move wins when both bits are set, and an effect with neither bit becomes IgnoreAction. The
// result is one action, not a set.
Qt::DropAction QtActionOf(std::uint32_t Effect) {
    if ((Effect & DROPEFFECT_MOVE) != 0) {
        return Qt::MoveAction;
    }
    return (Effect & DROPEFFECT_COPY) != 0 ? Qt::CopyAction : Qt::IgnoreAction;
}

// Unlike QtActionOf this keeps both bits; a link action has no counterpart here and is dropped.
std::uint32_t EffectsOf(Qt::DropActions Actions) {
    return ((Actions & Qt::CopyAction) != 0 ? DROPEFFECT_COPY : 0) |
           ((Actions & Qt::MoveAction) != 0 ? DROPEFFECT_MOVE : 0);
}

// Turns Qt's drag events on one window into its target's calls.
class DropFilter final : public QObject {
public:
    explicit DropFilter(IDropTargetPtr Target) : target_(std::move(Target)) {}

    // The data object is made on entering, kept through the moves and let go on drop or leave.
    // Returning true ends the event here, so the window's own drag handlers do not run for it.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        auto* const widget = static_cast<QWidget*>(Watched);
        switch (Event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: {
                // Qt's enter and move events both derive from QDropEvent, so one cast serves all
                // three.
                auto* const drop = static_cast<QDropEvent*>(Event);
                const QPoint global = widget->mapToGlobal(drop->position().toPoint());
                const TPoint pt(global.x(), global.y());
                const std::uint32_t keys = KeyStateOf(drop->buttons(), drop->modifiers());
                // Goes in as what the source allows and comes back as what the target chose.
                std::uint32_t effect = EffectsOf(drop->possibleActions());
                if (Event->type() == QEvent::DragEnter) {
                    data_ = DataObjectFromMime(*drop->mimeData());
                    target_->DragEnter(data_, keys, pt, &effect);
                } else if (Event->type() == QEvent::DragMove) {
                    target_->DragOver(keys, pt, &effect);
                } else {
                    // Wraps the mime data afresh if no enter event left an object behind.
                    target_->Drop(data_ ? data_ : DataObjectFromMime(*drop->mimeData()), keys, pt,
                                  &effect);
                    data_.reset();
                }
                const Qt::DropAction action = QtActionOf(effect);
                drop->setDropAction(action);
                if (action == Qt::IgnoreAction) {
                    drop->ignore();
                } else {
                    drop->accept();
                }
                return true;
            }
            case QEvent::DragLeave:
                target_->DragLeave();
                data_.reset();
                return true;
            default:
                return false;
        }
    }

    const IDropTargetPtr& Target() const { return target_; }

private:
    IDropTargetPtr target_;
    IDataObjectPtr data_;
};

// The map does not own the filters. Each is a child of its window, so an entry has to go whenever
// its window or filter does.
std::map<QWidget*, DropFilter*>& Registrations() {
    static std::map<QWidget*, DropFilter*> registrations;
    return registrations;
}

// Both are null outside a ScopedDragLoop; a non-null drivenSteps is what sends DoDragDrop to
// PlayDrag.
const std::vector<DragStep>* drivenSteps = nullptr;
std::function<void()>* drivenStart = nullptr;

// The registered target under a screen point, and its window.
std::pair<QWidget*, IDropTargetPtr> TargetAt(TPoint Screen) {
    // Climbs from the innermost widget to its parents, so a point over an unregistered child
    // counts for the nearest registered window above it.
    for (QWidget* widget = QApplication::widgetAt(QPoint(Screen.X, Screen.Y)); widget != nullptr;
         widget = widget->parentWidget()) {
        const auto found = Registrations().find(widget);
        if (found != Registrations().end()) {
            return {widget, found->second->Target()};
        }
    }
    return {nullptr, nullptr};
}

// The drag loop played from the test driver's steps.
HRESULT PlayDrag(const IDataObjectPtr& Data, const IDropSourcePtr& Source, std::uint32_t OkEffects,
                 std::uint32_t* Effect) {
    if (drivenStart != nullptr && *drivenStart) {
        (*drivenStart)();
    }
    QWidget* window = nullptr;
    IDropTargetPtr target;
    std::uint32_t effect = DROPEFFECT_NONE;
    const auto finish = [&](HRESULT Result, std::uint32_t Final) {
        *Effect = Final;
        return Result;
    };
    for (const DragStep& step : *drivenSteps) {
        // Each step calls the target first, then gives the source feedback, then asks it whether
        // to go on, so the source sees the effect for the current point.
        const auto [under, underTarget] = TargetAt(step.screen);
        // Compares registered windows, not the widgets under the point, so moving between children
        // of one target stays a DragOver. On a real change the old target is left before the new
        // one is entered.
        if (under != window) {
            if (target) {
                target->DragLeave();
            }
            window = under;
            target = underTarget;
            effect = OkEffects;
            if (target) {
                target->DragEnter(Data, step.keyState, step.screen, &effect);
            }
        } else if (target) {
            // The target overwrites this value, so the full allowed set is put back before each
            // call.
            effect = OkEffects;
            target->DragOver(step.keyState, step.screen, &effect);
        }
        // Holds the target to what the source allows: a move answered to a copy-only drag becomes
        // no effect.
        effect = target ? effect & OkEffects : DROPEFFECT_NONE;
        Source->GiveFeedback(effect);
        const HRESULT next = Source->QueryContinueDrag(step.escape, step.keyState);
        if (next == DRAGDROP_S_CANCEL) {
            if (target) {
                target->DragLeave();
            }
            return finish(DRAGDROP_S_CANCEL, DROPEFFECT_NONE);
        }
        if (next == DRAGDROP_S_DROP) {
            // Letting go over nothing, or over a target that refused, still ends as a drop but
            // with no effect; the target gets DragLeave in place of Drop.
            if (!target || effect == DROPEFFECT_NONE) {
                if (target) {
                    target->DragLeave();
                }
                return finish(DRAGDROP_S_DROP, DROPEFFECT_NONE);
            }
            // Drop chooses anew from all allowed effects, and its answer, not the last DragOver's,
            // is reported.
            std::uint32_t dropped = OkEffects;
            target->Drop(Data, step.keyState, step.screen, &dropped);
            return finish(DRAGDROP_S_DROP, dropped & OkEffects);
        }
    }
    // The steps ran out with neither a drop nor a cancel, which counts as cancelled.
    if (target) {
        target->DragLeave();
    }
    return finish(DRAGDROP_S_CANCEL, DROPEFFECT_NONE);
}

}  // namespace

void ReleaseStgMedium(STGMEDIUM* Medium) {
    if (Medium != nullptr && Medium->hGlobal != nullptr) {
        GlobalFree(Medium->hGlobal);
        // Clearing the handle keeps a second release from freeing the block again.
        Medium->hGlobal = nullptr;
    }
}

IDataObjectPtr DataObjectFromMime(const QMimeData& Mime) {
    return std::make_shared<MimeDataObject>(Mime);
}

HRESULT RegisterDragDrop(QWidget* Window, const IDropTargetPtr& Target) {
    if (Window == nullptr || !Target) {
        return E_INVALIDARG;
    }
    // A window has one target at a time; it must be revoked before another is registered.
    if (Registrations().count(Window) != 0) {
        return DRAGDROP_E_ALREADYREGISTERED;
    }
    auto* const filter = new DropFilter(Target);
    // The window now owns the filter, which is destroyed with it.
    filter->setParent(Window);
    Window->installEventFilter(filter);
    // Qt sends drag events only to widgets that accept drops.
    Window->setAcceptDrops(true);
    Registrations()[Window] = filter;
    // A window that goes takes its registration along.
    QObject::connect(Window, &QObject::destroyed, [Window] { Registrations().erase(Window); });
    return S_OK;
}

HRESULT RevokeDragDrop(QWidget* Window) {
    const auto found = Registrations().find(Window);
    if (found == Registrations().end()) {
        return DRAGDROP_E_NOTREGISTERED;
    }
    Window->removeEventFilter(found->second);
    Window->setAcceptDrops(false);
    delete found->second;
    // Must come last, as the lines above still reach the filter through this entry.
    Registrations().erase(found);
    return S_OK;
}

bool IsDropTarget(QWidget* Window) {
    return Registrations().count(Window) != 0;
}

HRESULT DoDragDrop(const IDataObjectPtr& Data, const IDropSourcePtr& Source,
                   std::uint32_t OkEffects, std::uint32_t* Effect) {
    std::uint32_t ignored = 0;
    // With a local to take the result, the paths below can write through Effect without testing
    // it.
    if (Effect == nullptr) {
        Effect = &ignored;
    }
    if (!Data || !Source) {
        *Effect = DROPEFFECT_NONE;
        return E_INVALIDARG;
    }
    if (drivenSteps != nullptr) {
        return PlayDrag(Data, Source, OkEffects, Effect);
    }
    // Qt's own loop: it watches Escape and the button itself.
    auto* const mime = new QMimeData;
    FORMATETC format;
    format.cfFormat = CF_UNICODETEXT;
    STGMEDIUM medium;
    // Unicode text is the one format carried over to Qt here.
    if (Data->GetData(format, &medium) == S_OK) {
        const std::size_t units = GlobalSize(medium.hGlobal) / 2;
        const auto* const chars = static_cast<const char16_t*>(GlobalLock(medium.hGlobal));
        std::size_t length = 0;
        // Stops at the first zero, or at the block's end if there is none: 8 bytes holding "abc"
        // are 4 units and give length 3.
        while (length < units && chars[length] != 0) {
            ++length;
        }
        mime->setText(String::fromUtf16(chars, qsizetype(length)));
        GlobalUnlock(medium.hGlobal);
        ReleaseStgMedium(&medium);
    }
    QDrag drag(QApplication::focusWidget() != nullptr
                   ? static_cast<QObject*>(QApplication::focusWidget())
                   : qApp);
    // The drag owns the mime data from here on, so it is not deleted in this function.
    drag.setMimeData(mime);
    // Each bit is converted by itself because QtActionOf returns a single action; copy and move
    // passed together would come out as move alone.
    const Qt::DropAction done = drag.exec(QtActionOf(OkEffects & DROPEFFECT_COPY) |
                                          QtActionOf(OkEffects & DROPEFFECT_MOVE));
    // exec returns only when the drag is over, so on this path the source gets feedback once, with
    // the final effect.
    Source->GiveFeedback(EffectsOf(done));
    *Effect = EffectsOf(done);
    return done == Qt::IgnoreAction ? DRAGDROP_S_CANCEL : DRAGDROP_S_DROP;
}

ScopedDragLoop::ScopedDragLoop(std::vector<DragStep> Steps) {
    drivenSteps = new std::vector<DragStep>(std::move(Steps));
    // Points at OnStart itself, so a callback assigned after construction is still the one
    // PlayDrag runs. Only one scope may live at a time, as the destructor clears both pointers.
    drivenStart = &OnStart;
}

ScopedDragLoop::~ScopedDragLoop() {
    delete drivenSteps;
    drivenSteps = nullptr;
    drivenStart = nullptr;
}
