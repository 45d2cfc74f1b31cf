/*
 * Checks the status word that lamps of one owner and one group index share: a write to one reaches
 * the others, and each lamp is checked when its own bit of the word is set. The tests cover
 * joining and leaving a group, the order of events, handlers that throw or delete a member, and
 * how each mode answers the mouse. The lamps write their events to a common log, which the tests
 * clear just before the step whose order they compare. The last test follows the registration of
 * blinking lamps.
 */
#include "instruments/AbFlashT.h"
#include "instruments/AbPanel.h"
#include "instruments/_GClassBinG.h"
#include "platform/ui/Forms.h"
#include "tests/instruments/TestLamp.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

class StatusModelTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(0, 0, 400, 300);
    }
    void TearDown() override {
        form_.reset();
        ApplicationFixture::TearDown();
    }

    // Makes a lamp owned by the form, whatever its parent, and places it by its bit so that
    // different bits do not overlap. The group index is set last, so the lamp already has its bit
    // when it takes over the word of the group.
    TestLamp* AddLamp(const QString& name, int group, int bit, TWinControl* parent = nullptr) {
        auto* lamp = new TestLamp(form_.get(), &log_);
        lamp->SetName(name);
        lamp->SetParent(parent != nullptr ? parent : form_.get());
        lamp->SetBounds(10 + 30 * bit, 10, 20, 20);
        lamp->SetStatusBit(bit);
        lamp->SetGroupIndex(group);
        return lamp;
    }
    // Eight lamps of one group, bits 0..7, spread over two pages of the same owner.
    std::vector<TestLamp*> GroupOfEight(int group) {
        // Two parents under one owner show that the group goes by the owner and not by the parent.
        auto* page1 = new TAbPanel(form_.get());
        page1->SetParent(form_.get());
        auto* page2 = new TAbPanel(form_.get());
        page2->SetParent(form_.get());
        std::vector<TestLamp*> lamps;
        for (int bit = 0; bit < 8; ++bit) {
            lamps.push_back(AddLamp(QString("L%1").arg(bit), group, bit, bit < 4 ? page1 : page2));
        }
        // Drops what the setup logged, so a test sees only its own events.
        log_.clear();
        return lamps;
    }

    FakeClock clock_;
    std::unique_ptr<TForm> form_;
    QStringList log_;
};

TEST_F(StatusModelTest, OneWriteSetsTheWholeGroupOneBitEach) {
    const auto lamps = GroupOfEight(3);
    // 0xA5 is binary 10100101, so lamps 0, 2, 5 and 7 are checked, on both pages.
    lamps[4]->SetStatusInt(0xA5);
    for (int bit = 0; bit < 8; ++bit) {
        EXPECT_EQ(lamps[bit]->StatusInt(), 0xA5) << bit;
        EXPECT_EQ(lamps[bit]->Checked(), ((0xA5 >> bit) & 1) != 0) << bit;
    }
    // Another group of the same owner is untouched.
    TestLamp* other = AddLamp("Other", 4, 0);
    lamps[0]->SetStatusInt(0xFF);
    EXPECT_EQ(other->StatusInt(), 0);
    EXPECT_FALSE(other->Checked());
}

TEST_F(StatusModelTest, BitOutsideTheWrittenByteStaysUnchecked) {
    auto lamps = GroupOfEight(3);
    TestLamp* high = AddLamp("High", 3, 9);
    // The lamp on bit 9 receives the word like the others, but 0xFF ends at bit 7, so it stays
    // off.
    lamps[0]->SetStatusInt(0xFF);
    EXPECT_EQ(high->StatusInt(), 0xFF);
    EXPECT_FALSE(high->Checked());
}

TEST_F(StatusModelTest, StatusBitOutsideTheWordIsIgnored) {
    TestLamp* lamp = AddLamp("A", 0, 4);
    lamp->SetStatusInt(0x10);
    // The values just outside 0 to 31 on either side. A refused bit leaves the old one in force,
    // so 0x10 still checks the lamp through bit 4.
    for (const int bad : {32, -1}) {
        lamp->SetStatusBit(bad);
        EXPECT_EQ(lamp->StatusBit(), 4);
        EXPECT_TRUE(lamp->Checked());
    }
}

