/*
 * Takes a page chain from its start to one of its ends and keeps the window's buttons and status
 * bar in step. BeginPageChain replaces the link's Chain record without checking for a running
 * chain; ChainRefused makes that test. CompletePageChain and StopPageChain both finish through
 * EndPageChain, which clears the record. RunChainStep stops the chain when a step throws, then
 * lets the exception travel on.
 */
#include "comms/ChainRun.h"

#include "app/QV61umM.h"
#include "comms/ChainWatch.h"
#include "comms/LinkControls.h"
#include "comms/LinkIndicators.h"
#include "comms/PortControl.h"
#include "device/PageTable.h"
#include "platform/core/Exception.h"
#include "serial/VaComm.h"

#include <initializer_list>

namespace {

// The buttons that start a chain or load a file ("Load from File").
void SetChainStartersEnabled(TQV61umM& Form, bool Enabled) {
    // Read and Program also need an open port, so they stay disabled when a chain ends because the
    // port closed.
    const bool portOpen = ModemComPort(Form)->Active();
    for (const char* name : {"Read_Button", "Program_Button"}) {
        LinkControl(Form, QString::fromLatin1(name))->SetEnabled(Enabled && portOpen);
    }
    LinkControl(Form, QStringLiteral("AdvSmoothButton2"))->SetEnabled(Enabled);
}

String RunningText(PageChainKind Kind) {
    return Kind == PageChainKind::Write ? kWriteRunningText : kReadRunningText;
}

// Ends the running chain with Text in the status bar.
void EndPageChain(TQV61umM& Form, const String& Text) {
    StopChainWatch(Form);
    SetChainProgressVisible(Form, false);
    Link(Form).Chain = PageChainRun{};
    SetChainStartersEnabled(Form, true);
    ShowLinkStatus(Form, Text);
}

}  // namespace

String ChainCompleteText(PageChainKind Kind, int Pages) {
    return (Kind == PageChainKind::Write ? QStringLiteral("Write complete: %1 pages")
                                         : QStringLiteral("Read complete: %1 pages"))
        .arg(Pages);
}

String ChainStoppedText(PageChainKind Kind, int Pages) {
    if (Kind == PageChainKind::Write) {
        // The first arg fills both %1 places and the second fills %2: 12 pages give "after 12 of
        // 65 pages" and "the first 12".
        return QStringLiteral(
                   "Write stopped after %1 of %2 pages: the controller holds the first %1")
            .arg(Pages)
            .arg(kChainPageCount);
    }
    return QStringLiteral("Read stopped after %1 of %2 pages; nothing was changed")
        .arg(Pages)
        .arg(kChainPageCount);
}

bool ChainRefused(TQV61umM& Form) {
    const LinkState& link = Link(Form);
    if (ChainMayStart(link)) {
        return false;
    }
    ShowLinkStatus(Form, RunningText(link.Chain.kind));
    return true;
}

void BeginPageChain(TQV61umM& Form, PageChainKind Kind) {
    Link(Form).Chain = PageChainRun{Kind, {}, {}};
    SetChainStartersEnabled(Form, false);
    ShowLinkStatus(Form, RunningText(Kind));
}

void CompletePageChain(TQV61umM& Form) {
    // A copy, so the loop does not depend on the link's record while Decode works on the form.
    const PageChainRun chain = Link(Form).Chain;
    for (const auto& [address, page] : chain.received) {
        FindPageByAddress(address)->Decode(Form, page);
    }
    EndPageChain(Form, ChainCompleteText(chain.kind, chain.PagesMoved()));
}

void StopPageChain(TQV61umM& Form, const String& Cause) {
    const LinkState& link = Link(Form);
    // Once a first stop has cleared the record, a second report of the same failure returns here
    // and the first message stays.
    if (ChainMayStart(link)) {
        return;
    }
    const PageChainRun& chain = link.Chain;
    // The whole text is built before EndPageChain runs, which matters because chain refers to the
    // record cleared there.
    EndPageChain(Form,
                 Cause + QStringLiteral(". ") + ChainStoppedText(chain.kind, chain.PagesMoved()));
}

void RunChainStep(TQV61umM& Form, const std::function<void()>& Step) {
    try {
        RunPortStep(Form, Step);
    } catch (const Exception& e) {
        StopPageChain(Form, e.Message());
        throw;
    }
}
