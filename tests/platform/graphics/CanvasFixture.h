// A canvas attached to a white RGB32 image, and pixel helpers for the drawing tests.
#pragma once

#include "platform/graphics/Canvas.h"

#include <gtest/gtest.h>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <optional>

class CanvasTest : public ::testing::Test {
protected:
    explicit CanvasTest(int width = 40, int height = 40)
        : image_(width, height, QImage::Format_RGB32) {
        StartAfresh();
    }
    ~CanvasTest() override { Finish(); }

    // A white image with the canvas painting on it, for each case of a table.
    void StartAfresh() {
        Finish();
        image_.fill(Qt::white);
        painter_.emplace(&image_);
        canvas_.Attach(&*painter_);
    }

    // Ends the painting so that the image can be read.
    const QImage& Finish() {
        if (painter_) {
            canvas_.Detach();
            painter_.reset();
        }
        return image_;
    }

    TColor At(int x, int y) { return FromQColor(Finish().pixelColor(x, y)); }

    // The columns (or rows) of one row (column) that are not white.
    std::vector<int> InkInRow(int y) {
        std::vector<int> xs;
        for (int x = 0; x < Finish().width(); ++x)
            if (At(x, y) != clWhite)
                xs.push_back(x);
        return xs;
    }
    std::vector<int> InkInColumn(int x) {
        std::vector<int> ys;
        for (int y = 0; y < Finish().height(); ++y)
            if (At(x, y) != clWhite)
                ys.push_back(y);
        return ys;
    }
    int CountInk(const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (At(x, y) != clWhite)
                    ++n;
        return n;
    }

    QImage image_;
    std::optional<QPainter> painter_;
    TCanvas canvas_;
};

inline std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}
