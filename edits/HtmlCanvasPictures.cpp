// Pictures and list items of the canvas markup.
#include "edits/HtmlCanvasLayout.h"

#include "edits/PictureContainer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/ImageList.h"
#include "platform/system/ShellIcons.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace HtmlCanvas {

namespace {

// Text that is not a plain whole number, such as "50%", gives 0, which Image reads as a size not
// given.
int Number(const String& Value) {
    bool ok = false;
    const int n = Value.trimmed().toInt(&ok);
    return ok ? std::clamp(n, 0, 1 << 20) : 0;
}

// What an image source gives: a list or shell image, or a picture object.
struct TSource {
    // At most one of image and picture is set. The picture is borrowed from the container or
    // cache; nothing here frees it.
    QImage image;
    PictureContainer::THTMLPicture* picture = nullptr;
    TSize size;
    bool listImage = false;
    bool Empty() const { return image.isNull() && picture == nullptr; }
};

// The form of the text picks the place to look: "IDX:3" is the fourth image of the list, a name
// without a colon is looked up in the container, and one with "://" in the cache. Anything else
// with a colon, such as a drive path, gives an empty source.
TSource ResolveSource(const String& Src, const THtmlCanvasParams& Params) {
    TSource source;
    const String upper = Src.toUpper();
    if (upper.startsWith(QStringLiteral("IDX:"))) {
        bool ok = false;
        const int index = Src.mid(4).toInt(&ok);
        if (ok && Params.Images != nullptr && index >= 0 && index < Params.Images->Count()) {
            source.image = Params.Images->Image(index);
            source.size = TSize{Params.Images->Width(), Params.Images->Height()};
            source.listImage = true;
        }
        return source;
    }
    if (upper.startsWith(QStringLiteral("SSYS:")) || upper.startsWith(QStringLiteral("LSYS:"))) {
        const String name = Src.mid(5);
        bool isIndex = false;
        name.toInt(&isIndex);
        // There is no system image list to take an icon index from.
        if (!isIndex && !name.isEmpty()) {
            const auto size = upper.startsWith(u'L') ? winapi::TShellIconSize::Large
                                                     : winapi::TShellIconSize::Small;
            source.image = winapi::ShellIcon(name, size);
            source.size = TSize{winapi::ShellIconSide(size), winapi::ShellIconSide(size)};
        }
        return source;
    }
    PictureContainer::THTMLPicture* picture = nullptr;
    if (!Src.contains(u':')) {
        if (Params.PictureContainer != nullptr) {
            picture = Params.PictureContainer->FindPicture(Src);
        }
    } else if (Src.contains(QStringLiteral("://")) && Params.PictureCache != nullptr) {
        // Looked up first, so a picture the cache already knows is not loaded again for each pass
        // and repaint.
        picture = Params.PictureCache->FindByID(Src);
        if (picture == nullptr) {
            PictureContainer::THTMLPicture* fresh = Params.PictureCache->NewPicture();
            fresh->Asynch = false;
            fresh->LoadFromURL(Src);
            // The new picture is not used directly but looked up by the same source text; if the
            // cache does not find it there, the source stays empty.
            picture = Params.PictureCache->FindByID(Src);
        }
    }
    // The positive width and height matter to Image, which divides by them when only one side is
    // given.
    if (picture != nullptr && !picture->Empty() && picture->Width() > 0 && picture->Height() > 0) {
        source.picture = picture;
        source.size = TSize{picture->MaxWidth(), picture->MaxHeight()};
    }
    return source;
}

void DrawImageOn(TCanvas* Canvas, const QImage& Image, const TRect& Rect) {
    // The canvas draws graphic objects, so the image is wrapped in a bitmap that lives just for
    // this call.
    TBitmap bitmap;
    bitmap.SetImage(Image);
    Canvas->StretchDraw(Rect, &bitmap);
}

}  // namespace

