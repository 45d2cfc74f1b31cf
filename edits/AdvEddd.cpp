/*
 * Moves text into and out of edit controls by drag and drop. For an incoming drag, TAEDropTarget
 * wraps the data object in a TEnumFormats, decides on entry whether it can take the data, and at
 * the drop passes what it read to the virtual Drop operations. For an outgoing one, StartTextDrag
 * gives DoDragDrop a data object that serves the text in global memory and a drop source that
 * watches the button and Escape. Both directions share the rich text format number and switch kept
 * in this file's variables.
 */
#include "edits/AdvEddd.h"

#include "gdiplus/AdvSmoothXPVS.h"
#include "platform/core/CodePages.h"
#include "platform/system/Clipboard.h"

#include <cstring>
#include <vector>

namespace {

unsigned richTextFormat = 0;
bool richTextAllowed = false;
// The formats a dragged text is offered in.
constexpr std::uint32_t kSourceFormatCount = 3;

// A block's bytes while it lives, unlocked and (when owned) freed at the end.
class LockedBlock {
public:
    // A null block, or one that can't be locked, leaves Bytes() null and Size() 0, so callers test
    // Bytes() before reading.
    LockedBlock(HGLOBAL Block, bool Owned) : block_(Block), owned_(Owned) {
        bytes_ = Block != nullptr ? static_cast<const unsigned char*>(GlobalLock(Block)) : nullptr;
        size_ = bytes_ != nullptr ? GlobalSize(Block) : 0;
    }
    ~LockedBlock() {
        if (bytes_ != nullptr) {
            GlobalUnlock(block_);
        }
        // An owned block is freed even if locking it failed, and only after the unlock above.
        if (owned_ && block_ != nullptr) {
            GlobalFree(block_);
        }
    }
    // A copy would unlock and free the same block a second time.
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;
    const unsigned char* Bytes() const { return bytes_; }
    std::size_t Size() const { return size_; }

private:
    HGLOBAL block_;
    bool owned_;
    const unsigned char* bytes_ = nullptr;
    std::size_t size_ = 0;
};

// The text from Offset up to its zero, or to the end of the block when it has none.
String TextAt(const LockedBlock& Block, std::size_t Offset, bool Wide, std::size_t* End) {
    String text;
    std::size_t at = Offset;
    if (Wide) {
        // Needs two whole bytes, so an odd last byte is never read.
        for (; at + 1 < Block.Size(); at += 2) {
            char16_t c = 0;
            // Copied rather than read through a pointer, because Offset comes from the data and
            // may be odd.
            std::memcpy(&c, Block.Bytes() + at, 2);
            if (c == 0) {
                break;
            }
            text += QChar(c);
        }
        // Steps over the zero: "AB" at offset 0 ends with its zero at 4, so End becomes 6. Without
        // a zero the result lies past the last whole character, and a caller's loop must test it
        // against the size.
        at += 2;
    } else {
        AnsiString bytes;
        for (; at < Block.Size() && Block.Bytes()[at] != 0; ++at) {
            bytes += char(Block.Bytes()[at]);
        }
        text = DecodeWindows1252(bytes);
        at += 1;
    }
    if (End != nullptr) {
        *End = at;
    }
    return text;
}

// Returns an unlocked copy of the bytes, or null when the allocation fails. The caller owns the
// block.
HGLOBAL BlockWith(const void* Bytes, std::size_t Size) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, Size);
    if (block != nullptr) {
        std::memcpy(GlobalLock(block), Bytes, Size);
        GlobalUnlock(block);
    }
    return block;
}

}  // namespace

unsigned RichTextFormat() {
    return richTextFormat;
}

bool RichTextAllowed() {
    return richTextAllowed;
}

void SetRichTextAllowed(bool Value) {
    richTextAllowed = Value;
}

void ResetRichText() {
    richTextFormat = 0;
    richTextAllowed = false;
}

// ---- TEnumFormats ----

TEnumFormats::TEnumFormats(IDataObjectPtr DataObject)
    : dataObject_(std::move(DataObject)), fileNames_(std::make_unique<TStringList>()) {
    // Tests the object before calling it, and the enumerator as well as the result code, so the
    // other methods can use both without checks.
    if (!dataObject_ || dataObject_->EnumFormatEtc(DATADIR_GET, &enumerator_) != S_OK ||
        !enumerator_) {
        throw EAssertionFailed(QStringLiteral("Cannot get the format enumerator"));
    }
    // Updates the number for the whole file, so the source side knows the rich text format once a
    // TEnumFormats has been built.
    richTextFormat = RegisterClipboardFormat(QStringLiteral("Rich Text Format"));
}

void TEnumFormats::Reset() {
    valid_ = false;
    steps_ = 0;
    enumerator_->Reset();
}

bool TEnumFormats::Next() {
    std::uint32_t fetched = 0;
    // On failure valid_ turns false, and GlobalHandle then refuses to use whatever format_ holds.
    valid_ = enumerator_->Next(1, &format_, &fetched) == S_OK && fetched == 1;
    if (valid_) {
        ++steps_;
    }
    return valid_;
}

