// Cost of the GDI+ fills the smooth controls make on every paint.
#include "platform/gdip/Gdiplus.h"

#include <benchmark/benchmark.h>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

// A graphics over a device context on an image, with GDI+ started.
struct Surface {
    Surface(int width, int height) : image(width, height, QImage::Format_ARGB32_Premultiplied) {
        const GdiplusStartupInput input;
        GdiplusStartup(&token, &input, nullptr);
        image.fill(Qt::white);
        painter.begin(&image);
        dc.Attach(&painter);
        GdipCreateFromHDC(&dc, &graphics);
        GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias);
    }
    ~Surface() {
        GdipDeleteGraphics(graphics);
        dc.Detach();
        painter.end();
        GdiplusShutdown(token);
    }
    ULONG_PTR token = 0;
    QImage image;
    QPainter painter;
    TDeviceContext dc;
    GpGraphics* graphics = nullptr;
};

// The panel shadow: a rounded rectangle filled by a path gradient whose blend rises from
// transparent at the outline to alpha 180 a tenth of the way in.
void BM_RoundedShadow300x200(benchmark::State& state) {
    Surface s(320, 220);
    for (auto _ : state) {
        GpPath* path = nullptr;
        GdipCreatePath(FillModeAlternate, &path);
        const REAL x = 10, y = 10, w = 300, h = 200, d = 20;
        GdipAddPathArc(path, x, y, d, d, 180, 90);
        GdipAddPathArc(path, x + w - d, y, d, d, 270, 90);
        GdipAddPathArc(path, x + w - d, y + h - d, d, d, 0, 90);
        GdipAddPathArc(path, x, y + h - d, d, d, 90, 90);
        GdipClosePathFigure(path);
        GpPathGradient* brush = nullptr;
        GdipCreatePathGradientFromPath(path, &brush);
        const ARGB colors[3] = {0x00000000, 0xB4000000, 0xB4000000};
        const REAL positions[3] = {0, 0.1f, 1};
        GdipSetPathGradientPresetBlend(brush, colors, positions, 3);
        GdipFillPath(s.graphics, brush, path);
        GdipDeleteBrush(brush);
        GdipDeletePath(path);
    }
}
BENCHMARK(BM_RoundedShadow300x200)->Unit(benchmark::kMicrosecond);

void BM_GammaGradient642x591(benchmark::State& state) {
    Surface s(642, 591);
    for (auto _ : state) {
        const GpRectF rect{-1, -1, 644, 593};
        GpLineGradient* brush = nullptr;
        GdipCreateLineBrushFromRect(&rect, 0xFFFFFFFF, 0xFF3366CC, LinearGradientModeVertical,
                                    WrapModeTile, &brush);
        GdipSetLineGammaCorrection(brush, 1);
        GdipFillRectangle(s.graphics, brush, 0, 0, 642, 591);
        GdipDeleteBrush(brush);
    }
}
BENCHMARK(BM_GammaGradient642x591)->Unit(benchmark::kMicrosecond);

// A paint's worth of short captions, each looking its family up by name as the painters do.
void BM_HundredShortTextRuns(benchmark::State& state) {
    Surface s(400, 300);
    GpSolidFill* brush = nullptr;
    GdipCreateSolidFill(0xFF000000, &brush);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            GpFontFamily* family = nullptr;
            if (GdipCreateFontFamilyFromName(u"Segoe UI", nullptr, &family) != Ok) {
                GdipGetGenericFontFamilySansSerif(&family);
            }
            GpFont* font = nullptr;
            GdipCreateFont(family, 9, 0, UnitPoint, &font);
            GdipDeleteFontFamily(family);
            const GpRectF layout{REAL(i % 4 * 100), REAL(i / 4 * 12), 100, 12};
            GdipDrawString(s.graphics, u"Status 12", -1, font, &layout, nullptr, brush);
            GdipDeleteFont(font);
        }
    }
    GdipDeleteBrush(brush);
}
BENCHMARK(BM_HundredShortTextRuns)->Unit(benchmark::kMicrosecond);

}  // namespace
