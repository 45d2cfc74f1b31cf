// The maximised MDI child's icon on an Office bar: where it comes from (the class, then the
// small kinds, then the large one), where it stands, and that a narrow room gets none.
#include "office/menus/MdiChildIcon.h"

#include "office/menus/AdvMainMenu.h"
#include "office/menus/AdvMenuStyler.h"
#include "platform/graphics/IconHandles.h"
#include "platform/ui/FormMenuBar.h"
#include "platform/ui/Forms.h"
#include "platform/ui/WindowApi.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tools/office-demo/OfficeMenusDemo.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Must equal the QColor(0, 255, 0) that fills the child's icon, since the tests find the icon by
// this colour.
constexpr TColor kLargeIconColor = clLime;

// A child that has only a large icon, and notes which kinds it was asked for.
class LargeIconChild : public TForm {
public:
    explicit LargeIconChild(TComponent* AOwner) : TForm(AOwner) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(QColor(0, 255, 0));
        // The child owns this handle and destroys it in its destructor. At 32 x 32 the icon is
        // twice the size at which it is expected on the bar.
        large_ = CreateIconFromImage(image);
    }
    ~LargeIconChild() override { DestroyIcon(large_); }

    std::vector<WPARAM> asked;

    // Answers WM_GETICON without passing it on, so the form cannot supply an icon of its own. The
    // 0 for the small kinds makes the search go on to ICON_BIG.
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_GETICON) {
            asked.push_back(Message.WParam);
            Message.Result = Message.WParam == ICON_BIG ? LRESULT(large_) : 0;
            return;
        }
        TForm::WndProc(Message);
    }

private:
    HICON large_ = nullptr;
};

class MdiChildIcon : public ::testing::Test {
protected:
    // The frame is shown with its menu before the child is created and maximised. Menu and child
    // have the frame as owner and are freed with it, so their plain pointers are not deleted here.
    MdiChildIcon() : frame(std::make_unique<TForm>(nullptr)) {
        frame->SetFormStyle(fsMDIForm);
        frame->SetBounds(40, 40, 400, 300);
        menu = new TAdvMainMenu(frame.get());
        AddOfficeMenuItem(*menu, "File");
        frame->SetMenu(menu);
        UiInput::ShowForm(frame.get());
        child = new LargeIconChild(frame.get());
        child->SetFormStyle(fsMDIChild);
        child->Show();
        child->SetWindowState(wsMaximized);
        UiInput::ProcessEvents();
    }

    std::unique_ptr<TForm> frame;
    TAdvMainMenu* menu = nullptr;
    LargeIconChild* child = nullptr;
};

TEST_F(MdiChildIcon, TheLargeIconAfterTheSmallKindsStandsBeforeTheFirstItem) {
    const int icons = LiveIconCount();
    // Painting during the set-up may already have asked for icons.
    child->asked.clear();
    const QImage image = UiPixels::Render(frame.get());
    const std::vector<WPARAM> order = {ICON_SMALL, ICON_SMALL2, ICON_BIG};
    // Looks for the three kinds as one unbroken run, so requests before or after it do no harm.
    EXPECT_NE(std::search(child->asked.begin(), child->asked.end(), order.begin(), order.end()),
              child->asked.end());
    EXPECT_EQ(LiveIconCount(), icons) << "the copy is destroyed";

    const TPoint origin = frame->FrameOrigin();
    const TRect first = frame->MenuBar().ItemRect(0);
    // Window coordinates become image coordinates by taking off the frame's origin. The icon
    // covers the 16 columns just before the item and the rows from 2 to 17 below its top.
    const int left = first.Left - 16 - origin.X;
    const int top = first.Top + 2 - origin.Y;
    EXPECT_TRUE(UiPixels::PixelIs(image, left, top, kLargeIconColor));
    EXPECT_TRUE(UiPixels::PixelIs(image, left + 15, top + 15, kLargeIconColor));
    EXPECT_FALSE(UiPixels::PixelIs(image, left + 16, top + 8, kLargeIconColor)) << "16 x 16";
}

TEST_F(MdiChildIcon, ANarrowRoomOrAnotherItemGetsNoIcon) {
    TMenuItem* const first = frame->MenuBar().Item(0);
    const TRect r = frame->MenuBar().ItemRect(0);
    // The icon needs 16 pixels to the left of the item, so 15 is the widest room that is still too
    // narrow. An empty list shows that no icon was even requested.
    for (const int left : {4, 10, 15}) {
        child->asked.clear();
        DrawMDIChildIcon(*menu, first, TRect(left, r.Top, left + 40, r.Bottom));
        EXPECT_TRUE(child->asked.empty()) << left;
    }
    TMenuItem* const other = AddOfficeMenuItem(*menu, "Edit");
    child->asked.clear();
    // The rectangle is the first item's own, which has room, so the refusal can come only from the
    // item.
    DrawMDIChildIcon(*menu, other, r);
    EXPECT_TRUE(child->asked.empty());
    DrawMDIChildIcon(*menu, first, r);
    EXPECT_FALSE(child->asked.empty()) << "the first item with room asks";
}

}  // namespace