void TRenderer::BodyPictures(const TPass& Pass, const String& TagText) {
    const TRect& rect = params_.Rect;
    const auto draw = [&](const TSource& Source, int X, int Y) {
        if (Source.picture != nullptr) {
            canvas_->Draw(X, Y, Source.picture);
        } else {
            DrawImageOn(canvas_, Source.image, Bounds(X, Y, Source.size.cx, Source.size.cy));
        }
    };
    // Tiles may run past the rectangle, so drawing is clipped to it. The old clip comes back with
    // RestoreDC below, which is why the loop skips a source with continue and must not return.
    const HDC dc = canvas_->Handle();
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
    for (const char* name : {"BACKGROUND", "BGTOPLEFT", "BGTOPRIGHT"}) {
        // Position 5 is just past "<BODY". The case is kept because the value may be a name or an
        // address.
        const TSource source = ResolveSource(AttributeValue(TagText, name, true, 5), params_);
        // A size of 0 would keep the tiling loops below from ever advancing.
        if (source.Empty() || source.size.cx <= 0 || source.size.cy <= 0) {
            continue;
        }
        const bool picture = source.picture != nullptr;
        const String which = QString::fromLatin1(name);
        if (which == u"BGTOPRIGHT") {
            // A list image or icon is placed once, at the line's right edge; a picture object is
            // repeated down the right side of the rectangle.
            if (!picture) {
                draw(source, Pass.r0.Right - source.size.cx, Pass.p.Top);
                continue;
            }
            for (int y = rect.Top; y < rect.Bottom; y += source.size.cy) {
                draw(source, rect.Right - source.size.cx, y);
            }
        } else if (picture) {
            // Tiles the whole rectangle.
            for (int y = rect.Top; y < rect.Bottom; y += source.size.cy) {
                for (int x = rect.Left; x < rect.Right; x += source.size.cx) {
                    draw(source, x, y);
                }
            }
        } else if (source.listImage || which == u"BGTOPLEFT") {
            // Drawn once at the pen. An icon gets here only through BGTOPLEFT, a list image
            // through BACKGROUND as well.
            draw(source, Pass.p.Left, Pass.p.Top);
        }
    }
    RestoreDC(dc, saved);
}

// Both passes come through here and must reach the same width, so the size is settled before
// anything depends on drawing. Overflow is returned before any state changes, because the same tag
// is then tried again on the next line.
TRenderer::TTagResult TRenderer::Image(TPass& Pass, const String& TagText) {
    TLine& line = *Pass.line;
    const String align = AttributeValue(TagText, "ALIGN", false);
    const int givenWidth = Number(AttributeValue(TagText, "WIDTH", false));
    const int givenHeight = Number(AttributeValue(TagText, "HEIGHT", false));
    const TSource source = ResolveSource(AttributeValue(TagText, "SRC", true), params_);
    // A source that gives nothing takes no room but is still counted.
    if (source.Empty()) {
        ++tags_.pictures;
        return TTagResult::Consumed;
    }
    TSize size = source.size;
    // WIDTH and HEIGHT apply to picture objects only. A missing side keeps the proportions: a 200
    // x 100 picture with WIDTH 50 becomes 50 x 25.
    if (source.picture != nullptr && (givenWidth > 0 || givenHeight > 0)) {
        const TSize own{source.picture->Width(), source.picture->Height()};
        size.cx =
            givenWidth > 0 ? givenWidth : int(std::lround(double(own.cx) * givenHeight / own.cy));
        size.cy =
            givenHeight > 0 ? givenHeight : int(std::lround(double(own.cy) * givenWidth / own.cx));
    }
    const int w = size.cx;
    const int h = size.cy;
    const TRect& r0 = Pass.r0;
    // Too wide for the rest of the line, though not for a whole one: the next line.
    if (r0.Width() < Pass.width + w && w < r0.Width()) {
        return TTagResult::Overflow;
    }
    // Counted after the overflow test, so that a picture moved to the next line counts once.
    ++tags_.pictures;
    const int textHeight = GhHeight();
    // Places an image lower than the text: for text 16 high and an image of 10, the offset is 3
    // for MIDDLE, 0 for TOP and 6 otherwise, which stands it on the bottom.
    int v = 0;
    if (h < textHeight) {
        v = align == u"MIDDLE" ? (textHeight - h) / 2 : align == u"TOP" ? 0 : textHeight - h;
    }
    const TRect& p = Pass.p;
    // Pass.width does not yet include the picture, so it is still the picture's left edge. The
    // borders themselves do not count as hits.
    const int x = params_.X - r0.Left;
    if (Pass.width < x && x < Pass.width + w && p.Top < params_.Y && params_.Y < p.Top + h &&
        tags_.inAnchor) {
        Pass.pictureHit = true;
        results_.AnchorVal = tags_.href;
        if (!tags_.title.isEmpty()) {
            results_.FocusAnchor = tags_.title;
        }
    }
    if (Pass.drawing) {
        if (source.listImage) {
            // On a printer the image grows with the resolution: 16 pixels at a factor of 2 are
            // drawn 32 wide.
            const double scale = params_.Print ? params_.ResFactor : 1.0;
            DrawImageOn(canvas_, source.image,
                        Bounds(p.Left, p.Top + (params_.Print ? 0 : v),
                               int(std::lround(source.image.width() * scale)),
                               int(std::lround(source.image.height() * scale))));
        } else if (!source.image.isNull()) {
            const double scale = params_.Print ? params_.ResFactor : 1.0;
            DrawImageOn(
                canvas_, source.image,
                Bounds(p.Left, p.Top, int(std::lround(w * scale)), int(std::lround(h * scale))));
        } else if (givenWidth > 0 || givenHeight > 0) {
            source.picture->Stretch = true;
            canvas_->StretchDraw(Bounds(p.Left, p.Top, w, h), source.picture);
        } else if (source.picture->FrameCount() > 1) {
            // A frame may cover just part of the picture, so the whole area is filled first and
            // the frame is then drawn at its own offset.
            canvas_->FillRect(
                Bounds(p.Left, p.Top, source.picture->MaxWidth(), source.picture->MaxHeight()));
            canvas_->Draw(p.Left + source.picture->FrameXPos(),
                          p.Top + v + source.picture->FrameYPos(), source.picture);
        } else {
            canvas_->Draw(p.Left, p.Top + v, source.picture);
        }
    }
    // Done in both passes and after the hit test: what follows starts to the right of the picture.
    Pass.width += w;
    Pass.p.Left += w;
    Pass.placed = true;
    if (Pass.measuring) {
        line.height = std::max(line.height, h);
        // The lift raises the line's text to the top or middle of a taller picture: for a picture
        // 48 high and text of 16 it is 32 or 16. DrawPiece takes it off the text's lower edge, and
        // Run moves its hit band by it.
        if (TagText.contains(QStringLiteral("\"TOP"), Qt::CaseInsensitive)) {
            line.lift = line.height - textHeight;
        } else if (TagText.contains(QStringLiteral("\"MIDDLE"), Qt::CaseInsensitive)) {
            line.lift = (line.height - textHeight) / 2;
        }
        // The line falls back to text height, so the next one starts beside the picture instead of
        // below it.
        if (TagText.contains(QStringLiteral("WRAP"), Qt::CaseInsensitive)) {
            line.height = textHeight;
            line.lift = 0;
        }
    }
    return TTagResult::Consumed;
}

