// OLE drag and drop over Qt's drag service: the result and effect codes, format records and
// media, the data object, format enumerator, drop target and drop source as reference-counted
// interfaces (shared ownership stands for COM's count), the registration of a window as a
// drop target and the modal drag loop. Data travels in global memory blocks (GlobalMemory.h).
// Qt's text/plain stands for 16-bit and for 8-bit (Windows-1252) text, local file URLs for a
// file list, text/rtf for the registered "Rich Text Format".
#pragma once

#include "platform/core/ComStream.h"
#include "platform/core/String.h"
#include "platform/graphics/Geometry.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/Messages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001), DV_E_FORMATETC = HRESULT(0x80040064),
                  OLE_E_ADVISENOTSUPPORTED = HRESULT(0x80040003),
                  DRAGDROP_S_DROP = HRESULT(0x00040100), DRAGDROP_S_CANCEL = HRESULT(0x00040101),
                  DRAGDROP_S_USEDEFAULTCURSORS = HRESULT(0x00040102),
                  DRAGDROP_E_ALREADYREGISTERED = HRESULT(0x80040101),
                  DRAGDROP_E_NOTREGISTERED = HRESULT(0x80040100);

constexpr std::uint32_t DROPEFFECT_NONE = 0, DROPEFFECT_COPY = 1, DROPEFFECT_MOVE = 2;
constexpr std::uint32_t DVASPECT_CONTENT = 1;
constexpr std::uint32_t TYMED_HGLOBAL = 1;
constexpr std::uint32_t DATADIR_GET = 1, DATADIR_SET = 2;
// Key-state bits of the drag calls: the mouse messages' MK_ bits (Messages.h).
constexpr std::uint16_t CF_UNICODETEXT = 13, CF_HDROP = 15;

struct FORMATETC {
    std::uint16_t cfFormat = 0;
    void* ptd = nullptr;
    std::uint32_t dwAspect = DVASPECT_CONTENT;
    std::int32_t lindex = -1;
    std::uint32_t tymed = TYMED_HGLOBAL;
};

struct STGMEDIUM {
    std::uint32_t tymed = 0;
    HGLOBAL hGlobal = nullptr;
    void* pUnkForRelease = nullptr;
};
// Frees the medium's block.
void ReleaseStgMedium(STGMEDIUM* Medium);

// The header of a dropped file list: the names start pFiles bytes from the header's start.
struct DROPFILES {
    std::uint32_t pFiles = sizeof(DROPFILES);
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t fNC = 0;
    std::int32_t fWide = 0;
};

class IEnumFORMATETC;
using IEnumFORMATETCPtr = std::shared_ptr<IEnumFORMATETC>;

class IEnumFORMATETC {
public:
    virtual ~IEnumFORMATETC() = default;
    virtual HRESULT Next(std::uint32_t Count, FORMATETC* Formats, std::uint32_t* Fetched) = 0;
    virtual HRESULT Skip(std::uint32_t Count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumFORMATETCPtr* Enum) = 0;
};

class IDataObject {
public:
    virtual ~IDataObject() = default;
    virtual HRESULT GetData(const FORMATETC& Format, STGMEDIUM* Medium) = 0;
    virtual HRESULT GetDataHere(const FORMATETC& Format, STGMEDIUM* Medium) = 0;
    virtual HRESULT QueryGetData(const FORMATETC& Format) = 0;
    virtual HRESULT GetCanonicalFormatEtc(const FORMATETC& Format, FORMATETC* Out) = 0;
    virtual HRESULT SetData(const FORMATETC& Format, STGMEDIUM* Medium, bool Release) = 0;
    virtual HRESULT EnumFormatEtc(std::uint32_t Direction, IEnumFORMATETCPtr* Enum) = 0;
    virtual HRESULT DAdvise() = 0;
    virtual HRESULT DUnadvise() = 0;
    virtual HRESULT EnumDAdvise() = 0;
};
using IDataObjectPtr = std::shared_ptr<IDataObject>;

class IDropTarget {
public:
    virtual ~IDropTarget() = default;
    virtual HRESULT DragEnter(const IDataObjectPtr& Data, std::uint32_t KeyState, TPoint Pt,
                              std::uint32_t* Effect) = 0;
    virtual HRESULT DragOver(std::uint32_t KeyState, TPoint Pt, std::uint32_t* Effect) = 0;
    virtual HRESULT DragLeave() = 0;
    virtual HRESULT Drop(const IDataObjectPtr& Data, std::uint32_t KeyState, TPoint Pt,
                         std::uint32_t* Effect) = 0;
};
using IDropTargetPtr = std::shared_ptr<IDropTarget>;

class IDropSource {
public:
    virtual ~IDropSource() = default;
    virtual HRESULT QueryContinueDrag(bool EscapePressed, std::uint32_t KeyState) = 0;
    virtual HRESULT GiveFeedback(std::uint32_t Effect) = 0;
};
using IDropSourcePtr = std::shared_ptr<IDropSource>;

// The window takes drops: Qt's drag events on it become the target's calls (points in screen
// coordinates). The registration keeps the target alive until RevokeDragDrop or until the
// window goes.
HRESULT RegisterDragDrop(QWidget* Window, const IDropTargetPtr& Target);
HRESULT RevokeDragDrop(QWidget* Window);
// True while the window is registered.
bool IsDropTarget(QWidget* Window);

// Runs a drag of Data until the source says drop or cancel: DRAGDROP_S_DROP (Effect: what the
// target did) or DRAGDROP_S_CANCEL (Effect: none).
HRESULT DoDragDrop(const IDataObjectPtr& Data, const IDropSourcePtr& Source,
                   std::uint32_t OkEffects, std::uint32_t* Effect);

// A data object over what Qt dropped (text/plain, file URLs, text/rtf), as a target gets it.
IDataObjectPtr DataObjectFromMime(const class QMimeData& Mime);

// A test driver that replaces Qt's drag loop: DoDragDrop plays these steps against the
// registered targets under each point (no event loop, no pointer grab).
struct DragStep {
    TPoint screen;                        // where the pointer is
    std::uint32_t keyState = MK_LBUTTON;  // buttons and keys held (MK_ bits)
    bool escape = false;                  // Escape pressed at this step
};
class ScopedDragLoop {
public:
    explicit ScopedDragLoop(std::vector<DragStep> Steps);
    ~ScopedDragLoop();
    ScopedDragLoop(const ScopedDragLoop&) = delete;
    ScopedDragLoop& operator=(const ScopedDragLoop&) = delete;
    // Called (once) when DoDragDrop starts, before the steps.
    std::function<void()> OnStart;
};
