/*
 * Sets an event on a component by the event's name, through a static table of setters. Slot makes
 * each entry from a member pointer and hides the class and handler type behind one function type.
 * BindEvent tries the entries of that name in turn: a setter answers nullopt when the component is
 * of another class and the search goes on, while any other answer ends it.
 */
#include "app/EventSlots.h"

#include "instruments/AbNumEdit.h"
#include "instruments/_GClassBinG.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Timer.h"
#include "serial/VaCapture.h"
#include "serial/VaComm.h"
#include "smooth/AdvSmoothTabPager.h"

#include <functional>
#include <optional>
#include <vector>

namespace {

// Sets one event of one class; nullopt when the component is not of that class.
using SlotSetter = std::function<std::optional<TBindResult>(TComponent*, const HandlerTable&,
                                                            const String& handler)>;

struct EventSlot {
    const char* event;
    SlotSetter set;
};

// The handler type of an event member: its own, or the std::function a compact slot holds.
template <class Event>
struct HandlerOf {
    using Type = Event;
};
// The handler table compares types exactly, so the lookup for a compact slot has to ask for the
// std::function and not for the slot's own type.
template <class Function>
struct HandlerOf<TCompactEvent<Function>> {
    using Type = Function;
};

template <class Class, class Event>
EventSlot Slot(const char* event, Event Class::*member) {
    return {event,
            [member](TComponent* component, const HandlerTable& table,
                     const String& handler) -> std::optional<TBindResult> {
                // The cast also accepts derived classes, so one entry for a base class serves the
                // classes below it.
                auto* const target = dynamic_cast<Class*>(component);
                if (target == nullptr) {
                    return std::nullopt;
                }
                const auto* const body = table.Find<typename HandlerOf<Event>::Type>(handler);
                if (body == nullptr) {
                    return TBindResult::MissingHandler;
                }
                // body points to const, so the table keeps its handler and one handler can serve
                // several events.
                target->*member = *body;
                return TBindResult::Bound;
            }};
}

// An event name may stand here more than once: OnClick on a TMenuItem fails the TControl entry's
// cast and is set by the later TMenuItem entry.
const std::vector<EventSlot>& KnownSlots() {
    static const std::vector<EventSlot> known{
        Slot("OnCreate", &TCustomForm::OnCreate),
        Slot("OnDestroy", &TCustomForm::OnDestroy),
        Slot("OnShow", &TCustomForm::OnShow),
        Slot("OnClick", &TControl::OnClick),
        Slot("OnDblClick", &TControl::OnDblClick),
        Slot("OnClick", &TMenuItem::OnClick),
        Slot("OnPopup", &TPopupMenu::OnPopup),
        Slot("OnTimer", &TTimer::OnTimer),
        Slot("OnChange", &TCustomEdit::OnChange),
        Slot("OnKeyPress", &TWinControl::OnKeyPress),
        Slot("OnError", &TVaCustomComm::OnError),
        Slot("OnMessage", &TVaCapture::OnMessage),
        Slot("OnShow", &TAdvSmoothTabPage::OnShow),
        Slot("OnValueChanged", &TAbNumEdit::OnValueChanged),
        Slot("OnStatusChanged", &TAbBinGControl::OnStatusChanged),
    };
    return known;
}

}  // namespace

TBindResult BindEvent(TComponent* component, const EventBinding& binding,
                      const HandlerTable& table) {
    for (const EventSlot& slot : KnownSlots()) {
        if (binding.event == QLatin1String(slot.event)) {
            if (const auto result = slot.set(component, table, binding.handler)) {
                return *result;
            }
        }
    }
    // Reached when no entry fits both name and class. component must not be null, since its class
    // name is read here; BindEvents passes the form itself or what Control found.
    throw EComponentError(QStringLiteral("%1 (%2) has no event %3")
                              .arg(binding.component, component->ClassName(), binding.event));
}
