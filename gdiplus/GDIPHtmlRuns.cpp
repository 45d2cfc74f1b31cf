/*
 * Measures and draws text runs through the graphics object, and finds and draws the images named
 * in the markup. Fonts are made on first use and kept, since the layout asks for the same few
 * again and again. Images take two steps: ResolveHtmlImage turns a source text into a kind, a size
 * and the image itself, and DrawHtmlImage later picks the way to draw by that kind.
 */
#include "gdiplus/GDIPHtmlRuns.h"

#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPImage.h"
#include "gdiplus/GDIPPictureContainer.h"
#include "platform/core/Rounding.h"
#include "platform/gdip/Image.h"
#include "platform/graphics/ImageList.h"
#include "platform/system/ShellIcons.h"

// The entry owns its font. The key holds the whole run font, but SameFace decides what counts as a
// match.
struct THtmlGdipRuns::CachedFont {
    THtmlRunFont key;
    std::unique_ptr<TGPFont> font;
};

namespace {

// Measure and Draw both take their flags from here. If they differed, an "&" could be counted in
// the width but not drawn.
unsigned RunStyle(bool Prefixes) {
    return Prefixes ? 0u : unsigned(DT_NOPREFIX);
}

// Colour is left out because it is passed with each DrawText call, so a red and a blue run of the
// same face share one font.
bool SameFace(const THtmlRunFont& A, const THtmlRunFont& B) {
    return A.Name == B.Name && A.Size == B.Size && A.Style == B.Style;
}

}  // namespace

THtmlGdipRuns::THtmlGdipRuns(TGPGraphics* Graphics) : graphics_(Graphics) {}

// Defined here, where CachedFont is a complete type, as deleting it through unique_ptr requires.
THtmlGdipRuns::~THtmlGdipRuns() = default;

// The cache keeps ownership of the returned font. The pointer stays valid when fonts_ grows,
// because each entry is a separate heap object.
const TGPFont* THtmlGdipRuns::FontFor(const THtmlRunFont& Font) {
    for (const auto& cached : fonts_) {
        if (SameFace(cached->key, Font)) {
            return cached->font.get();
        }
    }
    TFont font;
    font.SetName(Font.Name);
    font.SetSize(Font.Size);
    font.SetStyle(Font.Style);
    fonts_.push_back(std::make_unique<CachedFont>(CachedFont{Font, graphics_->MakeFont(&font)}));
    return fonts_.back()->font.get();
}

TSize THtmlGdipRuns::Measure(const String& Text, const THtmlRunFont& Font, bool Prefixes) {
    // DT_CALCRECT makes DrawText write the extent of the text into the rectangle instead of
    // drawing. The large starting size leaves the text room.
    TRect rect(0, 0, 10000, 10000);
    graphics_->DrawText(Text, -1, rect, FontFor(Font), Font.Size, Font.Color,
                        DT_CALCRECT | RunStyle(Prefixes), clNone);
    return TSize{rect.Width(), rect.Height()};
}

void THtmlGdipRuns::Draw(const String& Text, const TRect& Rect, const THtmlRunFont& Font,
                         TColor Background, bool Prefixes) {
    // A copy, because DrawText can write to the rectangle it is given, as Measure relies on.
    TRect rect = Rect;
    graphics_->DrawText(Text, -1, rect, FontFor(Font), Font.Size, Font.Color, RunStyle(Prefixes),
                        Background);
}

void DrawImageGDIP(TGPGraphics* Graphics, const QImage& Image, int X, int Y) {
    DrawBitmapScaled(Graphics, Image, X, Y, 1.0);
}

void DrawBitmapScaled(TGPGraphics* Graphics, const QImage& Image, int X, int Y, double Scale) {
    // A null image or a scale of 0 or less draws nothing.
    if (Image.isNull() || Scale <= 0) {
        return;
    }
    const TGPBitmap bitmap(NewBitmap(Image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                     PixelFormat32bppARGB, ImageFormatMemoryBMP));
    // Only the target size is scaled: an image 32 wide at scale 2.5 is drawn 80 wide.
    Graphics->DrawImage(&bitmap, REAL(X), REAL(Y), REAL(Image.width() * Scale),
                        REAL(Image.height() * Scale));
}

bool DrawShellIcon(TGPGraphics* Graphics, const String& Name, bool Large, int X, int Y,
                   double Scale) {
    const QImage icon = winapi::ShellIcon(
        Name, Large ? winapi::TShellIconSize::Large : winapi::TShellIconSize::Small);
    // False tells the caller that no icon was found and nothing was drawn.
    if (icon.isNull()) {
        return false;
    }
    DrawBitmapScaled(Graphics, icon, X, Y, Scale);
    return true;
}

