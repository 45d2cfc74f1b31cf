// The enumerations of the menu unit, in their declared order.
#pragma once

enum TGradientDirection { gdVertical, gdHorizontal };
enum TGradientType { gtLeft, gtRight, gtBoth };
enum TSideBarPosition { spLeft, spRight };
enum TSideBarVisibleIn { viFirstVisible, viFirstLevel, viAnyLevel };
enum TDirection { dDownToUp, dUpToDown };
enum TBackgroundPosition {
    bpTopLeft,
    bpTopRight,
    bpBottomLeft,
    bpBottomRight,
    bpTopCenter,
    bpBottomCenter,
    bpTiled,
    bpStretched,
    bpCenter,
    bpXY
};
enum TGlyphPosition { gpLeft, gpRight };