TEST_F(StatusModelTest, RadioModeSetsTheGroupWordToOne) {
    const auto lamps = GroupOfEight(2);
    lamps[0]->SetStatusInt(0xF0);
    // Any member that enters radio mode resets the word to 1. The lamp on bit 0 is then the
    // checked one, not the lamp whose mode was set, and the old 0xF0 is gone.
    lamps[5]->SetMode(mRadioButton);
    for (TestLamp* lamp : lamps) {
        EXPECT_EQ(lamp->StatusInt(), 1);
    }
    EXPECT_TRUE(lamps[0]->Checked());
}

TEST_F(StatusModelTest, JoiningAGroupAdoptsItsWord) {
    TestLamp* holder = AddLamp("Holder", 5, 2);
    holder->SetStatusInt(0x0C);
    TestLamp* joiner = AddLamp("Joiner", 0, 3);
    // The joiner gives up its own word for that of the group: 0x0C has bits 2 and 3 set, so bit 3
    // checks it.
    joiner->SetGroupIndex(5);
    EXPECT_EQ(joiner->StatusInt(), 0x0C);
    EXPECT_TRUE(joiner->Checked());

    TestLamp* alone = AddLamp("Alone", 0, 0);
    alone->SetStatusInt(0x3);
    // Group 6 has no other member to take a word from, so the lamp keeps its own.
    alone->SetGroupIndex(6);
    EXPECT_EQ(alone->StatusInt(), 0x3);
    // A negative index is ignored, and the lamp stays in group 6.
    alone->SetGroupIndex(-2);
    EXPECT_EQ(alone->GroupIndex(), 6);
}

TEST_F(StatusModelTest, FirstCheckedBit) {
    TestLamp* lamp = AddLamp("A", 0, 0);
    const struct {
        std::uint32_t word;
        int first;
    } cases[] = {{0, 32}, {1, 0}, {0x18, 3}, {0x80000000u, 31}, {0, 32}};
    for (const auto& c : cases) {
        lamp->SetStatusInt(std::int32_t(c.word));
        EXPECT_EQ(lamp->FirstCheckedBit(), c.first) << c.word;
    }
}

TEST_F(StatusModelTest, WritingTheSameWordTwiceFiresOnce) {
    TestLamp* lamp = AddLamp("A", 0, 0);
    log_.clear();
    lamp->SetStatusInt(1);
    const QStringList once = log_;
    // The second write finds the word unchanged and must add nothing to the log; the count below
    // makes sure that the first one did fire.
    lamp->SetStatusInt(1);
    EXPECT_EQ(log_, once);
    EXPECT_EQ(once.count("A:OnStatusIntChanged"), 1);
}

TEST_F(StatusModelTest, EventOrderOfWordAndCheckedWrites) {
    TestLamp* a = AddLamp("A", 1, 0);
    TestLamp* b = AddLamp("B", 1, 1);
    TestLamp* c = AddLamp("C", 1, 2);
    log_.clear();

    // A word write that flips the writer's bit: its status events, its word events, then the
    // group in creation order (the writer itself unchanged, so silent).
    b->SetStatusInt(0x3);
    // 0x3 turns on bits 1 and 0, so B and A each report a change of status. C, on bit 2, sees only
    // the word change.
    EXPECT_EQ(log_, QStringList({"B:StatusChanged", "B:OnStatusChanged", "B:StatusIntChanged",
                                 "B:OnStatusIntChanged", "A:StatusChanged", "A:OnStatusChanged",
                                 "A:StatusIntChanged", "A:OnStatusIntChanged", "C:StatusIntChanged",
                                 "C:OnStatusIntChanged"}));

    // A Checked write: the word events and the group inside, the status events last.
    log_.clear();
    // Adds bit 2 to the word, 0x3 to 0x7. A and B keep their state and report only the new word.
    c->SetChecked(true);
    EXPECT_EQ(log_, QStringList({"C:StatusIntChanged", "C:OnStatusIntChanged", "A:StatusIntChanged",
                                 "A:OnStatusIntChanged", "B:StatusIntChanged",
                                 "B:OnStatusIntChanged", "C:StatusChanged", "C:OnStatusChanged"}));
    EXPECT_EQ(a->StatusInt(), 0x7);
    EXPECT_EQ(b->StatusInt(), 0x7);
}

