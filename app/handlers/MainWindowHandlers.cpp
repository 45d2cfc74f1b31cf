/*
 * Fills the handler table with named handlers and then ties the events of the form's fields to
 * those names. Registered handlers hold no form: each finds it from its sender when the event
 * fires, then passes control to the label, preset, phone or octet code. Registration and binding
 * meet only through the handler name, so the names built in both halves must agree character for
 * character.
 */
#include "app/handlers/MainWindowHandlers.h"

#include "app/FormBuilder.h"
#include "app/frame/FrameTables.h"
#include "app/handlers/ComputedLabels.h"
#include "app/handlers/FieldPresets.h"
#include "app/handlers/HandlerForm.h"
#include "app/handlers/OctetKeys.h"
#include "app/handlers/PhoneNumbers.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Edit.h"

#include <array>

namespace handlers {

namespace {

constexpr int kPhoneBookEntries = 16;
constexpr int kHourMeters = 8;

// Registration and binding share these constants. The analog page tables hold this first name as
// well, in kAnalogValueHandler, so a rename has to reach both places.
constexpr const char* kAnalogHandler = "Analog1MultiplierValueChanged";
constexpr const char* kServiceLimitHandler = "HM1LimitValueChanged";
constexpr const char* kBatteryHandler = "BattFaultLevelValueChanged";
constexpr const char* kCalculateHandler = "AdvSmoothButton11Click";

// The addresses of the Ethernet page, each followed by the one Enter in its last octet leads to.
struct AddressRow {
    const char* stem;
    const char* next;
};
constexpr std::array kAddresses{AddressRow{"OwnIP", "SubnetIP"},
                                AddressRow{"SubnetIP", "GatewayIP"},
                                AddressRow{"GatewayIP", nullptr}};

// The fields of each analog input whose change recomputes the analog labels.
constexpr std::array kAnalogFields{"Analog%1Multiplier", "Analog%1Offset",  "Analog%1Hysterese",
                                   "A%1HALimit",         "A%1HWLimit",      "A%1LWLimit",
                                   "A%1LALimit",         "A%1_Change_Value"};
// Fields without an input number that run the same recompute. Of these, ShowAnalogValues itself
// reads only the two hybrid limits.
constexpr std::array kOtherAnalogTriggers{
    "Signal4mA",     "Signal20mA",         "Raw4ma",
    "Raw20mA",       "CalcMult",           "CalcOffset",
    "CuttFrequency", "HybridVoltageLimit", "HybridCurrentLimit"};

String Latin(const char* text) {
    return QString::fromLatin1(text);
}

// Adapts a function that takes the form to a notify event. The body is moved into the stored
// handler, which therefore does not depend on the caller's copy.
void AddFormHandler(HandlerTable& table, const String& name, std::function<void(TQV61umM&)> body) {
    table.Add<TNotifyEvent>(
        name, [body = std::move(body)](TObject* Sender) { body(MainFormOf(Sender)); });
}

void RegisterPresets(HandlerTable& table) {
    for (const frame::MenuItemRow& item : frame::kCommandItems) {
        // The code is cut from the caption once, here, and stored by value, so each item's handler
        // carries its own two letters.
        AddFormHandler(
            table, Latin(item.name) + QStringLiteral("Click"),
            [code = CommandCode(item.caption)](TQV61umM& form) { ChooseCommand(form, code); });
    }
    for (const IntervalPreset& preset : kIntervalPresets) {
        AddFormHandler(
            table, Latin(preset.item) + QStringLiteral("Click"),
            [seconds = preset.seconds](TQV61umM& form) { ChooseInterval(form, seconds); });
    }
}

void RegisterPhoneNumbers(HandlerTable& table) {
    // The stored handler outlives this call, so it copies the field name; the mirror is a plain
    // pointer and must point to text that lasts as long as the program, as the literals below do.
    const auto add = [&table](const String& field, const char* mirror) {
        table.Add<TNotifyEvent>(field + QStringLiteral("Change"), [field, mirror](TObject* Sender) {
            TQV61umM& form = MainFormOf(Sender);
            auto* const edit = form.Control<TCustomEdit>(field);
            // The mirror is looked up at each change, and a form without it passes null, which
            // leaves the leading-zero rule working on the field alone.
            PhoneNumberChanged(
                form, *edit, mirror != nullptr ? Find<TCustomEdit>(form, Latin(mirror)) : nullptr);
        });
    };
    for (int n = 1; n <= kPhoneBookEntries; ++n) {
        add(QStringLiteral("CellNumber%1").arg(n), nullptr);
    }
    // Each of the two names the other as its mirror, so an edit in either one reaches both.
    add(QStringLiteral("RemoteCellphoneNumber"), "GPRS_Cellnumber_Edit");
    add(QStringLiteral("GPRS_Cellnumber_Edit"), "RemoteCellphoneNumber");
}

void RegisterOctetKeys(HandlerTable& table) {
    for (const AddressRow& address : kAddresses) {
        for (int octet = 1; octet <= 4; ++octet) {
            // Produces names such as OwnIP1KeyPress. The row is captured by copy, and Key stays a
            // reference so that the handler can swallow the key.
            table.Add<TKeyPressEvent>(
                QStringLiteral("%1%2KeyPress").arg(Latin(address.stem)).arg(octet),
                [address, octet](TObject* Sender, Char& Key) {
                    OctetKeyPress(MainFormOf(Sender), address.stem, octet, address.next, Key);
                });
        }
    }
}

void BindIfPresent(FormBuilder& builder, const String& component, const char* event,
                   const String& handler) {
    // A binding made earlier wins, and a component the form lacks is passed over, so one list of
    // names serves full and partial forms alike.
    if (builder.Form().FindComponent(component) != nullptr && !builder.IsBound(component, event)) {
        builder.Bind(component, event, handler);
    }
}

}  // namespace

void RegisterMainWindowHandlers(HandlerTable& table) {
    RegisterPresets(table);
    AddFormHandler(table, Latin(kAnalogHandler), &ShowAnalogValues);
    AddFormHandler(table, Latin(kServiceLimitHandler), &ShowServiceLimit);
    AddFormHandler(table, Latin(kBatteryHandler), &ShowBatteryFaultLevel);
    AddFormHandler(table, Latin(kCalculateHandler), &CalculateScale);
    RegisterPhoneNumbers(table);
    RegisterOctetKeys(table);
}

// Has to run after the pages are built: a field created later would be missed, and the check for
// an earlier binding can only see those already made. The menu items and the CellNumber fields
// have handlers registered above but are not bound here.
void BindFieldEvents(FormBuilder& builder) {
    BindIfPresent(builder, QStringLiteral("RemoteCellphoneNumber"), "OnChange",
                  QStringLiteral("RemoteCellphoneNumberChange"));
    BindIfPresent(builder, QStringLiteral("GPRS_Cellnumber_Edit"), "OnChange",
                  QStringLiteral("GPRS_Cellnumber_EditChange"));
    for (const AddressRow& address : kAddresses) {
        for (int octet = 1; octet <= 4; ++octet) {
            const String field = Latin(address.stem) + QString::number(octet);
            BindIfPresent(builder, field, "OnKeyPress", field + QStringLiteral("KeyPress"));
        }
    }
    // Ten inputs with eight patterns each give 80 names, such as Analog3Offset and A3HALimit, all
    // leading to one handler that recomputes every input.
    for (int n = 1; n <= kAnalogInputs; ++n) {
        for (const char* const pattern : kAnalogFields) {
            BindIfPresent(builder, Latin(pattern).arg(n), "OnValueChanged", Latin(kAnalogHandler));
        }
    }
    for (const char* const name : kOtherAnalogTriggers) {
        BindIfPresent(builder, Latin(name), "OnValueChanged", Latin(kAnalogHandler));
    }
    // All eight limits share one handler, which takes no notice of which of them changed.
    for (int n = 1; n <= kHourMeters; ++n) {
        BindIfPresent(builder, QStringLiteral("HM%1Limit").arg(n), "OnValueChanged",
                      Latin(kServiceLimitHandler));
    }
    BindIfPresent(builder, QStringLiteral("BattFaultLevel"), "OnValueChanged",
                  Latin(kBatteryHandler));
    BindIfPresent(builder, QStringLiteral("AdvSmoothButton11"), "OnClick",
                  Latin(kCalculateHandler));
}

}  // namespace handlers
