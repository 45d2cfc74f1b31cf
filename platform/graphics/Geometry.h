// Points, sizes and rectangles as GDI has them: right and bottom are exclusive.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>

struct TPoint {
    int X = 0;
    int Y = 0;
    constexpr TPoint() = default;
    constexpr TPoint(int x, int y) : X(x), Y(y) {}
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
    QPoint ToQPoint() const { return QPoint(X, Y); }
};

struct TSize {
    int cx = 0;
    int cy = 0;
    friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr TRect() = default;
    constexpr TRect(int l, int t, int r, int b) : Left(l), Top(t), Right(r), Bottom(b) {}
    constexpr TRect(TPoint topLeft, TPoint bottomRight)
        : Left(topLeft.X), Top(topLeft.Y), Right(bottomRight.X), Bottom(bottomRight.Y) {}

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    constexpr TPoint BottomRight() const { return {Right, Bottom}; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(TPoint p) const {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;

    // The same pixels as a QRect (Qt's right and bottom are inclusive).
    QRect ToQRect() const { return QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)); }
    static TRect FromQRect(const QRect& r) {
        return TRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    }
};

using POINT = TPoint;
using SIZE = TSize;
using RECT = TRect;

constexpr TPoint Point(int x, int y) {
    return {x, y};
}
constexpr TRect Rect(int l, int t, int r, int b) {
    return {l, t, r, b};
}
constexpr TRect Bounds(int l, int t, int w, int h) {
    return {l, t, l + w, t + h};
}

// The platform's rectangle functions; they return false where GDI returns FALSE.
inline bool PtInRect(const TRect& r, TPoint p) {
    return r.Contains(p);
}
inline bool IsRectEmpty(const TRect& r) {
    return r.IsEmpty();
}
inline bool EqualRect(const TRect& a, const TRect& b) {
    return a == b;
}
inline bool SetRect(TRect* r, int l, int t, int rt, int b) {
    *r = TRect(l, t, rt, b);
    return true;
}
inline bool InflateRect(TRect* r, int dx, int dy) {
    r->Left -= dx;
    r->Top -= dy;
    r->Right += dx;
    r->Bottom += dy;
    return true;
}
inline bool OffsetRect(TRect* r, int dx, int dy) {
    r->Left += dx;
    r->Right += dx;
    r->Top += dy;
    r->Bottom += dy;
    return true;
}
// Empty result (all zero) and false when the two do not overlap.
bool IntersectRect(TRect* dest, const TRect& a, const TRect& b);
// An empty rectangle adds nothing; false when the result is empty.
bool UnionRect(TRect* dest, const TRect& a, const TRect& b);