TEST_F(StatusModelTest, RadioWordWriteFiresTheNarrowedWordFirst) {
    TestLamp* a = AddLamp("A", 1, 1);
    TestLamp* b = AddLamp("B", 1, 0);
    a->SetMode(mRadioButton);  // the group word becomes 1: B checked
    log_.clear();
    // 0x6 has bits 1 and 2 set, but a radio group holds one bit: A sits on bit 1, so the word ends
    // as 1 << 1 = 0x2. The narrowing is a second write inside the first, which is why A's word
    // event fires twice.
    a->SetStatusInt(0x6);  // checks A, whose radio write narrows the word to 0x2
    EXPECT_EQ(a->StatusInt(), 0x2);
    EXPECT_EQ(b->StatusInt(), 0x2);
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(log_.count("A:OnStatusIntChanged"), 2);
    // B is switched off before A reports being on, so a handler of A's status event does not find
    // two radio lamps checked.
    EXPECT_EQ(log_.indexOf("B:StatusChanged") < log_.indexOf("A:StatusChanged"), true);
}

TEST_F(StatusModelTest, HandlerThatRaisesDoesNotStopLaterPropagation) {
    const auto lamps = GroupOfEight(7);
    lamps[3]->OnStatusIntChanged = [](TObject*) { throw std::runtime_error("handler failed"); };
    // The exception leaves the walk over the group halfway and reaches the caller of the write.
    EXPECT_THROW(lamps[0]->SetStatusInt(0x01), std::runtime_error);
    // The mark that a walk is running has to be cleared on the way out of an exception too. Were
    // it left set, later writes could be taken for part of a walk and not be passed on.
    EXPECT_FALSE(GroupPropagating());
    lamps[3]->OnStatusIntChanged = nullptr;
    // 0x80 differs from both 0 and 0x01, so every lamp has to change, whichever word the broken
    // walk left in it.
    lamps[0]->SetStatusInt(0x80);
    for (TestLamp* lamp : lamps) {
        EXPECT_EQ(lamp->StatusInt(), 0x80);
    }
}

TEST_F(StatusModelTest, GroupFollowsFreesIndexChangesAndCreationOrder) {
    TestLamp* a = AddLamp("A", 0, 0);
    TestLamp* b = AddLamp("B", 0, 1);
    TestLamp* c = AddLamp("C", 0, 2);
    // Joining in another order than creation: the walk still goes in creation order.
    c->SetGroupIndex(9);
    a->SetGroupIndex(9);
    b->SetGroupIndex(9);
    log_.clear();
    c->SetStatusInt(0x10);
    // 0x10 is bit 4, which none of the three lamps shows, so the log holds word events only.
    EXPECT_EQ(log_,
              QStringList({"C:StatusIntChanged", "C:OnStatusIntChanged", "A:StatusIntChanged",
                           "A:OnStatusIntChanged", "B:StatusIntChanged", "B:OnStatusIntChanged"}));
    // A freed member and one that moved to another group are left out.
    delete b;
    // Leaving the group does not clear the word: C keeps 0x10 while the group goes on to 0x20.
    c->SetGroupIndex(10);
    a->SetStatusInt(0x20);
    EXPECT_EQ(c->StatusInt(), 0x10);
    // A member freed by a handler during the walk is skipped safely.
    TestLamp* d = AddLamp("D", 9, 3);
    TestLamp* e = AddLamp("E", 9, 4);
    // D's write reaches A first, and A's handler then deletes E, which comes later in the same
    // walk. Clearing the pointer proves that the handler ran and makes a second call harmless,
    // since deleting null does nothing.
    a->OnStatusIntChanged = [&](TObject*) {
        delete e;
        e = nullptr;
    };
    d->SetStatusInt(0x40);
    EXPECT_EQ(a->StatusInt(), 0x40);
    EXPECT_EQ(e, nullptr);
}

