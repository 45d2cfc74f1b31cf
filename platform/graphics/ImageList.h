// Image lists: equally sized images drawn by index, with masks and a greyed look for
// disabled controls.
#pragma once

#include "platform/core/Classes.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/DeviceContext.h"

#include <QtGui/QImage>

#include <vector>

class TBitmap;
class TCanvas;

enum TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };
// The GDI+ layer has an image type of the same name: this one lives in its unit's namespace.
namespace ImgList {
enum TImageType { itImage, itMask };
}

class TCustomImageList;

// A listener of one image list: told of every change of the list while registered with it. A
// list that goes tells its links (their Sender becomes nullptr); a link that goes leaves its
// list.
class TChangeLink : public TObject {
public:
    TChangeLink() = default;
    ~TChangeLink() override;
    TChangeLink(const TChangeLink&) = delete;
    TChangeLink& operator=(const TChangeLink&) = delete;

    // The list the link is registered with.
    TCustomImageList* Sender() const { return sender_; }
    void SetSender(TCustomImageList* Value) { sender_ = Value; }
    // Calls OnChange with the list as its sender.
    virtual void Change();

    TNotifyEvent OnChange;

private:
    TCustomImageList* sender_ = nullptr;
};

class TCustomImageList : public TComponent {
public:
    explicit TCustomImageList(TComponent* AOwner);
    // Tells the registered links that the list goes.
    ~TCustomImageList() override;

    // A link is told of each change until it is unregistered (or freed); registering twice
    // keeps one entry.
    void RegisterChanges(TChangeLink* Value);
    void UnRegisterChanges(TChangeLink* Value);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A new size empties the list, as the platform does.
    void SetWidth(int value);
    void SetHeight(int value);
    void SetSize(int width, int height);
    int Count() const { return int(images_.size()); }

    bool Masked() const { return masked_; }
    void SetMasked(bool value) { masked_ = value; }
    TColor BkColor() const { return bkColor_; }
    void SetBkColor(TColor value) { bkColor_ = value; }
    TDrawingStyle DrawingStyle() const { return drawingStyle_; }
    void SetDrawingStyle(TDrawingStyle value) { drawingStyle_ = value; }
    ImgList::TImageType ImageType() const { return imageType_; }
    void SetImageType(ImgList::TImageType value) { imageType_ = value; }

    // Cuts image into cells of Width x Height from the left and adds each; a mask marks
    // transparent pixels white. Returns the first new index, -1 when nothing was added.
    int Add(TBitmap* image, TBitmap* mask);
    // As Add, with every pixel of maskColor transparent (clDefault: the bitmap's
    // transparent colour, its bottom-left pixel unless set).
    int AddMasked(TBitmap* image, TColor maskColor);
    // Adds an image as it stands (its alpha channel kept), scaled to the cell when needed.
    int AddImage(const QImage& image);
    void Replace(int index, TBitmap* image, TBitmap* mask);
    void Delete(int index);
    void Clear();

    // Nothing for an index outside the list.
    void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true);
    void Draw(HDC dc, int x, int y, int index, bool enabled);
    // The image on a Width x Height bitmap; false for an index outside the list.
    bool GetBitmap(int index, TBitmap* image) const;
    // The stored cell (transparent pixels with alpha 0); null outside the list.
    QImage Image(int index) const;

    // After the registered links.
    TNotifyEvent OnChange;

private:
    QImage Cell(const QImage& strip, int left) const;
    void Changed();

    int width_ = 16;
    int height_ = 16;
    bool masked_ = true;
    TColor bkColor_ = clNone;
    TDrawingStyle drawingStyle_ = dsNormal;
    ImgList::TImageType imageType_ = ImgList::itImage;
    std::vector<QImage> images_;
    std::vector<TChangeLink*> links_;
};

class TImageList : public TCustomImageList {
public:
    using TCustomImageList::TCustomImageList;
};

// The common controls' image-list calls over a list.
using HIMAGELIST = TCustomImageList*;
constexpr unsigned ILD_NORMAL = 0x0, ILD_TRANSPARENT = 0x1, ILD_MASK = 0x10;
constexpr unsigned ILS_NORMAL = 0x0, ILS_GLOW = 0x1, ILS_SHADOW = 0x2, ILS_SATURATE = 0x4,
                   ILS_ALPHA = 0x8;

struct IMAGELISTDRAWPARAMS {
    unsigned cbSize = sizeof(IMAGELISTDRAWPARAMS);
    HIMAGELIST himl = nullptr;
    int i = 0;
    HDC hdcDst = nullptr;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    int xBitmap = 0;
    int yBitmap = 0;
    COLORREF rgbBk = 0xFFFFFFFF;
    COLORREF rgbFg = 0xFFFFFFFF;
    unsigned fStyle = ILD_NORMAL;
    unsigned dwRop = 0;
    unsigned fState = ILS_NORMAL;
    unsigned Frame = 0;
    COLORREF crEffect = 0;
};

bool ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, unsigned style);
// ILS_SATURATE draws the image greyed; ILS_ALPHA blends it with Frame (0..255) as opacity.
bool ImageList_DrawIndirect(const IMAGELISTDRAWPARAMS* params);
int ImageList_GetImageCount(HIMAGELIST list);

// The image with each pixel turned to its grey of equal brightness (alpha kept).
QImage SaturatedImage(const QImage& image);
