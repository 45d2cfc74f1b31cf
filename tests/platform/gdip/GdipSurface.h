// A graphics over a device context on a white image, with GDI+ started, and pixel helpers
// for the drawing tests.
#pragma once

#include "platform/gdip/Gdiplus.h"
#include "tests/kit/GdiplusSession.h"

#include <gtest/gtest.h>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <memory>
#include <optional>
#include <vector>

// Deletes a GDI+ object through its flat delete function at the end of a scope.
template <typename T, Status (*Delete)(T*)>
struct GpDeleter {
    // unique_ptr calls this for non-null pointers only, so an empty handle makes no delete call.
    // The returned status is dropped.
    void operator()(T* object) const { Delete(object); }
};
using PathHandle = std::unique_ptr<GpPath, GpDeleter<GpPath, GdipDeletePath>>;
using PenHandle = std::unique_ptr<GpPen, GpDeleter<GpPen, GdipDeletePen>>;
using BrushHandle = std::unique_ptr<GpBrush, GpDeleter<GpBrush, GdipDeleteBrush>>;
using MatrixHandle = std::unique_ptr<GpMatrix, GpDeleter<GpMatrix, GdipDeleteMatrix>>;
using RegionHandle = std::unique_ptr<GpRegion, GpDeleter<GpRegion, GdipDeleteRegion>>;
using GraphicsHandle = std::unique_ptr<GpGraphics, GpDeleter<GpGraphics, GdipDeleteGraphics>>;

// The solid fill is held as a GpBrush, because GdipDeleteBrush is the delete function for brushes
// of each kind.
inline BrushHandle SolidBrush(ARGB color) {
    GpSolidFill* brush = nullptr;
    EXPECT_EQ(GdipCreateSolidFill(color, &brush), Ok);
    return BrushHandle(brush);
}

inline PenHandle SolidPen(ARGB color, REAL width = 1) {
    GpPen* pen = nullptr;
    EXPECT_EQ(GdipCreatePen1(color, width, UnitWorld, &pen), Ok);
    return PenHandle(pen);
}

inline PathHandle NewPath() {
    GpPath* path = nullptr;
    EXPECT_EQ(GdipCreatePath(FillModeAlternate, &path), Ok);
    return PathHandle(path);
}

// A rounded rectangle as the painters build it: four corner arcs joined by the path.
inline PathHandle RoundedRectangle(REAL x, REAL y, REAL w, REAL h, REAL radius) {
    PathHandle path = NewPath();
    const REAL d = radius * 2;
    // Angles run clockwise from the right-hand side, so 180 with a sweep of 90 goes from the left
    // edge to the top. With x 0, w 20 and radius 3, d is 6 and the right-hand arcs have their
    // boxes at x 14.
    GdipAddPathArc(path.get(), x, y, d, d, 180, 90);
    GdipAddPathArc(path.get(), x + w - d, y, d, d, 270, 90);
    GdipAddPathArc(path.get(), x + w - d, y + h - d, d, d, 0, 90);
    GdipAddPathArc(path.get(), x, y + h - d, d, d, 90, 90);
    GdipClosePathFigure(path.get());
    return path;
}

constexpr ARGB kWhite = 0xFFFFFFFF, kBlack = 0xFF000000, kRed = 0xFFFF0000, kBlue = 0xFF0000FF,
               kGreen = 0xFF00FF00;

// Gives each test a started GDI+ and a white image, with a chain on top of it: a painter on the
// image, a device context on the painter, and a graphics on the context.
class GdipSurfaceTest : public ::testing::Test {
protected:
    explicit GdipSurfaceTest(int width = 40, int height = 40,
                             QImage::Format format = QImage::Format_ARGB32_Premultiplied)
        : image_(width, height, format) {
        image_.fill(Qt::white);
        painter_.emplace(&image_);
        dc_.Attach(&*painter_);
        GpGraphics* graphics = nullptr;
        EXPECT_EQ(GdipCreateFromHDC(&dc_, &graphics), Ok);
        graphics_.reset(graphics);
    }
    ~GdipSurfaceTest() override { Finish(); }

public:
    GpGraphics* G() { return graphics_.get(); }

    // Takes the chain apart from the top: graphics, then context, then painter, so nothing is
    // released while a later user still needs it. A second call finds no painter and just returns
    // the image, so a test may call this before the destructor does. G() is null afterwards.
    const QImage& Finish() {
        if (painter_) {
            graphics_.reset();
            dc_.Detach();
            painter_.reset();
        }
        return image_;
    }

    // The raster painter draws straight into the image, so it can be read mid-paint.
    QRgb At(int x, int y) { return image_.pixel(x, y); }
    // Alpha is masked out, so only the colour bits decide.
    bool IsWhite(int x, int y) { return (At(x, y) & 0xFFFFFF) == 0xFFFFFF; }

    // Lists the x positions of non-white pixels in ascending order, in the form that Range builds.
    std::vector<int> InkInRow(int y) {
        std::vector<int> xs;
        for (int x = 0; x < image_.width(); ++x)
            if (!IsWhite(x, y))
                xs.push_back(x);
        return xs;
    }
    std::vector<int> InkInColumn(int x) {
        std::vector<int> ys;
        for (int y = 0; y < image_.height(); ++y)
            if (!IsWhite(x, y))
                ys.push_back(y);
        return ys;
    }

protected:
    // The session comes first so that it is destroyed last: GDI+ has to be running from before
    // graphics_ is made until after it is released.
    GdiplusSession session_;
    QImage image_;
    std::optional<QPainter> painter_;
    TDeviceContext dc_;
    GraphicsHandle graphics_;
};

// Both ends are included: Range(2, 4) is 2, 3, 4. If from is above to, the list is empty.
inline std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

// Each channel within tolerance.
inline bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance &&
           std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}
