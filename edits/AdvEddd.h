// Text drag and drop for the edit controls: a drop target that recognises text, rich text and
// file lists and hands them to virtual operations, the data object and format enumerator that
// offer a dragged text, a drop source, and the routine that runs a text drag.
#pragma once

#include "platform/core/StringList.h"
#include "platform/system/OleDragDrop.h"

#include <memory>

// The number "Rich Text Format" was registered under (0 until then), and the switch that lets
// rich text be offered and accepted (off: nothing here switches it on).
unsigned RichTextFormat();
bool RichTextAllowed();
void SetRichTextAllowed(bool Value);
// The unit's start: no format number, the switch off.
void ResetRichText();

// The formats a dropped data object offers, one record at a time.
class TEnumFormats {
public:
    // Raises EAssertionFailed "Cannot get the format enumerator" for an object without one.
    explicit TEnumFormats(IDataObjectPtr DataObject);

    void Reset();
    // Fetches the next record; false at the end.
    bool Next();
    bool Valid() const { return valid_; }
    // Steps from the start until the format is found.
    bool HasFormat(unsigned Format);
    bool HasText() { return HasFormat(CF_UNICODETEXT); }
    bool HasRTF();
    bool HasFile() { return HasFormat(CF_HDROP); }
    // The current record's data in global memory (the caller frees it), or nullptr.
    HGLOBAL GlobalHandle();
    // The dropped 16-bit text and rich text, empty when absent.
    String Text();
    String RTF();
    // Reads the dropped file list into FileNames (after HasFile); true when a name was read.
    bool ReadFileNames();
    TStringList* FileNames() const { return fileNames_.get(); }

    std::uint16_t Format() const { return format_.cfFormat; }
    std::uint32_t Aspect() const { return format_.dwAspect; }
    std::int32_t Index() const { return format_.lindex; }
    std::uint32_t Medium() const { return format_.tymed; }

private:
    IDataObjectPtr dataObject_;
    IEnumFORMATETCPtr enumerator_;
    FORMATETC format_;
    bool valid_ = false;
    int steps_ = 0;
    std::unique_ptr<TStringList> fileNames_;
};

class TAEDropTarget : public IDropTarget {
public:
    HRESULT DragEnter(const IDataObjectPtr& Data, std::uint32_t KeyState, TPoint Pt,
                      std::uint32_t* Effect) override;
    HRESULT DragOver(std::uint32_t KeyState, TPoint Pt, std::uint32_t* Effect) override;
    HRESULT DragLeave() override { return S_OK; }
    HRESULT Drop(const IDataObjectPtr& Data, std::uint32_t KeyState, TPoint Pt,
                 std::uint32_t* Effect) override;

protected:
    // Points are in screen coordinates.
    virtual void DropText(TPoint Pt, const String& Text) {}
    virtual void DropRTF(TPoint Pt, const String& Text) {}
    virtual void DropFiles(TPoint Pt, TStrings* Files) {}
    virtual void DragMouseMove(TPoint Pt, bool& Allow) { Allow = true; }

private:
    // Copy with Ctrl, else move; the other one when the source allows only that.
    static std::uint32_t DragEffect(std::uint32_t KeyState, std::uint32_t Allowed);
    bool ok_ = false;
};

class TSourceDataObject : public IDataObject {
public:
    TSourceDataObject(const String& Text, const String& Rtf) : text_(Text), rtf_(Rtf) {}

    HRESULT GetData(const FORMATETC& Format, STGMEDIUM* Medium) override;
    HRESULT GetDataHere(const FORMATETC&, STGMEDIUM*) override { return DV_E_FORMATETC; }
    HRESULT QueryGetData(const FORMATETC& Format) override;
    HRESULT GetCanonicalFormatEtc(const FORMATETC& Format, FORMATETC* Out) override;
    HRESULT SetData(const FORMATETC&, STGMEDIUM*, bool) override { return DV_E_FORMATETC; }
    HRESULT EnumFormatEtc(std::uint32_t Direction, IEnumFORMATETCPtr* Enum) override;
    HRESULT DAdvise() override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT DUnadvise() override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT EnumDAdvise() override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    String text_;
    String rtf_;
};

// 8-bit text, 16-bit text, rich text.
class TSourceEnumFormatEtc : public IEnumFORMATETC {
public:
    HRESULT Next(std::uint32_t Count, FORMATETC* Formats, std::uint32_t* Fetched) override;
    HRESULT Skip(std::uint32_t Count) override;
    HRESULT Reset() override;
    HRESULT Clone(IEnumFORMATETCPtr* Enum) override;

private:
    std::uint32_t index_ = 0;
};

class TAEDropSource : public IDropSource {
public:
    HRESULT QueryContinueDrag(bool EscapePressed, std::uint32_t KeyState) override;
    HRESULT GiveFeedback(std::uint32_t Effect) override;
    // The last feedback said no target accepts.
    bool NoAccept() const { return noAccept_; }

private:
    bool noAccept_ = false;
};

// Drags Text (and Rtf) with the allowed effects; DRAGDROP_S_CANCEL also when no target took it.
HRESULT StartTextDrag(const String& Text, const String& Rtf, std::uint32_t Allowed,
                      std::uint32_t& Effect);
