/*
 * Answers all text measuring through one replaceable provider, reached by the pointer `current`.
 * By default that is the Qt provider, which works from QFontMetrics and puts a memo in front of
 * each of its three questions. A ScopedTextMetrics points `current` at another provider and later
 * puts back the one it found, so scopes must end in reverse order and a provider must outlive its
 * scope.
 */
#include "platform/graphics/TextMetrics.h"

#include "platform/graphics/ApplicationScoped.h"

#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>

namespace {

// A font and a text, as widths are remembered by.
struct MeasuredText {
    QFont font;
    QString text;
    friend bool operator==(const MeasuredText&, const MeasuredText&) = default;
};

// Mixes in the same two fields that equality compares, so equal keys hash alike.
size_t qHash(const MeasuredText& key, size_t seed = 0) noexcept {
    return qHashMulti(seed, key.font, key.text);
}

class QtTextMetrics final : public TextMetricsProvider {
public:
    // Labels, edits and instruments ask again and again for the same few fonts and captions.
    FontMeasures Measures(const QFont& font) const override {
        static ApplicationMemo<QFont, FontMeasures> memo;
        return memo.Get(font, [&font] { return Compute(font); });
    }
    int Width(const QFont& font, const QString& text) const override {
        static ApplicationMemo<MeasuredText, int> memo;
        return memo.Get(MeasuredText{font, text},
                        [&] { return QFontMetrics(font).horizontalAdvance(text); });
    }
    double WidthF(const QFont& font, const QString& text) const override {
        static ApplicationMemo<MeasuredText, double> memo;
        return memo.Get(MeasuredText{font, text},
                        [&] { return QFontMetricsF(font).horizontalAdvance(text); });
    }

private:
    static FontMeasures Compute(const QFont& font) {
        const QFontMetrics m(font);
        FontMeasures r;
        r.ascent = m.ascent();
        r.descent = m.descent();
        // A font sized in points has pixelSize() -1, so the cell height stands in and the internal
        // leading becomes 0. With pixel size 16, ascent 15 and descent 4 it is 19 - 16 = 3.
        const int em = font.pixelSize() > 0 ? font.pixelSize() : m.ascent() + m.descent();
        r.internalLeading = std::max(0, m.ascent() + m.descent() - em);
        r.externalLeading = std::max(0, m.leading());
        r.aveCharWidth = m.averageCharWidth();
        r.maxCharWidth = m.maxWidth();
        r.fixedPitch = QFontInfo(font).fixedPitch();
        return r;
    }
};

const QtTextMetrics kQtMetrics;
const TextMetricsProvider* current = &kQtMetrics;

}  // namespace

const TextMetricsProvider& TextMetrics() {
    return *current;
}

bool TextMetricsAreQts() {
    return current == &kQtMetrics;
}

ScopedTextMetrics::ScopedTextMetrics(const TextMetricsProvider& provider) : previous_(current) {
    current = &provider;
}

ScopedTextMetrics::~ScopedTextMetrics() {
    current = previous_;
}
