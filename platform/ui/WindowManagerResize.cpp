#include "platform/ui/WindowManagerResize.h"

#include "platform/ui/ProgramXConnection.h"

#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status (32-bit fields).
constexpr std::size_t kMotifFields = 5;
constexpr std::uint32_t kFunctionsGiven = 1u << 0;
constexpr std::uint32_t kDecorationsGiven = 1u << 1;
// In functions and decorations, the first bit turns the others' meaning round: all but those.
constexpr std::uint32_t kAllBut = 1u << 0;
constexpr std::uint32_t kResizeFunction = 1u << 1;
constexpr std::uint32_t kMoveFunction = 1u << 2;
constexpr std::uint32_t kResizeHandles = 1u << 2;
constexpr std::uint32_t kTitle = 1u << 3;

// The field with Bit offered or not, whichever way the field counts. Qt offers the resize with
// the move and the handles with the title: a field without Companion has no Bit to give back.
void Offer(std::uint32_t& Field, std::uint32_t Bit, std::uint32_t Companion, bool Offered) {
    const bool listsWhatIsOffered = (Field & kAllBut) == 0;
    const bool companionOffered = ((Field & Companion) != 0) == listsWhatIsOffered;
    if (Offered && !companionOffered) {
        return;
    }
    if (Offered == listsWhatIsOffered) {
        Field |= Bit;
    } else {
        Field &= ~Bit;
    }
}

}  // namespace

void OfferUserResize(QWidget* Window, bool Offered) {
    xcb_connection_t* const connection = ProgramXConnection();
    if (connection == nullptr || Window == nullptr ||
        !Window->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    const xcb_atom_t atom = ProgramXAtom(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE) {
        return;
    }
    const auto window = xcb_window_t(Window->winId());
    const XReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, atom, atom, 0, kMotifFields),
                               nullptr),
        &std::free);
    std::array<std::uint32_t, kMotifFields> hints{};
    if (reply && reply->format == 32 && reply->value_len == kMotifFields) {
        std::memcpy(hints.data(), xcb_get_property_value(reply.get()), sizeof hints);
    }
    const std::array<std::uint32_t, kMotifFields> before = hints;
    // A field not given offers everything.
    for (const auto& [given, field] : {std::pair{kFunctionsGiven, std::size_t(1)},
                                       std::pair{kDecorationsGiven, std::size_t(2)}}) {
        if ((hints[0] & given) == 0 && !Offered) {
            hints[0] |= given;
            hints[field] = kAllBut;
        }
    }
    Offer(hints[1], kResizeFunction, kMoveFunction, Offered);
    Offer(hints[2], kResizeHandles, kTitle, Offered);
    if (hints != before) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom, atom, 32, kMotifFields,
                            hints.data());
        xcb_flush(connection);
    }
}
