#include "tests/kit/CommsControls.h"

#include "app/QV61umM.h"
#include "instruments/AbCBitBt.h"
#include "platform/ui/Button.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"

namespace {

class CommsBuilder {
public:
    CommsBuilder(TQV61umM& Form, const std::vector<HandlerRegistration>& Registrations)
        : form_(Form) {
        for (const HandlerRegistration registration : Registrations) {
            registration(handlers_);
        }
    }

    // Sets Member of Target to the named handler when a registration provides it.
    template <class Event, class Class, class Target>
    void Bind(Target* Object, Event Class::*Member, const char* Handler) const {
        if (const Event* const body = handlers_.Find<Event>(QString::fromLatin1(Handler))) {
            Object->*Member = *body;
        }
    }

    template <class T>
    T* Make(const char* Name) {
        auto* const made = new T(&form_);
        made->SetName(QString::fromLatin1(Name));
        if constexpr (std::is_base_of_v<TControl, T>) {
            made->SetParent(&form_);
        }
        return made;
    }

    // A push button with its caption and click handler (Name + "Click").
    TControl* Button(const char* Name, const char* Caption, bool Enabled) {
        auto* const button = Make<TButton>(Name);
        button->SetCaption(QString::fromLatin1(Caption));
        button->SetEnabled(Enabled);
        Bind(button, &TControl::OnClick, (std::string(Name) + "Click").c_str());
        return button;
    }

private:
    TQV61umM& form_;
    HandlerTable handlers_;
};

void AddButtons(CommsBuilder& b) {
    b.Button("SetDateTimeButton", "Set Date/Time", false);
    b.Button("GetCountersButton", "Get Counters", false);
    b.Button("GetHourmetersButton", "Get Hour Meters", false);

    auto* const status = b.Make<TAbColBitBtn>("StatusRequestButton");
    status->SetMode(mSwitch);
    status->SetTextOn(QStringLiteral("Status Request"));
    status->SetTextOff(QStringLiteral("Status Request"));
    status->SetChecked(false);
    status->SetEnabled(false);
}

void AddDisplays(CommsBuilder& b) {
    auto* const memo = b.Make<TMemo>("DatacallMemo");
    memo->SetScrollBars(ssVertical);
    memo->Lines()->Add(String());

    b.Make<TLabel>("StatusBar")->SetCaption(QStringLiteral("Command Status"));
    b.Make<TDateTimePicker>("FromDateTimePicker");
    b.Make<TDateTimePicker>("ToDateTimePicker");
}

}  // namespace

void AddCommsControls(TQV61umM& Form, const std::vector<HandlerRegistration>& Registrations) {
    Form.BeginLoading();
    CommsBuilder b(Form, Registrations);
    AddButtons(b);
    AddDisplays(b);
    Form.EndLoading();
    if (Form.OnCreate) {
        Form.OnCreate(&Form);
    }
}
