#include "platform/graphics/TextMetrics.h"

#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>

#include <map>
#include <mutex>

namespace {

class QtTextMetrics final : public TextMetricsProvider {
public:
    FontMeasures Measures(const QFont& font) const override {
        // Paints ask again and again for the same few fonts.
        const std::lock_guard lock(mutex_);
        const QString key = font.key();
        auto it = cache_.find(key);
        if (it == cache_.end()) {
            if (cache_.size() > 64)
                cache_.clear();
            it = cache_.emplace(key, Compute(font)).first;
        }
        return it->second;
    }
    int Width(const QFont& font, const QString& text) const override {
        return QFontMetrics(font).horizontalAdvance(text);
    }
    double WidthF(const QFont& font, const QString& text) const override {
        return QFontMetricsF(font).horizontalAdvance(text);
    }

private:
    static FontMeasures Compute(const QFont& font) {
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

    mutable std::mutex mutex_;
    mutable std::map<QString, FontMeasures> cache_;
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
