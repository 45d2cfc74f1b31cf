// The glyph an action brings: its action list's images, or an action manager's list for the
// button's state and size state, overriding the button's own lists unless it keeps them.
#include "platform/graphics/ImageList.h"
#include "platform/ui/ActnList.h"
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>

namespace {

// Each case builds a form with one button, links it to an action with image index 1, renders the
// button and reads the colour at its middle. The lists hold solid colours, so that one pixel tells
// which list the glyph came from. The parameter row picks the kind of action list, the enabled and
// size state, and whether the button has a list of its own. The links are set up first and the
// button's own properties after them, so the render sees the final combination.
constexpr TColor kOwn = 0x0000FF;            // red: the button's own list
constexpr TColor kActionImages = 0x00FF00;   // green: Images
constexpr TColor kLarge = 0x00FFFF;          // yellow: LargeImages
constexpr TColor kDisabled = 0xFF00FF;       // magenta: DisabledImages
constexpr TColor kLargeDisabled = 0xFFFF00;  // cyan: LargeDisabledImages

// The image is filled edge to edge, so the sampled pixel need not hit a certain spot of the glyph.
// TColor keeps red in its lowest byte: 0x00FFFF gives red 255, green 255, blue 0, which is yellow.
QImage SolidListImage(TColor Colour) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(QColor(GetRValue(Colour), GetGValue(Colour), GetBValue(Colour)));
    return image;
}

// ManagerWithoutLarge still gets Images and DisabledImages but neither of the two large lists, so
// a large button has to fall back to the small list of the same enabled state.
enum class ActionListKind { ActionList, Manager, ManagerWithoutLarge };

struct ActionImagesCase {
    const char* name;
    ActionListKind kind;
    bool enabled;
    TButtonSizeState sizeState;
    bool ownList;
    TImageListType listType;
    TColor expected;  // clNone: drawn grey by the saturated look
};

class GlowActionImages : public GlowForm, public ::testing::WithParamInterface<ActionImagesCase> {
protected:
    // Two images per list: index 0 in black, the action's index 1 in the list's colour.
    TImageList* List(TColor Colour) {
        // The form is passed as owner and the test never deletes the list. Black at index 0 makes
        // a paint that used the wrong index fail just as one that used the wrong list.
        auto* list = new TImageList(form_.get());
        list->AddImage(SolidListImage(clBlack));
        list->AddImage(SolidListImage(Colour));
        return list;
    }
};

TEST_P(GlowActionImages, GlyphComesFromTheActionsListForTheState) {
    const ActionImagesCase& c = GetParam();
    RecordingGlowButton* const button = Place(10, 10, 100, 41);
    TCustomActionList* list = nullptr;
    if (c.kind == ActionListKind::ActionList) {
        list = new TActionList(form_.get());
    } else {
        auto* manager = new TActionManager(form_.get());
        manager->SetDisabledImages(List(kDisabled));
        if (c.kind == ActionListKind::Manager) {
            manager->SetLargeImages(List(kLarge));
            manager->SetLargeDisabledImages(List(kLargeDisabled));
        }
        list = manager;
    }
    list->SetImages(List(kActionImages));
    auto* action = new TAction(form_.get());
    action->SetActionList(list);
    action->SetImageIndex(1);
    button->SetAction(action);
    if (c.ownList) {
        // This list has a single image, so red can only come from index 0, the button's own index.
        auto* own = new TImageList(form_.get());
        own->AddImage(SolidListImage(kOwn));
        button->SetImages(own);
    }
    button->SetImageListType(c.listType);
    button->SetButtonSizeState(c.sizeState);
    button->SetImageIndex(0);  // the paint takes the action's
    button->SetEnabled(c.enabled);
    Show();
    UiInput::ProcessEvents();
    const QImage face = UiPixels::Render(button);
    // (50, 20) is the middle of the 100 by 41 face.
    const TColor centre = UiPixels::PixelAt(face, 50, 20);
    if (c.expected == clNone) {
        // Equal red, green and blue are enough here; the shade itself is left open. The green of
        // kActionImages drawn unchanged would give 0, 255, 0 and fail.
        EXPECT_EQ(GetRValue(centre), GetGValue(centre)) << "grey";
        EXPECT_EQ(GetGValue(centre), GetBValue(centre)) << "grey";
    } else {
        EXPECT_EQ(centre, c.expected);
    }
    // The conditional binds last, so this reads (ownList and ipOwnLists) ? 0 : 1. The button was
    // set to 0 above, so a 1 here shows that the action's index has replaced it.
    EXPECT_EQ(button->ImageIndex(), c.ownList && c.listType == ipOwnLists ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, GlowActionImages,
    ::testing::Values(ActionImagesCase{"ActionListImages", ActionListKind::ActionList, true,
                                       bsLarge, false, ipActionList, kActionImages},
                      ActionImagesCase{"ActionListDisabledIsSaturated", ActionListKind::ActionList,
                                       false, bsLarge, false, ipActionList, clNone},
                      ActionImagesCase{"ManagerLargeWhileLarge", ActionListKind::Manager, true,
                                       bsLarge, false, ipActionList, kLarge},
                      ActionImagesCase{"ManagerImagesWhenSmall", ActionListKind::Manager, true,
                                       bsLabel, false, ipActionList, kActionImages},
                      ActionImagesCase{"ManagerImagesWithoutLarge",
                                       ActionListKind::ManagerWithoutLarge, true, bsLarge, false,
                                       ipActionList, kActionImages},
                      ActionImagesCase{"ManagerLargeDisabled", ActionListKind::Manager, false,
                                       bsLarge, false, ipActionList, kLargeDisabled},
                      ActionImagesCase{"ManagerDisabledWhenSmall", ActionListKind::Manager, false,
                                       bsLabel, false, ipActionList, kDisabled},
                      ActionImagesCase{"ManagerDisabledWithoutLarge",
                                       ActionListKind::ManagerWithoutLarge, false, bsLarge, false,
                                       ipActionList, kDisabled},
                      ActionImagesCase{"OwnListGivesWayToTheAction", ActionListKind::ActionList,
                                       true, bsLarge, true, ipActionList, kActionImages},
                      ActionImagesCase{"OwnListKept", ActionListKind::ActionList, true, bsLarge,
                                       true, ipOwnLists, kOwn}),
    [](const ::testing::TestParamInfo<ActionImagesCase>& info) {
        // GoogleTest builds the test's name from this string, so each row needs a unique name of
        // letters, digits or underscores.
        return std::string(info.param.name);
    });

}  // namespace