// On success the matching record stays current, and GlobalHandle reads that one. Another search in
// between would move it, so search right before fetching.
bool TEnumFormats::HasFormat(unsigned Format) {
    Reset();
    while (Next()) {
        if (format_.cfFormat == Format) {
            return true;
        }
    }
    return false;
}

bool TEnumFormats::HasRTF() {
    return richTextFormat != 0 && HasFormat(richTextFormat);
}

HGLOBAL TEnumFormats::GlobalHandle() {
    if (!valid_ || (format_.tymed & TYMED_HGLOBAL) == 0) {
        return nullptr;
    }
    STGMEDIUM medium;
    FORMATETC asked = format_;
    // A record's tymed is a set of bits and may offer several media. Asking for global memory
    // alone ensures the answer can be used as a block, and suits TSourceDataObject, which accepts
    // just that one value.
    asked.tymed = TYMED_HGLOBAL;
    if (dataObject_->GetData(asked, &medium) != S_OK) {
        return nullptr;
    }
    return medium.hGlobal;
}

String TEnumFormats::Text() {
    // More than a check: it makes the text record current for GlobalHandle.
    if (!HasText()) {
        return String();
    }
    const LockedBlock block(GlobalHandle(), true);
    return block.Bytes() != nullptr ? TextAt(block, 0, true, nullptr) : String();
}

String TEnumFormats::RTF() {
    if (!HasRTF()) {
        return String();
    }
    const LockedBlock block(GlobalHandle(), true);
    // Rich text is read as 8-bit characters, unlike the 16-bit text above.
    return block.Bytes() != nullptr ? TextAt(block, 0, false, nullptr) : String();
}

// Fetches the current record, so HasFile must have succeeded immediately before. The old names are
// cleared first, even when the read then fails.
bool TEnumFormats::ReadFileNames() {
    fileNames_->Clear();
    const LockedBlock block(GlobalHandle(), true);
    DROPFILES header;
    if (block.Bytes() == nullptr || block.Size() < sizeof(header)) {
        return false;
    }
    std::memcpy(&header, block.Bytes(), sizeof(header));
    // The names end with an empty one, or with the block.
    std::size_t at = header.pFiles;
    // With 16-bit names "a" and "b" from offset 20, the reads start at 20, 24 and 28, and the
    // empty name at 28 ends the list. An offset past the block reads nothing, and the result is
    // false.
    while (at < block.Size()) {
        std::size_t next = at;
        const String name = TextAt(block, at, header.fWide != 0, &next);
        if (name.isEmpty()) {
            break;
        }
        fileNames_->Add(name);
        at = next;
    }
    return fileNames_->Count() > 0;
}

// ---- TAEDropTarget ----

