/*
 * Checks how the base styler reaches its registered controls, using doubles in place of real ones.
 * The doubles note a received code as "Name:Code" in one shared list, so the order across controls
 * can be read from it. BroadcastReceipts empties that list, sends one code and joins what arrived.
 * Controls enter the styler through SetToolBarStyler or AddControl, and codes go out in that
 * order. The later tests use the same list for the pagers' look and for the styler's destruction.
 * The doubles refer to the receipts, so the list is declared before them.
 */
#include "tests/office/stylers/StylerDoubles.h"

#include "office/stylers/ToolBarAppearances.h"
#include "platform/core/DbgList.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace AdvToolBar {
namespace {

// Gives an empty string when no control received the code. The list is cleared first, so
// registrations and earlier broadcasts do not show.
std::string BroadcastReceipts(TStylerReceipts& Receipts, TCustomAdvToolBarStyler& Styler,
                              int Code) {
    Receipts.clear();
    Styler.BroadcastChange(Code);
    std::string joined;
    for (const std::string& receipt : Receipts) {
        joined += (joined.empty() ? "" : " ") + receipt;
    }
    return joined;
}

TEST(StylerBroadcast, NamedDockPanelsToolBarsAndPagersReceiveOthersAreSkipped) {
    TStylerReceipts receipts;
    TCustomAdvToolBarStyler styler(nullptr);
    TDockPanelDouble unnamed(receipts, "");
    TDockPanelDouble panel(receipts, "Panel");
    TRecordingControl plain(receipts, "Plain");
    TToolBarDouble toolBar(receipts, "Bar");
    TPagerDouble pager(receipts, "Pager");
    unnamed.SetToolBarStyler(&styler);
    panel.SetToolBarStyler(&styler);
    styler.AddControl(&plain);
    styler.AddControl(&toolBar);
    styler.AddControl(nullptr);
    pager.SetToolBarStyler(&styler);
    // The unnamed panel and the plain control do count among the five: they are in the list and
    // are passed over when a code is sent. The null pointer is refused on entry.
    EXPECT_EQ(styler.ControlList()->Count(), 5) << "none is not added";
    EXPECT_EQ(BroadcastReceipts(receipts, styler, 7), "Panel:7 Bar:7 Pager:7");
}

TEST(StylerBroadcast, ACompactToolBarsCloneReceivesEachCodeFirst) {
    TStylerReceipts receipts;
    TCustomAdvToolBarStyler styler(nullptr);
    TToolBarDouble toolBar(receipts, "Bar");
    TToolBarDouble clone(receipts, "Clone");
    styler.AddControl(&toolBar);
    EXPECT_EQ(BroadcastReceipts(receipts, styler, 2), "Bar:2");
    // The clone is not registered with the styler; it gets its code through the tool bar that
    // points to it, and before that tool bar.
    toolBar.clone = &clone;
    EXPECT_EQ(BroadcastReceipts(receipts, styler, 5), "Clone:5 Bar:5");
}

TEST(StylerBroadcast, AControlAddedTwiceStandsTwiceAndFreeingItLeavesNoEntry) {
    TStylerReceipts receipts;
    TCustomAdvToolBarStyler styler(nullptr);
    TToolBarDouble toolBar(receipts, "Bar");
    styler.AddControl(&toolBar);
    styler.AddControl(&toolBar);
    EXPECT_EQ(BroadcastReceipts(receipts, styler, 2), "Bar:2 Bar:2");
    // RemoveControl takes out one entry for one call, so the second registration still receives.
    styler.RemoveControl(&toolBar);
    EXPECT_EQ(BroadcastReceipts(receipts, styler, 2), "Bar:2");

    // A control that never unregisters itself, added three times, then freed: every entry
    // goes, so the next broadcast reads no freed object.
    auto plain = std::make_unique<TToolBarDouble>(receipts, "Plain");
    // Three entries side by side are the hard case: a walk that removes one and steps on would
    // skip its neighbour.
    for (int i = 0; i < 3; ++i) {
        styler.AddControl(plain.get());
    }
    plain.reset();
    // The one entry left is the tool bar's from above, so the three entries of the freed control
    // are gone.
    EXPECT_EQ(styler.ControlList()->Count(), 1);
    EXPECT_EQ(BroadcastReceipts(receipts, styler, 2), "Bar:2");
}

TEST(StylerBroadcast, AFailingReceiverStopsNoOther) {
    TStylerReceipts receipts;
    TCustomAdvToolBarStyler styler(nullptr);
    TDockPanelDouble platformError(receipts, "First");
    TDockPanelDouble otherError(receipts, "Second");
    TDockPanelDouble quiet(receipts, "Third");
    // One receiver throws the platform's Exception and the next a standard one, so catching a
    // single kind would not be enough. They stand in front of the quiet panel, whose receipt
    // proves that the broadcast went on.
    platformError.OnStylerChanged = [](int) { throw Exception(QStringLiteral("refused")); };
    otherError.OnStylerChanged = [](int) { throw std::runtime_error("any exception"); };
    for (TDockPanelDouble* panel : {&platformError, &otherError, &quiet}) {
        panel->SetToolBarStyler(&styler);
    }
    EXPECT_EQ(BroadcastReceipts(receipts, styler, 2), "First:2 Second:2 Third:2");
}

TEST(StylerBroadcast, ReceiversThatChangeTheListDuringTheBroadcastEndCleanly) {
    TStylerReceipts receipts;
    TCustomAdvToolBarStyler styler(nullptr);
    TDockPanelDouble leaving(receipts, "Leaving");
    TDockPanelDouble second(receipts, "Second");
    TDockPanelDouble third(receipts, "Third");
    TDockPanelDouble joining(receipts, "Joining");
    for (TDockPanelDouble* panel : {&leaving, &second, &third}) {
        panel->SetToolBarStyler(&styler);
    }
    // The round starts with three entries. Leaving takes itself out at index 0, so Second moves to
    // index 0 and Third to index 1; index 1 then reaches Third, and index 2 is past the end.
    leaving.OnStylerChanged = [&](int) { leaving.SetToolBarStyler(nullptr); };
    // The count was read at the start: the shrunk list shifts Second out of this round and
    // the last read fails quietly.
    EXPECT_EQ(BroadcastReceipts(receipts, styler, 2), "Leaving:2 Third:2");
    // A control registered meanwhile waits for the next code.
    third.OnStylerChanged = [&](int) { joining.SetToolBarStyler(&styler); };
    // The count was 2 when code 4 went out, so Joining, appended at index 2 during the round, is
    // not reached. Code 5 starts with a count of 3.
    EXPECT_EQ(BroadcastReceipts(receipts, styler, 4), "Second:4 Third:4");
    EXPECT_EQ(BroadcastReceipts(receipts, styler, 5), "Second:5 Third:5 Joining:5");
}

TEST(StylerPagers, GlassAndScenicLookByStyle) {
    struct LookCase {
        TAdvStyle style;
        bool glass;
        bool scenic;
    };
    // The pager starts with glass tabs and without the scenic ribbon, unlike every result.
    const LookCase cases[] = {
        {tsCustom, true, false},          {tsWindows7, false, true},
        {tsWindows8, false, true},        {tsOffice2010Blue, true, true},
        {tsOffice2010Silver, true, true}, {tsOffice2010Black, true, true},
        {tsOffice2007Luna, false, false}, {tsOffice2013White, false, false},
    };
    for (const LookCase& c : cases) {
        // Shading needs both glass tabs and the aero flag. Office 2010 Blue is shaded with aero
        // and not without it, and Windows 7 is shaded in neither case because its glass is off.
        for (const bool aero : {false, true}) {
            TStylerReceipts receipts;
            TCustomAdvToolBarStyler styler(nullptr);
            TPagerDouble pager(receipts, "Pager");
            pager.glass = true;
            pager.aeroVista = aero;
            pager.SetToolBarStyler(&styler);
            styler.ApplyStyleToPagers(c.style);
            EXPECT_EQ(pager.glass, c.glass) << int(c.style);
            EXPECT_EQ(pager.scenic, c.scenic) << int(c.style);
            EXPECT_EQ(pager.shaded, c.glass && aero) << int(c.style) << " aero " << aero;
            EXPECT_TRUE(pager.helpButtonRes);
            EXPECT_EQ(pager.helpButtonUpdates, 1);
            // The style handed to the pagers is remembered here, while AdvStyle keeps its starting
            // value: ApplyStyleToPagers does not change the styler's own style.
            EXPECT_EQ(styler.NewZUVStyle(), c.style);
            EXPECT_EQ(styler.AdvStyle(), tsOffice2003Blue);
            EXPECT_TRUE(receipts.empty()) << "no setting code";
        }
    }
}

TEST(StylerPagers, APagerRegisteredDuringTheReactionIsHandledOnceLikeTheFirst) {
    TStylerReceipts receipts;
    TCustomAdvToolBarStyler styler(nullptr);
    TDockPanelDouble panel(receipts, "Panel");
    TPagerDouble first(receipts, "First");
    TPagerDouble second(receipts, "Second");
    panel.SetToolBarStyler(&styler);
    // A registered dock panel is not taken for a pager.
    EXPECT_EQ(styler.FindPager(), nullptr);
    first.SetToolBarStyler(&styler);
    // The second pager is registered from inside the first one's reaction, while the walk is under
    // way. It is still handled, so unlike a broadcast this walk must take in entries appended
    // meanwhile.
    first.OnUpdateHelpButton = [&] { second.SetToolBarStyler(&styler); };
    styler.ApplyStyleToPagers(tsWindows7);
    EXPECT_EQ(first.helpButtonUpdates, 1);
    EXPECT_EQ(second.helpButtonUpdates, 1);
    EXPECT_TRUE(second.scenic);
    // The first pager in list order is returned. FindPager gives the client interface, so the
    // address is converted to that type before comparing.
    EXPECT_EQ(styler.FindPager(), static_cast<IPagerStylerClient*>(&first));
}

TEST(StylerLifetime, DestructionDetachesDockPanelsAndPagersAndToolBarsLearnByNotification) {
    TStylerReceipts receipts;
    // Held by pointer so that the styler can be destroyed while the controls registered with it
    // are still alive.
    auto styler = std::make_unique<TCustomAdvToolBarStyler>(nullptr);
    TCustomAdvToolBarStyler other(nullptr);
    TDockPanelDouble panel(receipts, "Panel");
    TPagerDouble pager(receipts, "Pager");
    TToolBarDouble toolBar(receipts, "Bar");
    TDockPanelDouble lastPanel(receipts, "LastPanel");
    TDockPanelDouble elsewhere(receipts, "Elsewhere");
    panel.SetToolBarStyler(styler.get());
    pager.SetToolBarStyler(styler.get());
    styler->AddControl(&toolBar);
    // The tool bar was added to the list without being given the styler through SetToolBarStyler,
    // so it hears of the end by watching the object.
    toolBar.watched = styler.get();
    // Registered after the others on purpose: each detaching control leaves the list, and a walk
    // that did not allow for the shift would miss the last one.
    lastPanel.SetToolBarStyler(styler.get());
    // Registered here while using another styler: passed over.
    elsewhere.SetToolBarStyler(&other);
    // The panel now stands in this styler's list while its own pointer names the other styler.
    // Destruction must compare the two before detaching, or it would cut the panel off from a
    // styler still in use.
    styler->AddControl(&elsewhere);

    styler.reset();
    EXPECT_EQ(panel.ToolBarStyler(), nullptr);
    EXPECT_EQ(pager.ToolBarStyler(), nullptr);
    EXPECT_EQ(lastPanel.ToolBarStyler(), nullptr) << "the walk went on after each detach";
    EXPECT_EQ(elsewhere.ToolBarStyler(), &other);
    EXPECT_TRUE(toolBar.toldOfWatchedEnd);
    // The panel's registration with the other styler is still working, not just its pointer.
    EXPECT_EQ(BroadcastReceipts(receipts, other, 2), "Elsewhere:2");
}

}  // namespace
}  // namespace AdvToolBar
