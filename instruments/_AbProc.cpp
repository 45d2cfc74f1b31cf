/*
 * Converts numbers and texts and computes colours and rectangles without keeping any state.
 * CutFirstPart and the two shrinking routines change their argument in place; the others return
 * their result.
 */
#include "instruments/_AbProc.h"

#include "platform/core/Rounding.h"

#include <algorithm>
#include <cmath>

String IntToBin(std::int32_t Value, int Digits) {
    const auto bits = std::uint32_t(Value);
    int highest = 0;  // index of the highest bit shown
    if (Digits > 0) {
        // Digits is the index of the top bit, so 4 gives five characters: 5 becomes 00101. With
        // Digits 0 it becomes 101, and a value of 0 becomes a single 0.
        highest = std::min(Digits, 31);
    } else {
        for (int bit = 31; bit > 0; --bit) {
            if ((bits >> bit) & 1u) {
                highest = bit;
                break;
            }
        }
    }
    String text;
    text.reserve(highest + 1);
    for (int bit = highest; bit >= 0; --bit) {
        text.append(((bits >> bit) & 1u) ? u'1' : u'0');
    }
    return text;
}

std::int32_t BinToInt(const String& Text) {
    std::uint32_t result = 0;
    const int length = int(Text.size());
    // Characters beyond the 32nd from the right are ignored, since a shift by 32 or more would be
    // undefined.
    for (int fromRight = 0; fromRight < std::min(length, 32); ++fromRight) {
        if (Text[length - 1 - fromRight] == u'1') {
            result |= 1u << fromRight;
        }
    }
    return std::int32_t(result);
}

String DeleteChar(const String& Text, Char C) {
    String result = Text;
    result.remove(C);
    return result;
}

int CountChar(const String& Text, Char C) {
    return int(Text.count(C));
}

// Repeated calls walk through a list: a|b returns a and leaves b, then returns b and leaves Text
// empty.
String CutFirstPart(String& Text, Char Separator) {
    const auto at = Text.indexOf(Separator);
    if (at < 0) {
        String whole = Text;
        Text.clear();
        return whole;
    }
    String part = Text.left(at);
    Text.remove(0, at + 1);
    return part;
}

double Log10(double X) {
    return std::log(X) / std::log(10.0);
}

// Base must be above 0, as its logarithm is taken.
double PowerOf(double Exponent, double Base) {
    return std::exp(Exponent * std::log(Base));
}

double DecadeOf(double X, int& Exponent) {
    // The logarithm is rounded, not X: 300 gives 2.48 and so 100, while 400 gives 2.60 and so
    // 1000.
    Exponent = int(Round(Log10(X > 0 ? X : 1.0)));
    return PowerOf(Exponent, 10.0);
}

double DecadeOf(double X) {
    int exponent = 0;
    return DecadeOf(X, exponent);
}

int SignedSpan(int A, int B) {
    return (A >= 0 && B <= 0) ? 0 : B - A;
}

int MinInt(int A, int B) {
    return std::min(A, B);
}

int MaxInt(int A, int B) {
    return std::max(A, B);
}

namespace {

int ClampChannel(std::int64_t Value) {
    return int(std::clamp<std::int64_t>(Value, 0, 255));
}

}  // namespace

TColor ColorBrightness(TColor Color, float Percent) {
    const auto rgb = COLORREF(Color);
    const auto scaled = [Percent](int channel) {
        // A channel of 200 at 150 percent comes to 300 and is held at 255.
        return ClampChannel(Round(double(channel) * Percent / 100.0));
    };
    return TColor(RGB(scaled(GetRValue(rgb)), scaled(GetGValue(rgb)), scaled(GetBValue(rgb))));
}

TColor MixColor(TColor A, TColor B, int Steps, int Step) {
    const COLORREF from = ColorToRGB(A);
    const COLORREF to = ColorToRGB(B);
    if (from == to) {
        return A;
    }
    // Zero steps count as one, which avoids a division by zero. From 0 to 200 in 4 steps, step 1
    // gives 50.
    const double steps = Steps == 0 ? 1.0 : double(Steps);
    const auto channel = [&](int a, int b) {
        return ClampChannel(a + Round(double(b - a) / steps * Step));
    };
    return TColor(RGB(channel(GetRValue(from), GetRValue(to)),
                      channel(GetGValue(from), GetGValue(to)),
                      channel(GetBValue(from), GetBValue(to))));
}

void ShrinkRect(TRect& R, int D) {
    ShrinkRectSides(R, D, D, D, D);
}

void ShrinkRectSides(TRect& R, int Left, int Top, int Right, int Bottom) {
    R.Left += Left;
    R.Top += Top;
    R.Right -= Right;
    R.Bottom -= Bottom;
}

TPoint RectCenter(const TRect& R) {
    return TPoint(R.Left + R.Width() / 2, R.Top + R.Height() / 2);
}