namespace {

THtmlImageSource ListImage(const String& IndexText, TCustomImageList* Images) {
    bool isNumber = false;
    const int index = IndexText.toInt(&isNumber);
    THtmlImageSource source;
    // The isNumber test is needed because toInt returns 0 for text such as "abc", which would
    // otherwise select the first image.
    if (Images == nullptr || !isNumber || index < 0 || index >= Images->Count()) {
        return source;
    }
    source.kind = THtmlImageSource::Kind::ImageList;
    source.image = Images->Image(index);
    source.size = TSize{Images->Width(), Images->Height()};
    return source;
}

THtmlImageSource ShellImage(const String& Name, bool Large) {
    THtmlImageSource source;
    bool isIndex = false;
    // Only the flag matters here; the number itself is dropped.
    Name.toInt(&isIndex);
    // There is no system image list to take an icon index from.
    if (isIndex || Name.isEmpty()) {
        return source;
    }
    const winapi::TShellIconSize size =
        Large ? winapi::TShellIconSize::Large : winapi::TShellIconSize::Small;
    source.image = winapi::ShellIcon(Name, size);
    if (source.image.isNull()) {
        return source;
    }
    // The kind is set only once an icon has been found, so a source of this kind has a non-null
    // image.
    source.kind = THtmlImageSource::Kind::ShellIcon;
    const int side = winapi::ShellIconSide(size);
    source.size = TSize{side, side};
    return source;
}

// Width and Height count only when both are positive: 50 by 0 falls back to the picture's own
// size.
THtmlImageSource ContainerImage(const String& Name, TGDIPPictureContainer* Container, int Width,
                                int Height) {
    THtmlImageSource source;
    TAdvGDIPPicture* const picture = Container != nullptr ? Container->FindPicture(Name) : nullptr;
    if (picture == nullptr || picture->Empty()) {
        return source;
    }
    if (Width > 0 && Height > 0) {
        source.size = TSize{Width, Height};
    } else {
        // A width of 0 is taken to mean that the sizes have not been read yet.
        if (picture->Width() == 0) {
            picture->GetImageSizes();
        }
        source.size = TSize{picture->Width(), picture->Height()};
    }
    source.kind = THtmlImageSource::Kind::Picture;
    // This points to the container's own picture, which must still exist when the image is drawn.
    source.picture = picture;
    return source;
}

}  // namespace

THtmlImageSource ResolveHtmlImage(const String& Source, const THtmlGDIPParams& Params, int Width,
                                  int Height) {
    String rest;
    // On a match this also stores the text after the prefix in rest, which the call that follows
    // uses.
    const auto prefixed = [&](const char* Prefix) {
        const String prefix = QString::fromLatin1(Prefix);
        if (!Source.startsWith(prefix, Qt::CaseInsensitive)) {
            return false;
        }
        rest = Source.mid(prefix.size());
        return true;
    };
    if (prefixed("IDX:")) {
        return ListImage(rest, Params.Images);
    }
    if (prefixed("SSYS:") || prefixed("LSYS:")) {
        // The two prefixes differ in their first letter, so that letter gives the icon size.
        // Source can't be empty here, since a prefix has matched.
        return ShellImage(rest, Source.front().toUpper() == u'L');
    }
    // Must follow the prefix tests, as those prefixes contain a colon too. Any other source with a
    // colon gives no image and is not looked up in the container.
    if (Source.contains(u':')) {
        return THtmlImageSource{};
    }
    return ContainerImage(Source, Params.PictureContainer, Width, Height);
}

void DrawHtmlImage(const THtmlImageSource& Image, const THtmlGDIPParams& Params,
                   const TRect& Rect) {
    // A picture gets the whole rectangle, while list images and icons use only its top left corner
    // and keep their own size. Scale applies to icons when printing, and list images are not
    // printed.
    switch (Image.kind) {
        case THtmlImageSource::Kind::ImageList:
            if (!Params.Printing) {
                DrawImageGDIP(Params.Graphics, Image.image, Rect.Left, Rect.Top);
            }
            break;
        case THtmlImageSource::Kind::ShellIcon:
            DrawBitmapScaled(Params.Graphics, Image.image, Rect.Left, Rect.Top,
                             Params.Printing ? Params.Scale : 1.0);
            break;
        case THtmlImageSource::Kind::Picture:
            Image.picture->GDIPDraw(Params.Graphics, Rect);
            break;
        case THtmlImageSource::Kind::None:
            break;
    }
}
