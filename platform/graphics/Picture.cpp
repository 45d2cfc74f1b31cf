/*
 * Holds one graphic and swaps it as a whole. Loading, assigning and the on-demand bitmap go
 * through Replace, which takes ownership, hooks the graphic's OnChange and reports the change. New
 * graphics are completed before they reach Replace, so an exception on the way leaves the held one
 * in place.
 */
#include "platform/graphics/Picture.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicErrors.h"
#include "platform/graphics/ImageGraphic.h"

#include <QtCore/QFileInfo>

std::unique_ptr<TGraphic> CreateGraphicForExtension(const String& extension) {
    const String ext =
        extension.startsWith(u'.') ? extension.mid(1).toLower() : extension.toLower();
    if (ext == u"bmp")
        return std::make_unique<TBitmap>();
    if (ext == u"ico")
        return std::make_unique<TIcon>();
    if (ext == u"png")
        return std::make_unique<TPngImage>();
    if (ext == u"jpg" || ext == u"jpeg")
        return std::make_unique<TJPEGImage>();
    if (ext == u"gif")
        return std::make_unique<TGIFImage>();
    return nullptr;
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Changed() {
    if (OnChange) {
        OnChange(this);
    }
}

void TPicture::Replace(std::unique_ptr<TGraphic> graphic) {
    graphic_ = std::move(graphic);
    if (graphic_) {
        // Edits made directly on the held graphic are passed on as changes of the picture.
        graphic_->OnChange = [this](TObject*) { Changed(); };
    }
    Changed();
}

void TPicture::SetGraphic(TGraphic* value) {
    // Handing the picture its own graphic does nothing: no copy, no OnChange.
    if (value == graphic_.get()) {
        return;
    }
    if (value == nullptr) {
        Replace(nullptr);
        return;
    }
    std::unique_ptr<TGraphic> copy = value->CreateEmpty();
    copy->Assign(value);
    copy->SetTransparent(value->Transparent());
    Replace(std::move(copy));
}

TBitmap* TPicture::Bitmap() {
    // A held graphic of another class is destroyed here, not converted, and OnChange fires, so
    // even a read through this method can change the picture.
    if (dynamic_cast<TBitmap*>(graphic_.get()) == nullptr) {
        Replace(std::make_unique<TBitmap>());
    }
    return static_cast<TBitmap*>(graphic_.get());
}

void TPicture::SetBitmap(TBitmap* value) {
    SetGraphic(value);
}

void TPicture::LoadFromFile(const String& fileName) {
    // Only the part after the last dot counts: "photo.old.PNG" gives "PNG", which the lookup
    // lowers to "png".
    const String extension = QFileInfo(fileName).suffix();
    std::unique_ptr<TGraphic> graphic = CreateGraphicForExtension(extension);
    if (!graphic) {
        throw EInvalidGraphic(
            QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
    }
    graphic->LoadFromFile(fileName);
    Replace(std::move(graphic));
}

void TPicture::SaveToFile(const String& fileName) const {
    if (graphic_) {
        graphic_->SaveToFile(fileName);
    }
}

void TPicture::Assign(TPersistent* Source) {
    if (Source == nullptr) {
        SetGraphic(nullptr);
    } else if (auto* picture = dynamic_cast<TPicture*>(Source)) {
        SetGraphic(picture->Graphic());
    } else if (auto* graphic = dynamic_cast<TGraphic*>(Source)) {
        SetGraphic(graphic);
    } else {
        TPersistent::Assign(Source);
    }
}