TEST_F(StatusModelTest, ControlMovedToAnotherOwnerLeavesItsOldGroup) {
    TestLamp* a = AddLamp("A", 3, 0);
    TestLamp* b = AddLamp("B", 3, 1);
    TForm other(nullptr);
    // A new owner is enough to leave the group: B keeps its index of 3, but groups are kept per
    // owner.
    other.InsertComponent(b);
    a->SetStatusInt(0x3);
    EXPECT_EQ(b->StatusInt(), 0);
    auto* c = new TestLamp(&other);
    c->SetGroupIndex(3);
    // The same index now joins B with the lamp of the new owner, and A stays at 0x3.
    b->SetStatusInt(0x4);
    EXPECT_EQ(c->StatusInt(), 0x4);
    EXPECT_EQ(a->StatusInt(), 0x3);
    // B is taken out of the second form before it is deleted by hand; the lamp left there goes
    // with that form at the end of the test.
    other.RemoveComponent(b);
    delete b;
}

TEST_F(StatusModelTest, ControlWithoutOwnerHasNoGroup) {
    TestLamp lamp(nullptr);
    // Without an owner there is nobody to share with, yet the index is accepted and the lamp's own
    // word and bit work as usual.
    lamp.SetGroupIndex(3);
    lamp.SetStatusInt(5);
    EXPECT_EQ(lamp.StatusInt(), 5);
    EXPECT_TRUE(lamp.Checked());
}

TEST_F(StatusModelTest, MouseFollowsTheMode) {
    UiInput::ShowForm(form_.get());
    TestLamp* lamp = AddLamp("A", 0, 2);
    int clicks = 0;
    lamp->OnClick = [&](TObject*) { ++clicks; };

    // An indicator reports the click but does not change its word.
    UiInput::Click(lamp, 5, 5);  // mIndicator
    EXPECT_EQ(lamp->StatusInt(), 0);
    EXPECT_FALSE(lamp->IsMouseDown());
    EXPECT_EQ(clicks, 1);

    lamp->SetMode(mSwitch);
    UiInput::Click(lamp, 5, 5);
    EXPECT_EQ(lamp->StatusInt(), 0x4);
    UiInput::Click(lamp, 5, 5);
    EXPECT_EQ(lamp->StatusInt(), 0);

    lamp->SetMode(mButton);
    // In button mode the lamp is on only while the mouse button is held, so the state is checked
    // between press and release.
    UiInput::MousePress(lamp, mbLeft, 5, 5);
    EXPECT_TRUE(lamp->Checked());
    EXPECT_TRUE(lamp->IsMouseDown());
    UiInput::MouseRelease(lamp, mbLeft, 5, 5);
    EXPECT_FALSE(lamp->Checked());
    EXPECT_FALSE(lamp->IsMouseDown());

    // Radio: a click selects this bit alone; unchecking through Checked keeps the word.
    TestLamp* other = AddLamp("B", 4, 0);
    lamp->SetGroupIndex(4);
    // Entering radio mode sets the group's word to 1, which checks the other lamp, on bit 0.
    lamp->SetMode(mRadioButton);
    EXPECT_EQ(other->StatusInt(), 1);
    // The click replaces the word with this lamp's own bit, 1 << 2 = 0x4, and so switches the
    // other lamp off.
    UiInput::Click(lamp, 5, 5);
    EXPECT_EQ(other->StatusInt(), 0x4);
    EXPECT_TRUE(lamp->Checked());
    EXPECT_FALSE(other->Checked());
    lamp->SetChecked(false);
    EXPECT_EQ(lamp->StatusInt(), 0x4);
    // One click as indicator, two as switch, one as button and one as radio make five; the write
    // through SetChecked is not a click.
    EXPECT_EQ(clicks, 5);
}

TEST_F(StatusModelTest, BlinkingNeedsCheckedAndFlashing) {
    TestLamp* lamp = AddLamp("A", 0, 0);
    const int before = FlashClientCount();
    // Flashing alone does not register the lamp with the shared blink timer; it has to be checked
    // as well.
    lamp->SetFlashing(true);
    EXPECT_EQ(FlashClientCount(), before);
    lamp->SetChecked(true);
    EXPECT_EQ(FlashClientCount(), before + 1);
    // A new frequency moves the lamp to another rate but must not register it twice.
    lamp->SetFrequency(ff4Hz);
    EXPECT_EQ(FlashClientCount(), before + 1);
    lamp->SetChecked(false);
    EXPECT_EQ(FlashClientCount(), before);
    lamp->SetChecked(true);
    // Deleted while it is registered, the lamp has to sign off itself, or the timer would later
    // call a freed object.
    delete lamp;
    EXPECT_EQ(FlashClientCount(), before);
}

}  // namespace
