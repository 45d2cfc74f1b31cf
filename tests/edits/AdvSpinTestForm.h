// Shared parts of the spin edit tests: the two dial fields as the main window builds them
// (while loading), on a shown form with a third field to move the focus to.
#pragma once

#include "edits/AdvSpinEdit.h"
#include "platform/core/FormatSettings.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"

#include "tests/kit/UiInput.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>

// One dial field: name, label, value and range, place.
struct DialSpinSpec {
    const char* name;
    const char* label;
    int value;
    int min;
    int max;
    int left;
    int top;
};

inline constexpr DialSpinSpec kDialSeconds{
    "DialSeconds", "Dial Time [Seconds]", 20, 10, 60, 117, 167};
inline constexpr DialSpinSpec kDialRetries{
    "DialRetries", "Call Retries if not accepted", 3, 1, 10, 117, 220};

// Sets a dial field up as the main window does; call while the owner is loading.
inline TAdvSpinEdit* AddDialSpin(TWinControl* Parent, const DialSpinSpec& Spec) {
    auto* const spin = new TAdvSpinEdit(Parent);
    spin->SetName(Spec.name);
    spin->SetParent(Parent);
    spin->SetBounds(Spec.left, Spec.top, 60, 24);
    spin->SetValue(Spec.value);
    spin->SetMinValue(Spec.min);
    spin->SetMaxValue(Spec.max);
    spin->SetCheckMinValue(true);
    spin->SetCheckMaxValue(true);
    spin->LabelFont()->SetName("Arial");
    spin->LabelFont()->SetHeight(-24);
    spin->LabelFont()->SetStyle({fsBold});
    spin->SetParentFont(false);
    spin->SetLabelCaption(Spec.label);
    return spin;
}

// A form holding DialSeconds, DialRetries and a plain edit, built under the loading protocol
// and shown with DialSeconds focused. "." decimals, dd/MM/yyyy dates, ":" times.
class DialSpinForm : public TForm {
public:
    DialSpinForm() : TForm(nullptr), settings_(Settings()) {
        SetBounds(0, 0, 640, 400);
        BeginLoading();
        seconds = AddDialSpin(this, kDialSeconds);
        retries = AddDialSpin(this, kDialRetries);
        other = new TEdit(this);
        other->SetParent(this);
        other->SetBounds(400, 20, 100, 24);
        other->SetTabStop(true);
        EndLoading();
        UiInput::ShowForm(this);
        seconds->SetFocus();
        UiInput::ProcessEvents();
    }

    static TFormatSettings Settings() {
        TFormatSettings settings;
        settings.DecimalSeparator = u'.';
        settings.ThousandSeparator = u',';
        settings.DateSeparator = u'/';
        settings.TimeSeparator = u':';
        settings.ShortDateFormat = "dd/MM/yyyy";
        return settings;
    }

    TAdvSpinEdit* seconds = nullptr;
    TAdvSpinEdit* retries = nullptr;
    TEdit* other = nullptr;

private:
    FormatSettingsOverride settings_;
};

// A focused spin field of one kind on the dial form, with the caret placed by Place.
struct KindSpinForm {
    explicit KindSpinForm(AdvSpin::TAdvSpinType Kind) {
        spin = new TAdvSpinEdit(&form);
        spin->SetParent(&form);
        spin->SetBounds(300, 100, 120, 24);
        spin->SetSpinType(Kind);
        spin->SetFocus();
        UiInput::ProcessEvents();
    }
    void Place(const String& Text, int Caret, int Length = 0) {
        spin->SetText(Text);
        spin->SetSelStart(Caret);
        spin->SetSelLength(Length);
    }
    void Type(const String& Text) { UiInput::TypeText(spin, Text); }

    DialSpinForm form;
    TAdvSpinEdit* spin = nullptr;
};

// One turn of the mouse wheel over Control, Delta in WHEEL_DELTA units.
inline void TurnWheel(TWinControl* Control, int Delta) {
    QWidget* const widget = Control->Widget();
    const QPointF local(5, 5);
    QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}
