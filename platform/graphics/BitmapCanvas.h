// Internal: the canvas of a bitmap, which paints on the bitmap's own image and opens its
// painter on demand.
#pragma once

#include "platform/graphics/Canvas.h"

#include <QtGui/QPainter>

#include <optional>

class TBitmap;

class TBitmapCanvas final : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap* bitmap) : bitmap_(bitmap) {}
    ~TBitmapCanvas() override { Release(); }
    // Ends painting; the next drawing call opens the painter again.
    void Release();

protected:
    void RequireSurface() override;

private:
    TBitmap* bitmap_;
    std::optional<QPainter> painter_;
};
