// Measuring text without a surface, and the remembered widths and font measures behind it: the
// numbers must be those a bitmap's canvas and Qt's own metrics give, whatever was measured
// before and on whichever thread.
#include "platform/graphics/MeasuringCanvas.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/FontMapping.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/TextMetrics.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtGui/QFontMetrics>

#include <memory>
#include <vector>

namespace {

// A face, height and style that UseFont sets on a canvas and the last test packs into a LOGFONT.
struct FontCase {
    const char* name;
    int height;
    TFontStyles style;
};

// The height's sign matters: by GDI's convention -11 asks for the size of the characters and 14
// for the whole cell, so both readings are covered.
const FontCase kFonts[] = {
    {"Arial", -11, {}},
    {"Tahoma", -13, {fsBold}},
    {"Courier New", 14, {fsItalic}},
};

// The empty text and the one with a line break are the edge cases.
const char* const kTexts[] = {"", "Trigger Value:", "Wg", "Line one\nline two"};

void UseFont(TCanvas& canvas, const FontCase& font) {
    canvas.Font()->SetName(font.name);
    canvas.Font()->SetHeight(font.height);
    canvas.Font()->SetStyle(font.style);
}

TEST(MeasuringCanvas, MeasuresAsABitmapsCanvas) {
    for (const FontCase& font : kFonts) {
        // One pixel is enough, since extents and calculated rectangles draw nothing.
        TBitmap bitmap(1, 1);
        UseFont(*bitmap.Canvas(), font);
        for (const char* text : kTexts) {
            // A new measuring canvas for each text means the font must be set again each time,
            // after other texts and fonts were measured.
            const MeasuringCanvas measuring;
            UseFont(*measuring.get(), font);
            EXPECT_EQ(measuring->TextExtent(text), bitmap.Canvas()->TextExtent(text))
                << font.name << " " << text;
            TRect fromBitmap(0, 0, 0, 0);
            TRect fromMeasuring(0, 0, 0, 0);
            // DT_CALCRECT makes DrawText write the needed size into the rectangle instead of
            // drawing, and -1 means the text ends at its zero byte. Without DT_SINGLELINE the line
            // break counts.
            DrawText(bitmap.Canvas()->Handle(), text, -1, &fromBitmap, DT_CALCRECT);
            DrawText(measuring->Handle(), text, -1, &fromMeasuring, DT_CALCRECT);
            EXPECT_EQ(fromMeasuring, fromBitmap) << font.name << " " << text;
        }
    }
}

TEST(MeasuringCanvas, EachMeasureStartsWithANewCanvassFontAndNestedOnesGetTheirOwn) {
    const TCanvas fresh;
    // The height with an untouched font, which the nested and the later canvas must both give.
    const int freshHeight = const_cast<TCanvas&>(fresh).TextHeight("Wg");
    {
        const MeasuringCanvas first;
        UseFont(*first.get(), kFonts[2]);
        const int firstHeight = first->TextHeight("Wg");
        {
            const MeasuringCanvas nested;
            EXPECT_NE(nested.get(), first.get());
            EXPECT_EQ(nested->TextHeight("Wg"), freshHeight);
            // Changed just before the nested canvas ends, so a font shared with the outer one
            // would show in the next check.
            UseFont(*nested.get(), kFonts[1]);
        }
        EXPECT_EQ(first->TextHeight("Wg"), firstHeight);
    }
    const MeasuringCanvas after;
    EXPECT_EQ(after->TextHeight("Wg"), freshHeight);
    // Drawing on it does nothing and reads nothing back.
    after->FillRect(TRect(0, 0, 4, 4));
    // TColor(-1) has the bits of CLR_INVALID, the answer where there is no pixel.
    EXPECT_EQ(after->Pixels(1, 1), TColor(-1));
}

TEST(RememberedMetrics, AreQtsOwnOnAnyThreadAndAfterManyTexts) {
    std::vector<QFont> fonts;
    for (const FontCase& font : kFonts) {
        LOGFONT logFont;
        logFont.lfFaceName = font.name;
        logFont.lfHeight = font.height;
        logFont.lfWeight = font.style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
        logFont.lfItalic = font.style.Contains(fsItalic);
        fonts.push_back(QFontFromLogFont(logFont));
        // Converting an equal LOGFONT again must give an equal font.
        EXPECT_EQ(QFontFromLogFont(logFont), fonts.back()) << font.name;
    }
    // Compares against metrics built afresh from Qt on each pass, so no remembered value serves as
    // its own reference; where names the pass that failed.
    const auto check = [&fonts](const char* where) {
        for (const QFont& font : fonts) {
            const QFontMetrics qt(font);
            EXPECT_EQ(TextMetrics().Measures(font).ascent, qt.ascent()) << where;
            EXPECT_EQ(TextMetrics().Measures(font).descent, qt.descent()) << where;
            for (const char* text : kTexts) {
                EXPECT_EQ(TextMetrics().Width(font, text), qt.horizontalAdvance(text))
                    << where << " " << text;
                EXPECT_DOUBLE_EQ(TextMetrics().WidthF(font, text),
                                 QFontMetricsF(font).horizontalAdvance(text))
                    << where << " " << text;
            }
        }
    };
    check("first");
    // More texts than are kept: the memo starts over and still answers rightly.
    for (int i = 0; i < 5000; ++i) {
        // Texts "0" to "4999" are all different, so each needs an entry of its own; only the
        // effect on the memo matters here, not the widths.
        TextMetrics().Width(fonts.front(), QString::number(i));
    }
    check("after many");
    std::unique_ptr<QThread> worker(QThread::create([&check] { check("worker"); }));
    worker->start();
    // The wait must come before the end of the scope: the worker uses check and fonts by
    // reference, and a QThread must not be destroyed while running.
    worker->wait();
}

}  // namespace
