// Text metrics independent of the installed faces: every character is 10 pixels wide,
// a line is 12 pixels high (ascent 10, descent 2).
#pragma once

#include "platform/graphics/TextMetrics.h"

class FakeTextMetrics final : public TextMetricsProvider {
public:
    static constexpr int kCharWidth = 10;
    static constexpr int kLineHeight = 12;
    FontMeasures Measures(const QFont&) const override {
        FontMeasures m;
        m.ascent = 10;
        m.descent = 2;
        m.aveCharWidth = kCharWidth;
        m.maxCharWidth = kCharWidth;
        return m;
    }
    int Width(const QFont&, const QString& text) const override {
        return kCharWidth * int(text.size());
    }
};
