/*
 * Turns controls into QImages, either through Qt's widget rendering or through a WM_PAINT into a
 * memory context, and compares pixels of such images with expected colours. The checks read a
 * pixel as a TColor and compare it channel by channel, so one tolerance rule holds for single
 * pixels and for counts.
 */
#include "tests/kit/UiPixels.h"

#include "platform/graphics/Gdi.h"
#include "platform/ui/WinControl.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtGui/QPainter>

#include <cstdlib>
#include <sstream>

namespace UiPixels {

QImage Render(TControl* Control) {
    auto* const windowed = dynamic_cast<TWinControl*>(Control);
    if (windowed == nullptr) {
        // Cut through the screen: a parent's window may hold a frame around its client area.
        TWinControl* const parent = Control->Parent();
        // With the control at screen (110, 230) and the parent's widget at (100, 200), the cut
        // starts at (10, 30). The parent is a TWinControl, so the recursion ends after one step.
        const TPoint origin = Control->ClientOrigin();
        const QPoint at = QPoint(origin.X, origin.Y) - parent->Widget()->mapToGlobal(QPoint());
        return Render(parent).copy(QRect(at, QSize(Control->Width(), Control->Height())));
    }
    QWidget* const widget = windowed->Widget();
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Qt renders what a mask leaves with its top-left at the offset: put it back in place.
    const QRegion shown =
        widget->mask().isEmpty() ? QRegion(widget->rect()) : widget->mask() & widget->rect();
    // A mask whose bounds start at (5, 3) gives the offset (5, 3). DrawWindowBackground is left
    // out, so places nobody paints keep the transparent fill.
    widget->render(&image, shown.boundingRect().topLeft(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage PaintIntoMemory(TControl* Control) {
    const HDC memory = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateCompatibleBitmap(memory, Control->Width(), Control->Height());
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    Control->Perform(WM_PAINT, WPARAM(memory));
    // A deep copy, taken before DeleteObject because the image belongs to the bitmap.
    QImage image = AsBitmap(bitmap)->image->copy();
    // GDI wants a bitmap out of its context before it is deleted, hence this order.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return image;
}

TColor PixelAt(const QImage& Image, int X, int Y) {
    // Alpha is dropped, so an unpainted transparent pixel reads as black. X and Y must lie inside
    // the image; PixelIs and CountPixels see to that before calling.
    const QRgb rgb = Image.pixel(X, Y);
    return TColor(RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)));
}

bool ColorsNear(TColor A, TColor B, int Tolerance) {
    // System colours are resolved first, since their raw values hold no channels to compare. With
    // Tolerance 2, channel values 0x10 and 0x12 are near, 0x10 and 0x13 are not.
    const COLORREF a = ColorToRGB(A);
    const COLORREF b = ColorToRGB(B);
    return std::abs(GetRValue(a) - GetRValue(b)) <= Tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= Tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= Tolerance;
}

::testing::AssertionResult PixelIs(const QImage& Image, int X, int Y, TColor Expected,
                                   int Tolerance) {
    if (X < 0 || Y < 0 || X >= Image.width() || Y >= Image.height()) {
        return ::testing::AssertionFailure()
               << "(" << X << ", " << Y << ") lies outside the " << Image.width() << " x "
               << Image.height() << " image";
    }
    const TColor actual = PixelAt(Image, X, Y);
    if (ColorsNear(actual, Expected, Tolerance)) {
        return ::testing::AssertionSuccess();
    }
    // Formatted apart: the assertion result streams each value into a fresh message, so a
    // base manipulator would not reach the numbers.
    std::ostringstream text;
    text << "pixel (" << X << ", " << Y << ") is 0x" << std::hex << ColorToRGB(actual)
         << ", expected 0x" << ColorToRGB(Expected) << " (BGR)";
    return ::testing::AssertionFailure() << text.str();
}

int CountPixels(const QImage& Image, const TRect& Rect, TColor Color, int Tolerance) {
    int count = 0;
    // Right and Bottom are exclusive and the rectangle is clipped to the image: columns -2 to 3
    // and rows 0 to 2 cover six pixels. An empty rectangle counts 0.
    for (int y = std::max(Rect.Top, 0); y < std::min(Rect.Bottom, Image.height()); ++y) {
        for (int x = std::max(Rect.Left, 0); x < std::min(Rect.Right, Image.width()); ++x) {
            if (ColorsNear(PixelAt(Image, x, y), Color, Tolerance)) {
                ++count;
            }
        }
    }
    return count;
}

QByteArray SolidPng(int Width, int Height, QColor Color) {
    QImage image(Width, Height, QImage::Format_ARGB32);
    image.fill(Color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The PNG writer needs an open device; QBuffer writes straight into bytes.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void KeepForALook(const QImage& Image, const char* Name) {
    const QByteArray folder = qgetenv("QV_TEST_IMAGES");
    if (!folder.isEmpty()) {
        // The suffix of Name picks the file format, so it needs one such as ".png".
        Image.save(QDir(QString::fromLocal8Bit(folder)).filePath(QLatin1String(Name)));
    }
}

}  // namespace UiPixels
