// Change links: listeners that an image list tells of each change, and that outlive or are
// outlived by the list.
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A link that records the sender of each notice.
struct CountingLink {
    // The handler holds the address of this object, so a CountingLink must stay where it was
    // built; a copy would go on recording into the first one.
    CountingLink() {
        link.OnChange = [this](TObject* sender) { senders.push_back(sender); };
    }
    TChangeLink link;
    std::vector<TObject*> senders;
};

// A red strip of the given number of 4 x 4 cells, which a list with that cell size cuts into as
// many images. Used as a temporary, it lives until the end of the statement that adds it.
std::unique_ptr<TBitmap> Cells(int count) {
    auto bitmap = std::make_unique<TBitmap>(4 * count, 4);
    bitmap->Canvas()->Brush()->SetColor(clRed);
    bitmap->Canvas()->FillRect(TRect(0, 0, 4 * count, 4));
    return bitmap;
}

struct ChangeCase {
    const char* name;
    std::function<void(TImageList&)> change;
};

class ChangeLinkNotice : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeLinkNotice, ReachesEveryRegisteredLinkOnceBeforeTheListsOwnHandler) {
    TImageList list(nullptr);
    list.SetSize(4, 4);
    // Two images are there before any link is registered: Replace(1) and Delete(0) have something
    // to work on, and this Add leaves no notice in the records.
    list.Add(Cells(2).get(), nullptr);
    CountingLink first;
    CountingLink second;
    CountingLink unregistered;
    list.RegisterChanges(&first.link);
    list.RegisterChanges(&second.link);
    list.RegisterChanges(&second.link);  // once only
    list.RegisterChanges(&unregistered.link);
    list.UnRegisterChanges(&unregistered.link);
    EXPECT_EQ(unregistered.link.Sender(), nullptr);
    std::vector<TObject*> order;
    // Replaces the recording handler with one that also notes its place in the order, so it still
    // has to store the sender itself.
    first.link.OnChange = [&](TObject* sender) {
        first.senders.push_back(sender);
        order.push_back(&first.link);
    };
    list.OnChange = [&](TObject*) { order.push_back(&list); };

    GetParam().change(list);

    const std::vector<TObject*> once{&list};
    EXPECT_EQ(first.senders, once);
    EXPECT_EQ(second.senders, once);
    EXPECT_TRUE(unregistered.senders.empty());
    // Links hear first, the list's own handler after them.
    EXPECT_EQ(order, (std::vector<TObject*>{&first.link, &list}));
}

INSTANTIATE_TEST_SUITE_P(
    Graphics, ChangeLinkNotice,
    ::testing::Values(ChangeCase{"Add", [](TImageList& l) { l.Add(Cells(1).get(), nullptr); }},
                      ChangeCase{"Replace",
                                 [](TImageList& l) { l.Replace(1, Cells(1).get(), nullptr); }},
                      ChangeCase{"Delete", [](TImageList& l) { l.Delete(0); }},
                      ChangeCase{"Clear", [](TImageList& l) { l.Clear(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangeLink, AFreedListLeavesItsLinksWithoutASender) {
    CountingLink link;
    {
        TImageList list(nullptr);
        list.RegisterChanges(&link.link);
        EXPECT_EQ(link.link.Sender(), &list);
    }
    // The list cuts the tie when it is destroyed, and does so without sending a notice. Otherwise
    // the link would keep a pointer to a dead list.
    EXPECT_EQ(link.link.Sender(), nullptr);
    EXPECT_TRUE(link.senders.empty());
}

TEST(ChangeLink, AFreedLinkLeavesItsList) {
    TImageList list(nullptr);
    list.SetSize(4, 4);
    CountingLink kept;
    list.RegisterChanges(&kept.link);
    {
        CountingLink gone;
        list.RegisterChanges(&gone.link);
    }
    // The inner link is gone by now. Had it not taken itself off the list, this notice would call
    // into a destroyed object.
    list.Add(Cells(1).get(), nullptr);
    EXPECT_EQ(kept.senders.size(), 1u);
}

TEST(ChangeLink, AHandlerMayFreeALinkNotYetTold) {
    TImageList list(nullptr);
    list.SetSize(4, 4);
    CountingLink first;
    auto second = std::make_unique<CountingLink>();
    list.RegisterChanges(&first.link);
    list.RegisterChanges(&second->link);
    // Frees the second link while the list is still going through its links, so the list must not
    // rely on a set of pointers taken before the first call.
    first.link.OnChange = [&](TObject*) { second.reset(); };
    list.Add(Cells(1).get(), nullptr);
    EXPECT_EQ(second, nullptr);
    // Runs the same handler again; resetting the empty pointer does nothing.
    list.Delete(0);  // the list lives on with one link
}

TEST(ChangeLink, MovingALinkToAnotherListLeavesTheFirst) {
    TImageList one(nullptr);
    TImageList other(nullptr);
    one.SetSize(4, 4);
    CountingLink link;
    one.RegisterChanges(&link.link);
    // A link has one sender at a time, so registering it elsewhere must also remove it from the
    // first list, whose later changes then pass it by.
    other.RegisterChanges(&link.link);
    EXPECT_EQ(link.link.Sender(), &other);
    one.Add(Cells(1).get(), nullptr);
    EXPECT_TRUE(link.senders.empty());
}

}  // namespace
