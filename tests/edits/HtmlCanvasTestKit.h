// Shared parts of the canvas mini-HTML tests: text metrics that do not depend on the installed
// faces (10 pixels a character, a line as high as the font's pixel size + 4), a canvas on a
// white image, and a call with the status bar's usual parameters.
#pragma once

#include "edits/HtmlCanvas.h"
#include "edits/PictureContainer.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/TextMetrics.h"
#include "tests/kit/GdiplusSession.h"

#include <gtest/gtest.h>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <functional>
#include <vector>

class FakeCanvasMetrics final : public TextMetricsProvider {
public:
    static constexpr int kCharWidth = 10;
    FontMeasures Measures(const QFont& font) const override {
        FontMeasures m;
        m.ascent = Size(font) + 2;
        m.descent = 2;
        m.aveCharWidth = kCharWidth;
        m.maxCharWidth = kCharWidth;
        return m;
    }
    int Width(const QFont& font, const QString& text) const override {
        measured.push_back({text, Size(font)});
        return kCharWidth * int(text.size());
    }
    static int Size(const QFont& font) {
        return font.pixelSize() > 0 ? font.pixelSize() : int(font.pointSizeF() * 96 / 72 + 0.5);
    }
    struct Entry {
        QString text;
        int size;
    };
    mutable std::vector<Entry> measured;
};

class HtmlCanvasTest : public ::testing::Test {
protected:
    HtmlCanvasTest() : image_(600, 200, QImage::Format_ARGB32_Premultiplied), metrics_(fake_) {
        image_.fill(Qt::white);
        painter_.begin(&image_);
        canvas_.Attach(&painter_);
        canvas_.Font()->SetName(QStringLiteral("Arial"));
        canvas_.Font()->SetSize(8);
        canvas_.Brush()->SetStyle(bsClear);
    }
    ~HtmlCanvasTest() override {
        canvas_.Detach();
        painter_.end();
    }

    // Measures (Calc) or draws Text in (0, 0, Width, Height); Adjust sets further parameters.
    bool Html(const String& Text, int Width = 500, int Height = 200,
              const std::function<void(THtmlCanvasParams&)>& Adjust = nullptr) {
        THtmlCanvasParams params;
        params.Canvas = &canvas_;
        params.Text = Text;
        params.Rect = TRect(0, 0, Width, Height);
        params.WordWrap = true;
        params.PictureContainer = &container_;
        params.PictureCache = &cache_;
        if (Adjust) {
            Adjust(params);
        }
        results_ = THtmlCanvasResults();
        return DrawHtmlText(params, results_);
    }
    // The height of a line of the canvas font.
    int Gh() { return canvas_.TextHeight(QStringLiteral("gh")); }

    GdiplusSession gdiplus_;
    QImage image_;
    QPainter painter_;
    TCanvas canvas_;
    FakeCanvasMetrics fake_;
    ScopedTextMetrics metrics_;
    PictureContainer::TPictureContainer container_{nullptr};
    PictureContainer::TPictureCacheList cache_;
    THtmlCanvasResults results_;
};
