// Text measurement behind every width, height and layout the graphics code computes.
// Tests replace it with a fake so that layouts do not depend on the installed faces.
#pragma once

#include <QtCore/QString>
#include <QtGui/QFont>

struct FontMeasures {
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    bool fixedPitch = false;
};

class TextMetricsProvider {
public:
    virtual ~TextMetricsProvider() = default;
    virtual FontMeasures Measures(const QFont& font) const = 0;
    virtual int Width(const QFont& font, const QString& text) const = 0;
    // The width with its fraction (GDI+ lays text out in fractional pixels).
    virtual double WidthF(const QFont& font, const QString& text) const {
        return Width(font, text);
    }
};

// The provider in use: Qt's font metrics unless a test has put in its own.
const TextMetricsProvider& TextMetrics();
// True while Qt's own metrics are in use: the same text and font then always measure the
// same (a test's provider may change its answers at any time).
bool TextMetricsAreQts();

// Puts a provider in place for its lifetime and restores the previous one.
class ScopedTextMetrics {
public:
    explicit ScopedTextMetrics(const TextMetricsProvider& provider);
    ~ScopedTextMetrics();
    ScopedTextMetrics(const ScopedTextMetrics&) = delete;
    ScopedTextMetrics& operator=(const ScopedTextMetrics&) = delete;

private:
    const TextMetricsProvider* previous_;
};
