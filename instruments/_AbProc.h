// Free routines shared by the instrument controls: number and text conversions, colour
// arithmetic, rectangle arithmetic, aligned and multi-line text ("|" separates lines) and the
// gradient fill of bevel surfaces and button faces.
#pragma once

#include "platform/core/String.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

#include <cstdint>

class TCanvas;

enum TGradientStyle {
    gsHorizontal1,
    gsHorizontal2,
    gsHorizontal3,
    gsVertical1,
    gsVertical2,
    gsVertical3,
    gsElliptic1,
    gsElliptic2,
    gsElliptic3,
    gsRectangle,
    gsDiamond1,
    gsDiamond2,
    gsTopLeft,
    gsTopRight,
};

// ---- numbers and texts ----

// Binary digits, most significant first. Digits <= 0: bit 0 up to the highest set bit;
// Digits = n > 0: exactly n + 1 digits (bits n..0), at most 32.
String IntToBin(std::int32_t Value, int Digits);
// Every "1" adds its weight counted from the right end; other characters count as 0.
std::int32_t BinToInt(const String& Text);
String DeleteChar(const String& Text, Char C);
int CountChar(const String& Text, Char C);
// The part before the first Separator, removed from Text together with the separator.
String CutFirstPart(String& Text, Char Separator);
double Log10(double X);
double PowerOf(double Exponent, double Base);
// 10 to the power of the rounded decimal logarithm of X (of 1 for X <= 0); Exponent gets it.
double DecadeOf(double X, int& Exponent);
double DecadeOf(double X);
int SignedSpan(int A, int B);
int MinInt(int A, int B);
int MaxInt(int A, int B);

// ---- colours ----

TColor ColorBrightness(TColor Color, float Percent);
// Step K of N on the way from A to B (system colours resolved).
TColor MixColor(TColor A, TColor B, int Steps, int Step);

// ---- rectangles ----

void ShrinkRect(TRect& R, int D);
void ShrinkRectSides(TRect& R, int Left, int Top, int Right, int Bottom);
TPoint RectCenter(const TRect& R);

// ---- text ----

// Text alignment code: column (0 left, 1 centre, 2 right) + 3 x row (0 top, 1 middle,
// 2 bottom), relative to the anchor point.
struct TTextSize {
    int W = 0;
    int H = 0;
    int W2 = 0;
    int H2 = 0;
};
TTextSize TextSize(TCanvas* Canvas, const String& Text);
// Width of the widest part between separators, and the height of one line.
TSize MultiLineExtent(TCanvas* Canvas, const String& Text, Char Separator = u'|');
void TextOutAligned(TCanvas* Canvas, int X, int Y, int Alignment, const String& Text);
void MultiLineTextOut(TCanvas* Canvas, int X, int Y, int Alignment, const String& Text, int Gap);
void MultiLineText3D(TCanvas* Canvas, int X, int Y, bool Engraved, int Alignment,
                     const String& Text, TColor Highlight, TColor Shadow, TColor TextColor,
                     int Gap);

// ---- gradient ----

void FillGradient(TCanvas* Canvas, const TRect& R, TColor From, TGradientStyle Style, TColor To);
