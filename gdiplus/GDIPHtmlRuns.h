// The GDI+ side of the mini-HTML renderer: fonts made once per call and reused for every run,
// runs measured and drawn through TGPGraphics.DrawText, and the images the markup names.
#pragma once

#include "gdiplus/GDIPHtmlText.h"

#include <QtGui/QImage>

#include <memory>
#include <vector>

class TAdvGDIPPicture;
class TGPFont;

class THtmlGdipRuns : public THtmlTextMeasurer {
public:
    explicit THtmlGdipRuns(TGPGraphics* Graphics);
    ~THtmlGdipRuns() override;
    THtmlGdipRuns(const THtmlGdipRuns&) = delete;
    THtmlGdipRuns& operator=(const THtmlGdipRuns&) = delete;

    TSize Measure(const String& Text, const THtmlRunFont& Font, bool Prefixes) override;
    // One line with its top-left at Rect's; a Background other than clNone is painted behind.
    void Draw(const String& Text, const TRect& Rect, const THtmlRunFont& Font, TColor Background,
              bool Prefixes);

private:
    const TGPFont* FontFor(const THtmlRunFont& Font);

    struct CachedFont;
    TGPGraphics* graphics_;
    std::vector<std::unique_ptr<CachedFont>> fonts_;
};

// An image at its own size with its top-left at (X, Y).
void DrawImageGDIP(TGPGraphics* Graphics, const QImage& Image, int X, int Y);
// An image scaled by Scale with its top-left at (X, Y).
void DrawBitmapScaled(TGPGraphics* Graphics, const QImage& Image, int X, int Y, double Scale);
// The shell's small (16 px) or large (32 px) icon of a path or file type at (X, Y), scaled by
// Scale; false when there is no icon.
bool DrawShellIcon(TGPGraphics* Graphics, const String& Name, bool Large, int X, int Y,
                   double Scale = 1.0);

// An image the markup names ("IDX:n", "SSYS:x"/"LSYS:x", a container name): its size, and
// what draws it. Empty (no room, nothing drawn) when the source gives nothing.
struct THtmlImageSource {
    enum class Kind { None, ImageList, ShellIcon, Picture };
    Kind kind = Kind::None;
    TSize size;
    QImage image;  // list cell or shell icon
    TAdvGDIPPicture* picture = nullptr;
    bool Empty() const { return kind == Kind::None; }
};

// Width and Height (both above 0) size a container picture; otherwise its own size counts.
THtmlImageSource ResolveHtmlImage(const String& Source, const THtmlGDIPParams& Params, int Width,
                                  int Height);
// Draws it at Rect (list images not when Printing; shell icons scaled when Printing).
void DrawHtmlImage(const THtmlImageSource& Image, const THtmlGDIPParams& Params, const TRect& Rect);
