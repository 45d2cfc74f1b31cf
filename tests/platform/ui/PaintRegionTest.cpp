// Partial repaints, system metrics and drawing outside a paint.
#include "platform/graphics/Gdi.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowPaint.h"
#include "tests/platform/ui/ControlTestParts.h"

#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtCore/QtMessageHandler>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <vector>

namespace {

// A windowless control with two value boxes side by side; records each paint's clip box.
class ValueBoxes : public TGraphicControl {
public:
    static constexpr TRect kFirst{0, 0, 20, 20};
    // Ten empty columns separate the boxes, so invalidating one does not touch the other.
    static constexpr TRect kSecond{30, 0, 50, 20};

    ValueBoxes(TWinControl* parent, TRect bounds) : TGraphicControl(parent) {
        // The warning test at the end looks for this name in the message text.
        SetName("Boxes");
        SetParent(parent);
        SetBoundsRect(bounds);
    }
    // The second box in the parent's client coordinates.
    TRect SecondInParent() const {
        // Works on a copy, as OffsetRect changes its argument. With the control at (10, 10) the
        // result is (40, 10, 60, 30).
        TRect r = kSecond;
        OffsetRect(&r, Left(), Top());
        return r;
    }
    std::vector<TRect> clips;

protected:
    void Paint() override {
        // The clip box is in the control's own coordinates. Both boxes are filled on every paint,
        // so the recorded clip is what shows that a repaint was partial.
        clips.push_back(Canvas()->ClipRect());
        Canvas()->Brush()->SetColor(clNavy);
        Canvas()->FillRect(kFirst);
        Canvas()->FillRect(kSecond);
    }
};

class Counter : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    int paints = 0;

protected:
    void Paint() override { ++paints; }
};

TEST(PaintRegion, InvalidatingOneValueBoxRepaintsOnlyThatBox) {
    ControlTestParts::OverlapForm f;
    f.a->SetVisible(false);
    f.b->SetVisible(false);
    auto* const boxes = new ValueBoxes(f.panel, Bounds(10, 10, 60, 20));
    auto* const other = new Counter(f.panel);
    other->SetParent(f.panel);
    // Lies well away from the second box, so any paint counted after the reset means the repaint
    // spread too far.
    other->SetBoundsRect(Bounds(80, 60, 20, 20));
    UiInput::ShowForm(f.form.get());
    UiInput::ProcessEvents();
    // Stops the test here if nothing was painted, since back() on an empty vector is undefined.
    ASSERT_FALSE(boxes->clips.empty());
    EXPECT_EQ(boxes->clips.back(), TRect(0, 0, 60, 20));  // a whole paint: the whole control
    boxes->clips.clear();
    other->paints = 0;

    const TRect second = boxes->SecondInParent();
    EXPECT_TRUE(InvalidateRect(f.panel->Handle(), &second, true));
    f.panel->Update();
    // Runs whatever is still queued after Update, so a needless second paint would show up as a
    // second clip.
    UiInput::ProcessEvents();
    ASSERT_EQ(boxes->clips.size(), 1u);
    EXPECT_EQ(boxes->clips[0], ValueBoxes::kSecond);
    EXPECT_EQ(other->paints, 0);
}

TEST(PaintRegion, BeginPaintOutsideAPaintGivesNoContext) {
    ControlTestParts::OverlapForm f;
    UiInput::ShowForm(f.form.get());
    PAINTSTRUCT paint;
    // The form is shown and the handle is real, so the null result comes only from calling outside
    // a paint.
    EXPECT_EQ(BeginPaint(f.panel->Handle(), &paint), nullptr);
    EXPECT_EQ(paint.hdc, nullptr);
    EXPECT_FALSE(EndPaint(f.panel->Handle(), &paint));
}

// An unknown index gives 0, the same as a metric whose value is 0, so the result alone can't tell
// them apart.
TEST(SystemMetrics, TheWindows7TableAndTheScreen) {
    const struct {
        int index;
        int value;
        const char* name;
    } cases[] = {
        {SM_CXBORDER, 1, "SM_CXBORDER"},    {SM_CYBORDER, 1, "SM_CYBORDER"},
        {SM_CXEDGE, 2, "SM_CXEDGE"},        {SM_CYEDGE, 2, "SM_CYEDGE"},
        {SM_CXHSCROLL, 17, "SM_CXHSCROLL"}, {SM_CYHSCROLL, 17, "SM_CYHSCROLL"},
        {SM_CXVSCROLL, 17, "SM_CXVSCROLL"}, {SM_CYVSCROLL, 17, "SM_CYVSCROLL"},
        {SM_CXSMICON, 16, "SM_CXSMICON"},   {SM_CXICON, 32, "SM_CXICON"},
        {SM_CYCAPTION, 22, "SM_CYCAPTION"}, {SM_SWAPBUTTON, 0, "SM_SWAPBUTTON"},
        {SM_CXDRAG, 4, "SM_CXDRAG"},        {SM_CYDRAG, 4, "SM_CYDRAG"},
        {SM_CXFRAME, 4, "SM_CXFRAME"},      {SM_CYMENU, 20, "SM_CYMENU"},
        {9999, 0, "an unknown index"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetSystemMetrics(c.index), c.value) << c.name;
    }
    // The screen size differs between machines, so it is compared with Qt's own answer and not
    // with a fixed number.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.width());
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screen.height());
}

// A Qt message handler is a plain function and can't capture the test's list, so it reaches it
// through this pointer. While it is null, messages are dropped.
QStringList* capturedWarnings = nullptr;

void CaptureWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg && capturedWarnings != nullptr) {
        capturedWarnings->append(message);
    }
}

TEST(PaintRegion, DrawingOnAControlCanvasOutsideItsPaintDoesNothing) {
    ControlTestParts::OverlapForm f;
    auto* const boxes = new ValueBoxes(f.panel, Bounds(10, 10, 60, 20));
    UiInput::ShowForm(f.form.get());
    QStringList warnings;
    // Set before the handler is installed and cleared after it is removed, because it points at a
    // local of this test.
    capturedWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(CaptureWarning);
    boxes->Canvas()->TextWidth("measuring needs no paint");
    boxes->Canvas()->FillRect(TRect(0, 0, 5, 5));
    boxes->Canvas()->LineTo(5, 5);
    qInstallMessageHandler(previous);
    capturedWarnings = nullptr;
    // Read after the old handler is back, so nothing this call might log enters the captured list.
    EXPECT_EQ(boxes->Canvas()->Pixels(0, 0), TColor(CLR_INVALID));
#ifndef NDEBUG
    // Measuring and two drawing calls together give exactly one warning, and only in builds
    // without NDEBUG. The fatal check also guards the access to warnings[0].
    ASSERT_EQ(warnings.size(), 1) << warnings.join("\n").toStdString();
    EXPECT_TRUE(warnings[0].contains("Boxes")) << warnings[0].toStdString();
#else
    EXPECT_TRUE(warnings.isEmpty());
#endif
}

}  // namespace
