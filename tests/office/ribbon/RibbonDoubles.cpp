/*
 * Logs what reaches two test controls, a button and a listening child. A message sent to the
 * button enters WndProc, which asks RibbonMessageName for a name; a match is stored in received
 * and goes no further, and the rest passes to TCustomControl. The child turns each notification
 * into a line of text.
 */
#include "tests/office/ribbon/RibbonDoubles.h"

#include "office/toolbar/ToolBarUnit.h"
#include "platform/core/TypInfo.h"
#include "platform/ui/Messages.h"

namespace RibbonDoubles {

namespace {

void PublishAppButtonProperties() {
    static const bool published = [] {
        // Being in a static initialiser, the registration runs once per process, when the first
        // button is constructed.
        RegisterStrProp<ZAreRavirUduvev>(QStringLiteral("ShortCutHint"),
                                         &ZAreRavirUduvev::ShortCutHint);
        return true;
    }();
    (void)published;
}

// The registered name of a message the ribbon sends the application button, or empty.
String RibbonMessageName(UINT Msg) {
    using namespace AdvToolBar;
    // Not static, so each call reads the message numbers as they are at that moment.
    const struct {
        std::uint16_t number;
        const char* name;
    } messages[]{{WM_TBSETMETRO, "TBSetMetro"},
                 {WM_TBSETOFFICE2013, "TBSetOffice2013"},
                 {WM_TBSETAEROVISTA, "TBSetAeroVista"},
                 {WM_TBSHOWSHORTCUTHINT, "TBShowShortCutHint"}};
    for (const auto& message : messages) {
        // Skipping zero keeps message 0 from matching an entry that has no number yet.
        if (message.number != 0 && Msg == message.number) {
            return QString::fromLatin1(message.name);
        }
    }
    return String();
}

}  // namespace

ZAreRavirUduvev::ZAreRavirUduvev(TComponent* AOwner) : TCustomControl(AOwner) {
    PublishAppButtonProperties();
    SetBounds(0, 0, 40, 40);
}

void ZAreRavirUduvev::Click() {
    // Counted before the inherited call, so an OnClick handler already sees this click included.
    ++clicks;
    TCustomControl::Click();
}

void ZAreRavirUduvev::Invalidate() {
    ++invalidations;
    TCustomControl::Invalidate();
}

void ZAreRavirUduvev::WndProc(TMessage& Message) {
    const String name = RibbonMessageName(Message.Msg);
    if (!name.isEmpty()) {
        received.push_back({name, Message.WParam, Message.LParam});
        return;
    }
    // WParam 1 is the ribbon's key-tip request; a hint query (WParam 0) goes on as usual.
    if (Message.Msg == CM_HINTSHOW && Message.WParam == 1) {
        received.push_back({QStringLiteral("CM_HINTSHOW"), Message.WParam, Message.LParam});
        return;
    }
    TCustomControl::WndProc(Message);
}

void TRecordingRibbonChild::RibbonActivated() {
    calls.push_back(QStringLiteral("RibbonActivated"));
}

void TRecordingRibbonChild::ParentFormChanged() {
    calls.push_back(QStringLiteral("ParentFormChanged"));
}

void TRecordingRibbonChild::StyleChanged(bool Flag, int Style) {
    // Flag true with Style -1 gives "StyleChanged(1, -1)".
    calls.push_back(QStringLiteral("StyleChanged(%1, %2)").arg(Flag ? 1 : 0).arg(Style));
}

}  // namespace RibbonDoubles