std::uint32_t TAEDropTarget::DragEffect(std::uint32_t KeyState, std::uint32_t Allowed) {
    // With copy and move both allowed, Ctrl gives copy and no Ctrl gives move. The result is
    // always a single effect or none.
    const std::uint32_t wanted = (KeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    if ((Allowed & wanted) != 0) {
        return wanted;
    }
    // A source that is only copied from (a read-only field) still gives its text.
    return Allowed & (DROPEFFECT_COPY | DROPEFFECT_MOVE) & ~wanted;
}

HRESULT TAEDropTarget::DragEnter(const IDataObjectPtr& Data, std::uint32_t KeyState, TPoint,
                                 std::uint32_t* Effect) {
    TEnumFormats formats(Data);
    // The answer is kept for the whole drag: DragOver and Drop rely on ok_ and don't look at the
    // formats to decide again.
    ok_ = formats.HasText() || formats.HasFile() || (formats.HasRTF() && richTextAllowed);
    *Effect = ok_ ? DragEffect(KeyState, *Effect) : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT TAEDropTarget::DragOver(std::uint32_t KeyState, TPoint Pt, std::uint32_t* Effect) {
    *Effect = ok_ ? DragEffect(KeyState, *Effect) : DROPEFFECT_NONE;
    bool allow = true;
    // A derived class can refuse a position here. This changes the effect of this one step and
    // leaves ok_ alone, so the next move is judged afresh.
    DragMouseMove(Pt, allow);
    if (!allow) {
        *Effect = DROPEFFECT_NONE;
    }
    return S_OK;
}

HRESULT TAEDropTarget::Drop(const IDataObjectPtr& Data, std::uint32_t KeyState, TPoint Pt,
                            std::uint32_t* Effect) {
    if (!ok_) {
        *Effect = DROPEFFECT_NONE;
        return S_OK;
    }
    TEnumFormats formats(Data);
    // Rich text wins over plain text, so one drop delivers just one of them. Files are handled
    // separately below and may come in addition.
    if (richTextAllowed && formats.HasRTF()) {
        DropRTF(Pt, formats.RTF());
    } else if (formats.HasText()) {
        DropText(Pt, formats.Text());
    }
    // The order matters: HasFile puts the enumerator on the file record that ReadFileNames then
    // fetches.
    if (formats.HasFile() && formats.ReadFileNames()) {
        DropFiles(Pt, formats.FileNames());
    }
    *Effect = DragEffect(KeyState, *Effect);
    return S_OK;
}

// ---- TSourceDataObject ----

HRESULT TSourceDataObject::QueryGetData(const FORMATETC& Format) {
    const bool format =
        Format.cfFormat == CF_TEXT || Format.cfFormat == CF_UNICODETEXT ||
        (richTextAllowed && richTextFormat != 0 && Format.cfFormat == richTextFormat);
    // The medium must equal TYMED_HGLOBAL exactly; a request that combines it with other media is
    // refused.
    const bool ok = Format.dwAspect == DVASPECT_CONTENT && format && Format.tymed == TYMED_HGLOBAL;
    return ok ? S_OK : DV_E_FORMATETC;
}

HRESULT TSourceDataObject::GetData(const FORMATETC& Format, STGMEDIUM* Medium) {
    if (QueryGetData(Format) != S_OK || Medium == nullptr) {
        return DV_E_FORMATETC;
    }
    HGLOBAL block = nullptr;
    if (Format.cfFormat == CF_UNICODETEXT) {
        // The size is in bytes: two for each 16-bit unit plus two for the closing zero, so "AB"
        // takes 6.
        block = BlockWith(text_.utf16(), std::size_t(text_.size()) * 2 + 2);
    } else {
        const AnsiString bytes = EncodeWindows1252(Format.cfFormat == CF_TEXT ? text_ : rtf_);
        // The extra byte carries the closing zero of the 8-bit text.
        block = BlockWith(bytes.c_str(), bytes.size() + 1);
    }
    if (block == nullptr) {
        return DV_E_FORMATETC;
    }
    *Medium = STGMEDIUM{TYMED_HGLOBAL, block, nullptr};
    return S_OK;
}

HRESULT TSourceDataObject::GetCanonicalFormatEtc(const FORMATETC&, FORMATETC* Out) {
    if (Out != nullptr) {
        Out->ptd = nullptr;
    }
    return E_NOTIMPL;
}

HRESULT TSourceDataObject::EnumFormatEtc(std::uint32_t Direction, IEnumFORMATETCPtr* Enum) {
    if (Direction != DATADIR_GET || Enum == nullptr) {
        return E_NOTIMPL;
    }
    *Enum = std::make_shared<TSourceEnumFormatEtc>();
    return S_OK;
}

// ---- TSourceEnumFormatEtc ----

HRESULT TSourceEnumFormatEtc::Next(std::uint32_t Count, FORMATETC* Formats,
                                   std::uint32_t* Fetched) {
    const std::uint16_t formats[kSourceFormatCount] = {CF_TEXT, CF_UNICODETEXT,
                                                       std::uint16_t(richTextFormat)};
    std::uint32_t written = 0;
    // Stops at whichever ends first, the request or the list. Asking for 5 from the start writes 3
    // records, reports 3 in Fetched and returns S_FALSE.
    for (; written < Count && index_ < kSourceFormatCount; ++written, ++index_) {
        Formats[written] = FORMATETC{formats[index_], nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    }
    if (Fetched != nullptr) {
        *Fetched = written;
    }
    return written == Count ? S_OK : S_FALSE;
}

HRESULT TSourceEnumFormatEtc::Skip(std::uint32_t Count) {
    // index_ never exceeds 3, so the unsigned subtraction can't wrap. From index 1, skipping 2
    // succeeds, while skipping 3 moves to the end and returns S_FALSE.
    if (Count <= kSourceFormatCount - index_) {
        index_ += Count;
        return S_OK;
    }
    index_ = kSourceFormatCount;
    return S_FALSE;
}

HRESULT TSourceEnumFormatEtc::Reset() {
    index_ = 0;
    return S_OK;
}

HRESULT TSourceEnumFormatEtc::Clone(IEnumFORMATETCPtr* Enum) {
    *Enum = std::make_shared<TSourceEnumFormatEtc>();
    return S_OK;
}

// ---- TAEDropSource ----

HRESULT TAEDropSource::QueryContinueDrag(bool EscapePressed, std::uint32_t KeyState) {
    // Escape is tested first, so it cancels even if the button is released at the same moment.
    if (EscapePressed) {
        return DRAGDROP_S_CANCEL;
    }
    return (KeyState & MK_LBUTTON) == 0 ? DRAGDROP_S_DROP : S_OK;
}

HRESULT TAEDropSource::GiveFeedback(std::uint32_t Effect) {
    // Overwritten on each feedback, so the value left after the drag describes the last position.
    noAccept_ = Effect == DROPEFFECT_NONE;
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

HRESULT StartTextDrag(const String& Text, const String& Rtf, std::uint32_t Allowed,
                      std::uint32_t& Effect) {
    const auto source = std::make_shared<TAEDropSource>();
    const auto data = std::make_shared<TSourceDataObject>(Text, Rtf);
    const HRESULT result = DoDragDrop(data, source, Allowed, &Effect);
    // Releasing the button ends in a drop even where nothing accepts it, so the last feedback
    // overrides the result.
    return source->NoAccept() ? DRAGDROP_S_CANCEL : result;
}
