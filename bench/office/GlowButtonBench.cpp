// The glow button's face as the animation repaints it: one face paint per state (normal, hot
// at hover step 40, down) with a picture, a caption and notes, and the six paints of a whole
// hover fade. A face paint must stay well within the 20-ms glow tick.
#include "gdiplus/AdvGDIPStartup.h"
#include "gdiplus/GDIPicture.h"
#include "office/glow/GlowFaceColors.h"
#include "office/glow/GlowFacePaint.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <benchmark/benchmark.h>

namespace {

// A 32 x 32 PNG with a soft alpha edge.
QByteArray GlyphPng() {
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Each channel must stay within 0 to 255. At x = 31 red is 226 and alpha 252; one more
            // column would take alpha to 256.
            image.setPixelColor(x, y, QColor(40 + x * 6, 90, 200 - y * 4, 128 + x * 4));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file suffix to tell the format by, so it is named here.
    image.save(&buffer, "PNG");
    return bytes;
}

// The parameters point at the fixture's own fonts and picture, so a fixture must be built in place
// and not copied or moved.
struct FaceFixture {
    FaceFixture() {
        bitmap.SetSize(120, 60);
        picture.LoadFromBytes(GlyphPng());
        font.SetName(QStringLiteral("Tahoma"));
        font.SetSize(8);
        notesFont.SetName(QStringLiteral("Tahoma"));
        notesFont.SetSize(7);
        params.R = TRect(0, 0, 120, 60);
        params.Caption = QStringLiteral("Paste special");
        params.Notes = QStringLiteral("From the clipboard");
        params.Font = &font;
        params.NotesFont = &notesFont;
        params.Picture = &picture;
        // Read after the picture is loaded, since the glyph takes its size from it.
        params.GlyphWidth = picture.Width();
        params.GlyphHeight = picture.Height();
        params.DropDownButton = true;
    }
    // Works out the colours anew for each paint, so their cost is part of the measured time. The
    // fields that depend on the state are all overwritten here, so one fixture can paint different
    // states in turn.
    void Paint(const TGlowFaceInput& input) {
        const TGlowFaceColors face = GlowFaceColors(appearance, input);
        params.Colors = face.Set;
        params.DownState = face.DownState;
        params.DropDownHot = face.DropDownHot;
        DrawGlowButtonFace(bitmap.Canvas(), params);
        benchmark::DoNotOptimize(bitmap.Canvas());
    }

    // First member, so GDI+ starts before the picture is loaded and stops after the picture is
    // gone.
    TGdiplusStartup gdiplus;
    TBitmap bitmap;
    TGDIPPicture picture;
    TFont font;
    TFont notesFont;
    TGlowButtonAppearance appearance;
    TGlowFaceParams params;
};

TGlowFaceInput Normal() {
    return {};
}
TGlowFaceInput HotAtForty() {
    TGlowFaceInput in;
    in.Hot = in.MouseInControl = in.GlowTimerRunning = true;
    in.StepHover = 40;
    return in;
}
// Unlike the hot state, this one leaves the glow timer flag and the hover step at their defaults.
TGlowFaceInput Down() {
    TGlowFaceInput in;
    in.State = absDown;
    in.Down = in.MouseDown = in.Hot = true;
    return in;
}

void BM_GlowFacePaint(benchmark::State& state) {
    FaceFixture fixture;
    const TGlowFaceInput inputs[] = {Normal(), HotAtForty(), Down()};
    // The benchmark argument is the index: 0 normal, 1 hot, 2 down. A further Arg needs its own
    // entry in the array.
    const TGlowFaceInput& input = inputs[state.range(0)];
    for (auto _ : state) {
        fixture.Paint(input);
    }
}
BENCHMARK(BM_GlowFacePaint)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_GlowHoverFade(benchmark::State& state) {
    FaceFixture fixture;
    for (auto _ : state) {
        TGlowFaceInput in = HotAtForty();
        // Steps 0, 20, 40, 60, 80 and 100: one iteration is six paints, and the 40 set by
        // HotAtForty is overwritten.
        for (int step = 0; step <= 100; step += 20) {
            in.StepHover = step;
            fixture.Paint(in);
        }
    }
}
BENCHMARK(BM_GlowHoverFade)->Unit(benchmark::kMicrosecond);

}  // namespace
