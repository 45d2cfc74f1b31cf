// The status convention of the wrappers: constructors keep their status, other calls record
// only failures, GetLastStatus reads and resets, nil wrappers reach GDI+ as null handles.
#include "tests/gdiplus/GdipCanvas.h"

#include "platform/core/Exception.h"

#include <functional>

namespace {

class StatusTest : public GdipCanvasTest {};

TEST_F(StatusTest, NilWrapperArgumentsAnswerInvalidParameter) {
    // These objects are valid partners for the nil arguments below, so a refusal can be put down
    // to the nil alone.
    TGPGraphicsPath path;
    path.AddRectangle(MakeGPRectF(1, 1, 10, 10));
    TGPSolidBrush brush(0xFF000000);
    TGPPen pen(0xFF000000);
    TGPMatrix matrix;
    TGPRegion region(MakeGPRectF(0, 0, 5, 5));
    TGPRectF box;
    struct Case {
        const char* call;
        // Each call is wrapped so that it runs in the loop at the end, where a failure can be
        // reported with its name. The lambdas refer to the locals above and must not outlive the
        // test.
        std::function<Status()> run;
    };
    // The casts on some nil arguments pick the overload or constructor under test. Rows that build
    // a wrapper read the status its constructor left, through whichever getter that class has.
    const Case cases[] = {
        {"DrawPath(nil pen)", [&] { return G().DrawPath(nullptr, &path); }},
        {"FillPath(nil path)", [&] { return G().FillPath(&brush, nullptr); }},
        {"FillRectangle(nil brush)", [&] { return G().FillRectangle(nullptr, 0, 0, 5, 5); }},
        {"DrawImage(nil image)", [&] { return G().DrawImage(nullptr, 0, 0); }},
        {"SetClip(nil region)", [&] { return G().SetClip(static_cast<TGPRegion*>(nullptr)); }},
        {"SetTransform(nil matrix)", [&] { return G().SetTransform(nullptr); }},
        {"MeasureString(nil font)",
         [&] { return G().MeasureString("a", -1, nullptr, MakeGPRectF(0, 0, 9, 9), box); }},
        {"DrawString(nil brush)",
         [&] {
             // A valid font, so that the nil brush is the one thing wrong with the call.
             const TGPFont font(TGPFontFamily::GenericSansSerif(), 8);
             return G().DrawString("a", -1, &font, MakeGPPointF(0, 0), nullptr);
         }},
        {"Pen.SetBrush(nil)", [&] { return pen.SetBrush(nullptr); }},
        {"Matrix.Multiply(nil)", [&] { return matrix.Multiply(nullptr); }},
        {"Region.Union(nil)", [&] { return region.Union(nullptr); }},
        {"Region.Exclude(nil)", [&] { return region.Exclude(nullptr); }},
        {"Font(nil family)",
         [] { return TGPFont(static_cast<TGPFontFamily*>(nullptr), 8).Status(); }},
        {"StringFormat(nil format)",
         [] { return TGPStringFormat(static_cast<TGPStringFormat*>(nullptr)).LastError(); }},
        {"TextureBrush(nil image)", [] { return TGPTextureBrush(nullptr).LastResult(); }},
        {"PathGradientBrush(nil path)", [] { return TGPPathGradientBrush(nullptr).LastResult(); }},
        {"Image.SaveAdd(nil)", [] { return TGPBitmap(4, 4).SaveAdd(nullptr, nullptr); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.run(), InvalidParameter) << c.call;
    }
}

TEST_F(StatusTest, OnlyFailuresAreRecordedAndGetLastStatusResets) {
    struct Case {
        const char* wrapper;
        std::function<Status()> fail;
        std::function<Status()> succeed;
        std::function<Status()> lastStatus;
    };
    // A zero matrix has determinant 0, so Invert must fail, while Translate still works on it; the
    // test needs one call of each kind on the same wrapper.
    TGPMatrix singular(0, 0, 0, 0, 0, 0);
    TGPImageAttributes attributes;
    const Case cases[] = {
        {"graphics", [&] { return G().FillRectangle(nullptr, 0, 0, 5, 5); },
         [&] { return G().ResetClip(); }, [&] { return G().GetLastStatus(); }},
        {"matrix", [&] { return singular.Invert(); }, [&] { return singular.Translate(1, 1); },
         [&] { return singular.GetLastStatus(); }},
        {"image attributes", [&] { return attributes.SetColorKey(0, 0, ColorAdjustTypeCount); },
         [&] { return attributes.SetColorKey(0, 0); }, [&] { return attributes.GetLastStatus(); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.lastStatus(), Ok) << c.wrapper << ": a fresh wrapper";
        // The order matters from here on: fail, succeed, then read twice. Reading before the
        // successful call would reset the status and prove nothing about whether a success
        // overwrites it.
        const Status failure = c.fail();
        ASSERT_NE(failure, Ok) << c.wrapper;
        EXPECT_EQ(c.succeed(), Ok) << c.wrapper;
        EXPECT_EQ(c.lastStatus(), failure) << c.wrapper << ": the success left the failure";
        // The first read above handed out the failure and cleared it, so this second read finds
        // Ok.
        EXPECT_EQ(c.lastStatus(), Ok) << c.wrapper << ": the read reset it";
    }
}

TEST_F(StatusTest, FontsAndFamiliesKeepTheirStatusWhenRead) {
    const TGPFontFamily missing("NoSuchFont");
    EXPECT_EQ(missing.NativeHandle(), nullptr);
    EXPECT_EQ(missing.Status(), FontFamilyNotFound);
    // The repeated read is deliberate: unlike GetLastStatus, Status leaves the value in place.
    EXPECT_EQ(missing.Status(), FontFamilyNotFound);
    // The missing family has no native handle, so the font is refused for a null argument and
    // reports InvalidParameter, not the family's own FontFamilyNotFound.
    const TGPFont font(&missing, 8);
    EXPECT_EQ(font.Status(), InvalidParameter);
    EXPECT_EQ(font.Status(), InvalidParameter);
    EXPECT_EQ(TGPFontFamily("Arial").Status(), Ok);
}

TEST_F(StatusTest, FontByNameFallsBackToTheGenericSansSerifFamily) {
    const TGPFont font(QStringLiteral("NoSuchFont"), 10, TFontStyles{fsBold});
    // The checks below dereference the handle, so a null one has to end the test here.
    ASSERT_NE(font.NativeHandle(), nullptr);
    EXPECT_EQ(font.Status(), Ok);
    EXPECT_EQ(font.NativeHandle()->familyName,
              TGPFontFamily::GenericSansSerif()->NativeHandle()->name);
    // The fallback replaces the family and nothing else: the requested bold must survive it.
    EXPECT_EQ(font.NativeHandle()->style, FontStyleBold);
}

TEST_F(StatusTest, GenericFamiliesAreMadeOnceAndKept) {
    // Compares pointers, not names: repeated calls hand out the same shared object, so a caller
    // must not delete it.
    EXPECT_EQ(TGPFontFamily::GenericSansSerif(), TGPFontFamily::GenericSansSerif());
    EXPECT_EQ(TGPFontFamily::GenericSerif(), TGPFontFamily::GenericSerif());
    EXPECT_EQ(TGPFontFamily::GenericMonospace(), TGPFontFamily::GenericMonospace());
    EXPECT_NE(TGPFontFamily::GenericSerif(), TGPFontFamily::GenericMonospace());
}

TEST_F(StatusTest, MatrixCloneAfterAFailureIsNilWhileAttributesCloneStillGivesAWrapper) {
    TGPMatrix matrix(0, 0, 0, 0, 0, 0);
    // Cloning works while no failure is recorded, even for a matrix that can't be inverted, so the
    // nil further down comes from the recorded status and not from the elements.
    ASSERT_NE(matrix.Clone(), nullptr);
    ASSERT_NE(matrix.Invert(), Ok);
    EXPECT_EQ(matrix.Clone(), nullptr);
    // More than a check: this read resets the recorded failure, and without it the Clone on the
    // next line would still give nil.
    EXPECT_NE(matrix.GetLastStatus(), Ok);
    EXPECT_NE(matrix.Clone(), nullptr);

    TGPImageAttributes attributes;
    const Status failure = attributes.SetColorKey(0, 0, ColorAdjustTypeCount);
    ASSERT_NE(failure, Ok);
    // Attributes differ from the matrix: cloning goes ahead despite the failure, and the copy
    // starts out with that same failure recorded.
    const std::unique_ptr<TGPImageAttributes> copy = attributes.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->NativeHandle(), nullptr);
    EXPECT_EQ(copy->GetLastStatus(), failure);
}

TEST_F(StatusTest, GettersGiveZeroOnFailure) {
    // Nil points make the constructor fail and leave no native handle. The getters must then
    // answer 0 or false and not pass on an unset value.
    TGPMatrix failed(MakeGPRectF(0, 0, 1, 1), static_cast<const TGPPointF*>(nullptr));
    EXPECT_EQ(failed.NativeHandle(), nullptr);
    EXPECT_EQ(failed.OffsetX(), 0);
    EXPECT_EQ(failed.OffsetY(), 0);
    EXPECT_FALSE(failed.IsIdentity());
    EXPECT_FALSE(failed.IsInvertible());
    // The same rule for a path wrapped around a null handle: its count reads 0.
    EXPECT_EQ(TGPGraphicsPath(static_cast<GpPath*>(nullptr)).GetPointCount(), 0);
}

// One refused call: it receives a new brush, and its status must equal the expected one. What the
// brush stored is compared separately in the loop.
struct PathGradientCase {
    const char* check;
    Status expected;
    std::function<Status(TGPPathGradientBrush&)> call;
};

TEST_F(StatusTest, PathGradientChecksLeaveTheBrushUnchanged) {
    TGPGraphicsPath square;
    square.AddRectangle(MakeGPRectF(0, 0, 10, 10));
    // Five colours against the four points of the square, so passing all of them is one too many.
    const ARGB colors[5] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF000000, 0xFFFFFFFF};
    const REAL positions[5] = {0, 0.25f, 0.5f, 0.75f, 1};
    const PathGradientCase cases[] = {
        {"interpolation colours with count 0", InvalidParameter,
         [&](TGPPathGradientBrush& b) { return b.SetInterpolationColors(colors, positions, 0); }},
        {"interpolation colours nil", InvalidParameter,
         [&](TGPPathGradientBrush& b) { return b.SetInterpolationColors(nullptr, positions, 2); }},
        {"more surround colours than points", InvalidParameter,
         [&](TGPPathGradientBrush& b) {
             // The count is passed by reference and can be written back. On a refusal it must keep
             // the caller's 5.
             INT count = 5;
             const Status s = b.SetSurroundColors(colors, count);
             EXPECT_EQ(count, 5);
             return s;
         }},
        {"surround colours nil", InvalidParameter,
         [&](TGPPathGradientBrush& b) {
             INT count = 1;
             return b.SetSurroundColors(nullptr, count);
         }},
        {"buffer too small", InsufficientBuffer,
         [&](TGPPathGradientBrush& b) {
             INT two = 2;
             // Stores two colours first, so that a buffer for one is too small.
             EXPECT_EQ(b.SetSurroundColors(colors, two), Ok);
             // A marker value, which shows that a refused read doesn't fill the buffer even
             // partly.
             ARGB buffer[1] = {0x12345678};
             INT count = 1;
             const Status s = b.GetSurroundColors(buffer, count);
             EXPECT_EQ(buffer[0], 0x12345678u);
             EXPECT_EQ(count, 1);
             return s;
         }},
    };
    for (const PathGradientCase& c : cases) {
        // A new brush for each row, because a failure recorded on a brush stays there and would
        // answer for the calls of the next row.
        TGPPathGradientBrush brush(&square);
        ASSERT_EQ(brush.LastResult(), Ok);
        // Looks at the stored colours directly, since the brush's own getter would answer with the
        // recorded failure instead of reading them.
        auto* native = static_cast<GpPathGradient*>(brush.NativeHandle());
        const std::vector<ARGB> before = native->Colors();
        EXPECT_EQ(c.call(brush), c.expected) << c.check;
        // The buffer row changes the surround colours itself with a successful call, so comparing
        // with the earlier state makes no sense there.
        if (c.expected != InsufficientBuffer) {
            EXPECT_EQ(native->Colors(), before) << c.check;
        }
        EXPECT_TRUE(native->presetBlend.empty()) << c.check;
    }
}

TEST_F(StatusTest, SurroundColoursGoInAndComeBackWithTheirCount) {
    TGPGraphicsPath square;
    square.AddRectangle(MakeGPRectF(0, 0, 10, 10));
    TGPPathGradientBrush brush(&square);
    EXPECT_EQ(brush.GetPointCount(), 4);
    const ARGB colors[2] = {0xFF0000FF, 0xFF00FF00};
    INT count = 2;
    EXPECT_EQ(brush.SetSurroundColors(colors, count), Ok);
    EXPECT_EQ(count, 2);
    ARGB back[4] = {};
    // Goes in as the room in the buffer, 4, and comes back as the number of colours stored, 2.
    INT capacity = 4;
    EXPECT_EQ(brush.GetSurroundColors(back, capacity), Ok);
    EXPECT_EQ(capacity, 2);
    EXPECT_EQ(back[0], colors[0]);
    EXPECT_EQ(back[1], colors[1]);
    // A recorded failure answers every later read, as the brush has no way to reset it.
    INT tooMany = 5;
    // The status is not looked at here; the call is made to leave a failure behind, five colours
    // being too many for four points.
    brush.SetSurroundColors(colors, tooMany);
    capacity = 4;
    // The arguments are as good as in the successful read above, so InvalidParameter can come only
    // from the failed set.
    EXPECT_EQ(brush.GetSurroundColors(back, capacity), InvalidParameter);
}

TEST_F(StatusTest, PenBrushComesBackAsItsKindAndGradientKindsStartNotImplemented) {
    TGPGraphicsPath square;
    square.AddRectangle(MakeGPRectF(0, 0, 10, 10));
    const TGPSolidBrush solid(0xFF112233);
    const TGPHatchBrush hatch(HatchStyleCross, 0xFF000000, 0xFFFFFFFF);
    const TGPLinearGradientBrush linear(MakeGPRectF(0, 0, 10, 10), 0xFF000000, 0xFFFFFFFF,
                                        LinearGradientModeVertical);
    const TGPPathGradientBrush gradient(&square);
    struct Case {
        const TGPBrush* brush;
        // The type the pen itself reports, checked apart from the class of the wrapper that
        // GetBrush returns.
        INT penType;
        Status status;
        // The path gradient row compares typeid because it expects a plain TGPBrush; dynamic_cast
        // would accept the derived classes as well.
        bool (*ofKind)(const TGPBrush*);
    };
    const Case cases[] = {
        {&solid, PenTypeSolidColor, Ok,
         [](const TGPBrush* b) { return dynamic_cast<const TGPSolidBrush*>(b) != nullptr; }},
        {&hatch, PenTypeHatchFill, Ok,
         [](const TGPBrush* b) { return dynamic_cast<const TGPHatchBrush*>(b) != nullptr; }},
        {&gradient, PenTypePathGradient, NotImplemented,
         [](const TGPBrush* b) { return typeid(*b) == typeid(TGPBrush); }},
        {&linear, PenTypeLinearGradient, NotImplemented,
         [](const TGPBrush* b) {
             return dynamic_cast<const TGPLinearGradientBrush*>(b) != nullptr;
         }},
    };
    for (const Case& c : cases) {
        // The pen is made from the brush but hands back a copy, so the native handle found below
        // must differ from the original's.
        TGPPen pen(c.brush, 2);
        EXPECT_EQ(pen.GetPenType(), c.penType);
        const std::unique_ptr<TGPBrush> brush = pen.GetBrush();
        // The kind check dereferences the brush when it uses typeid, so a null result has to stop
        // the test first.
        ASSERT_NE(brush, nullptr) << c.penType;
        EXPECT_TRUE(c.ofKind(brush.get())) << c.penType;
        EXPECT_NE(brush->NativeHandle(), nullptr) << c.penType;
        EXPECT_NE(brush->NativeHandle(), c.brush->NativeHandle()) << "a copy: " << c.penType;
        // Both gradient kinds come back with a usable handle and yet start with NotImplemented, so
        // this status alone doesn't mean that the brush is missing.
        EXPECT_EQ(brush->LastResult(), c.status) << c.penType;
    }
}

TEST_F(StatusTest, GraphicsOnANilImageHasNoHandleAndStatusOk) {
    // The cast selects the image constructor. A nil image is not reported at once: the status
    // reads Ok, and the first drawing call on the null handle gives InvalidParameter, so Ok here
    // is no proof of a handle.
    TGPGraphics graphics(static_cast<TGPImage*>(nullptr));
    EXPECT_EQ(graphics.NativeHandle(), nullptr);
    EXPECT_EQ(graphics.GetLastStatus(), Ok);
    EXPECT_EQ(graphics.Clear(0xFF000000), InvalidParameter);
}

TEST_F(StatusTest, GraphicsOnABitmapDrawsIntoIt) {
    TGPBitmap bitmap(8, 8);
    // The bitmap is declared first and so outlives the graphics that draws into it.
    const std::unique_ptr<TGPGraphics> graphics = TGPGraphics::FromImage(&bitmap);
    EXPECT_EQ(graphics->GetLastStatus(), Ok);
    EXPECT_EQ(graphics->Clear(0xFF102030), Ok);
    ARGB pixel = 0;
    // Read while the graphics still exists, so the cleared colour must be in the bitmap without
    // waiting for the graphics to be destroyed.
    EXPECT_EQ(bitmap.GetPixel(3, 3, pixel), Ok);
    EXPECT_EQ(pixel, 0xFF102030u);
}

TEST_F(StatusTest, WrappersLiveInGdiplusMemoryAndRaiseOutOfMemoryWhenItHasNone) {
    {
        // The inner braces limit the failure to the two calls below; the allocation after them
        // must succeed again.
        const ScopedGdipAllocFailure failing;
        // make_unique matters, because the wrapper's own memory is then requested through new.
        // Running out there raises an exception, where a failed GDI+ call would just leave a
        // status.
        EXPECT_THROW(std::make_unique<TGPMatrix>(), EOutOfMemory);
        EXPECT_THROW(std::make_unique<TGPSolidBrush>(0xFF000000), EOutOfMemory);
    }
    EXPECT_NE(std::make_unique<TGPMatrix>(), nullptr);
}

}  // namespace
