/*
 * Follows a drag from the press to the drop, the refusal or the cancellation. The mouse input goes
 * to the panel in the panel's coordinates, with A under (15, 15), B under (65, 65) and bare panel
 * at (90, 80). The handlers append a line for each drag event to a shared log, which also receives
 * the form's own entries such as "A:click", so the tests filter it before they compare.
 */
#include "tests/platform/ui/ControlTestParts.h"

#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

using ControlTestParts::OverlapForm;

namespace {

// A starts a drag when pressed; the panel accepts drops, B refuses them.
class ControlDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.a->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            // Passing false does not start the drag at once: it waits until the mouse has moved
            // past a threshold.
            f.a->BeginDrag(false);
        };
        f.a->OnEndDrag = [this](TObject*, TObject* target, int x, int y) {
            // The target is null when nothing took the drop, and the log then says "none".
            log.append(QString("end %1 %2,%3")
                           .arg(target != nullptr ? static_cast<TComponent*>(target)->Name()
                                                  : QString("none"))
                           .arg(x)
                           .arg(y));
        };
        f.panel->OnDragOver = [this](TObject*, TObject* source, int, int, TDragState state,
                                     bool& accept) {
            log.append(QString("over P %1").arg(int(state)));
            // Accepts A alone as source; the answer decides whether a release here becomes a drop.
            accept = source == f.a;
        };
        f.panel->OnDragDrop = [this](TObject*, TObject* source, int x, int y) {
            log.append(QString("drop P %1 %2,%3")
                           .arg(static_cast<TComponent*>(source)->Name())
                           .arg(x)
                           .arg(y));
        };
        f.b->OnDragOver = [this](TObject*, TObject*, int, int, TDragState state, bool& accept) {
            log.append(QString("over B %1").arg(int(state)));
            accept = false;
        };
        UiInput::ShowForm(f.form.get());
    }

    // Declared before f because f is given its address; the log is also destroyed after the form
    // that writes to it.
    QStringList log;
    OverlapForm f{&log};
};

TEST_F(ControlDragTest, DragPastTheThresholdDropsOnTheAcceptingTarget) {
    UiInput::MouseMove(f.panel, 15, 15);
    UiInput::MousePress(f.panel, mbLeft, 15, 15);
    // Far enough from (15, 15) to pass the threshold, and outside both A and B, so the panel
    // itself is the target.
    UiInput::MouseMove(f.panel, 90, 80, ssLeft);
    UiInput::MouseMove(f.panel, 95, 85, ssLeft);
    UiInput::MouseRelease(f.panel, mbLeft, 95, 85);
    EXPECT_EQ(
        log.filter(QRegularExpression("^(over|drop|end)")),
        (QStringList{QString("over P %1").arg(dsDragEnter), QString("over P %1").arg(dsDragMove),
                     QString("over P %1").arg(dsDragMove), "drop P A 95,85", "end P 95,85"}));
    // A press that turned into a drag must not count as a click as well.
    EXPECT_FALSE(log.contains("A:click"));
    EXPECT_FALSE(f.a->Dragging());
}

TEST_F(ControlDragTest, DropOnARefusingTargetEndsWithoutTarget) {
    UiInput::MousePress(f.panel, mbLeft, 15, 15);
    UiInput::MouseMove(f.panel, 65, 65, ssLeft);  // B refuses
    UiInput::MouseRelease(f.panel, mbLeft, 65, 65);
    EXPECT_FALSE(log.join(",").contains("drop"));
    // Without a drop the end is still reported once, with no target and the position 0,0.
    EXPECT_EQ(log.filter("end"), QStringList{"end none 0,0"});
    EXPECT_TRUE(log.contains(QString("over B %1").arg(dsDragLeave)));
}

TEST_F(ControlDragTest, ReleaseBeforeTheThresholdIsAPlainClick) {
    UiInput::MousePress(f.panel, mbLeft, 15, 15);
    // Only 2 pixels across and 1 down, which stays below the threshold, so the waiting drag is
    // dropped and the click goes through.
    UiInput::MouseMove(f.panel, 17, 16, ssLeft);
    UiInput::MouseRelease(f.panel, mbLeft, 17, 16);
    EXPECT_EQ(log.filter(QRegularExpression("^(over|drop|end)")), QStringList{});
    EXPECT_TRUE(log.contains("A:click"));
    EXPECT_FALSE(f.a->Dragging());
}

TEST_F(ControlDragTest, RightButtonCancelsARunningDrag) {
    UiInput::MousePress(f.panel, mbLeft, 15, 15);
    UiInput::MouseMove(f.panel, 90, 80, ssLeft);
    // The left button is still held, hence ssLeft in the right button's events.
    UiInput::MousePress(f.panel, mbRight, 90, 80, ssLeft);
    UiInput::MouseRelease(f.panel, mbRight, 90, 80, ssLeft);
    // The drag is already over, so this release must neither drop nor report a second end; the log
    // is expected to hold exactly one.
    UiInput::MouseRelease(f.panel, mbLeft, 90, 80);
    EXPECT_FALSE(f.a->Dragging());
    EXPECT_EQ(log.filter("end"), QStringList{"end none 0,0"});
    EXPECT_TRUE(log.contains(QString("over P %1").arg(dsDragLeave)));
}

TEST_F(ControlDragTest, AutomaticDragModeStartsOnPress) {
    // Without the handler nothing calls BeginDrag, so the drag mode alone has to start it.
    f.a->OnMouseDown = nullptr;
    f.a->SetDragMode(dmAutomatic);
    UiInput::MousePress(f.panel, mbLeft, 15, 15);
    // True straight after the press, before the mouse has moved at all.
    EXPECT_TRUE(f.a->Dragging());
    UiInput::MouseMove(f.panel, 90, 80, ssLeft);
    UiInput::MouseRelease(f.panel, mbLeft, 90, 80);
    EXPECT_TRUE(log.contains("drop P A 90,80")) << log.join(" | ").toStdString();
}

TEST_F(ControlDragTest, DropHandlerMayFreeTheSource) {
    // Replaces the logging handler and deletes A in the middle of the drop, so whatever runs after
    // the handler must not touch the source. From then on f.a is dangling and the test leaves it
    // alone.
    f.panel->OnDragDrop = [this](TObject*, TObject*, int, int) { delete f.a; };
    UiInput::MousePress(f.panel, mbLeft, 15, 15);
    UiInput::MouseMove(f.panel, 90, 80, ssLeft);
    UiInput::MouseRelease(f.panel, mbLeft, 90, 80);
    // B is the one child left.
    EXPECT_EQ(f.panel->ControlCount(), 1);
}

}  // namespace
