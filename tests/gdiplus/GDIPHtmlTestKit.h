// Shared parts of the mini-HTML renderer tests: a text measurer with fixed metrics (10 pixels
// a character, font size + 4 high) that notes the fonts it was asked about, a picture
// container with one known picture, and a call with the usual parameters.
#pragma once

#include "gdiplus/GDIPHtmlText.h"
#include "gdiplus/GDIPPictureContainer.h"
#include "tests/gdiplus/GdipCanvas.h"
#include "tests/gdiplus/PictureFiles.h"

#include <functional>
#include <vector>

class FakeHtmlMeasurer : public THtmlTextMeasurer {
public:
    TSize Measure(const String& Text, const THtmlRunFont& Font, bool Prefixes) override {
        fonts.push_back(Font);
        texts.push_back(Text);
        qsizetype characters = Text.size();
        for (qsizetype i = 0; Prefixes && i + 1 < Text.size(); ++i) {
            if (Text[i] == u'&' && Text[i + 1] == u'&') {
                --characters;
                ++i;
            }
        }
        return TSize{int(characters) * 10, Font.Size + 4};
    }
    // The size the font had when Text was measured last; 0 when it never was.
    int SizeOf(const String& Text) const {
        for (std::size_t i = texts.size(); i-- > 0;) {
            if (texts[i] == Text) {
                return fonts[i].Size;
            }
        }
        return 0;
    }
    std::vector<THtmlRunFont> fonts;
    std::vector<String> texts;
};

class HtmlRenderTest : public GdipCanvasTest {
protected:
    HtmlRenderTest() : GdipCanvasTest(400, 300), container_(nullptr) {
        font_.SetName(QStringLiteral("Arial"));
        font_.SetSize(8);
        TPictureItem* item = container_.Items()->Add();
        item->Name = QStringLiteral("pic");
        item->Picture()->LoadFromBytes(
            PictureFiles::Encode(PictureFiles::Filled(20, 30, qRgb(0, 160, 0)), "PNG"));
    }

    // Lays out Markup in (0, 0, Width, 1000) with the fake measurer; Adjust sets further
    // parameters.
    bool Lay(const String& Markup, int Width = 300,
             const std::function<void(THtmlGDIPParams&)>& Adjust = nullptr) {
        THtmlGDIPParams params;
        params.Graphics = &G();
        params.AFont = &font_;
        params.HTMLText = Markup;
        params.Rect = TRect(0, 0, Width, 1000);
        params.PictureContainer = &container_;
        params.MeasureOnly = true;
        if (Adjust) {
            Adjust(params);
        }
        measurer_ = FakeHtmlMeasurer();
        return DrawHtmlTextGDIP(params, results_, measurer_);
    }

    TFont font_;
    TGDIPPictureContainer container_;
    FakeHtmlMeasurer measurer_;
    THtmlGDIPResults results_;
};