// One item to a line: a second one on the same line overflows and opens the next.
TRenderer::TTagResult TRenderer::ListItem(TPass& Pass, const String& TagText) {
    if (Pass.itemSeen) {
        return TTagResult::Overflow;
    }
    Pass.itemSeen = true;
    Pass.placed = true;
    // Each level is 12 wide, with the mark in the last 12. At level 2 the mark stands at 12 and
    // the text at 24, matching the 24 added to the width. Outside a list the text does not move
    // and the mark stands 12 to its left.
    Pass.width += 12 * tags_.listLevel;
    Pass.p.Left += (tags_.listLevel - 1) * 12;
    if (Pass.drawing && !tags_.hidden) {
        DrawBullet(Pass, TagText);
    }
    Pass.p.Left += 12;
    return TTagResult::Consumed;
}

void TRenderer::DrawBullet(TPass& Pass, const String& TagText) {
    const TRect& p = Pass.p;
    const String type = AttributeValue(TagText, "TYPE", false);
    const String colorText = AttributeValue(TagText, "COLOR", false);
    const TColor color = MarkupColor(colorText);
    if (type == u"SQUARE" || type == u"CIRCLE") {
        TPen* pen = canvas_->Pen();
        const TColor oldPen = pen->Color();
        // SetBrush overwrites tags_.brush, so the old value is kept here to restore both the
        // canvas and the state.
        const TColor oldBrush = tags_.brush;
        pen->SetColor(color);
        SetBrush(color);
        const TRect box(p.Left, p.Top + 2, p.Left + 8, p.Top + 10);
        if (type == u"SQUARE") {
            canvas_->Rectangle(box);
        } else {
            canvas_->Ellipse(box);
        }
        pen->SetColor(oldPen);
        SetBrush(oldBrush);
        return;
    }
    // No "Symbol" face here: the bullets in the current font.
    TFont* font = canvas_->Font();
    const TColor oldColor = font->Color();
    if (color != clNone) {
        font->SetColor(color);
    }
    String mark;
    if (tags_.ordered) {
        // The number moves on only when it is drawn; a hidden item or one of type SQUARE or CIRCLE
        // uses none up.
        mark = QStringLiteral("%1. ").arg(tags_.itemNumber++);
    } else {
        // Odd levels get the round bullet, even ones an "o".
        mark = tags_.listLevel % 2 == 1 ? QStringLiteral("\u2022") : QStringLiteral("o");
    }
    TRect box(p.Left, p.Top, Pass.r0.Right, Pass.r0.Bottom);
    DrawText(canvas_->Handle(), mark, -1, &box, flags_ & ~unsigned(DT_EXTERNALLEADING));
    if (tags_.ordered) {
        // ListItem still adds 12, so the text begins right after the number: for a mark 20 wide, 8
        // here and 12 there.
        Pass.p.Left += canvas_->TextWidth(mark) - 12;
    }
    font->SetColor(oldColor);
}

}  // namespace HtmlCanvas
