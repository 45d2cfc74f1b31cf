#include "platform/graphics/TextMetrics.h"

#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>

namespace {

class QtTextMetrics final : public TextMetricsProvider {
public:
    FontMeasures Measures(const QFont& font) const override {
        const QFontMetrics m(font);
        FontMeasures r;
        r.ascent = m.ascent();
        r.descent = m.descent();
        const int em = font.pixelSize() > 0 ? font.pixelSize() : m.ascent() + m.descent();
        r.internalLeading = std::max(0, m.ascent() + m.descent() - em);
        r.externalLeading = std::max(0, m.leading());
        r.aveCharWidth = m.averageCharWidth();
        r.maxCharWidth = m.maxWidth();
        r.fixedPitch = QFontInfo(font).fixedPitch();
        return r;
    }
    int Width(const QFont& font, const QString& text) const override {
        return QFontMetrics(font).horizontalAdvance(text);
    }
};

const QtTextMetrics kQtMetrics;
const TextMetricsProvider* current = &kQtMetrics;

}  // namespace

const TextMetricsProvider& TextMetrics() {
    return *current;
}

ScopedTextMetrics::ScopedTextMetrics(const TextMetricsProvider& provider) : previous_(current) {
    current = &provider;
}

ScopedTextMetrics::~ScopedTextMetrics() {
    current = previous_;
}
