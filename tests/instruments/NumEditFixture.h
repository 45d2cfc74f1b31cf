// A form for the numeric field tests, with the decimal separator the test chooses and the
// base table filled from it; both are restored afterwards.
#pragma once

#include "instruments/AbNumSpin.h"
#include "platform/core/FormatSettings.h"
#include "platform/ui/Forms.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/FakeClock.h"

#include <memory>
#include <optional>

class NumEditFixture : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        UseDecimal(u'.');
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(0, 0, 300, 200);
    }
    void TearDown() override {
        form_.reset();
        settings_.reset();
        FillBaseProperties();
        ApplicationFixture::TearDown();
    }

    // "." with "," for thousands, or "," with ".".
    void UseDecimal(Char decimal) {
        settings_.reset();
        TFormatSettings settings = TFormatSettings::Invariant();
        settings.DecimalSeparator = decimal;
        settings.ThousandSeparator = decimal == u'.' ? u',' : u'.';
        settings_.emplace(settings);
        FillBaseProperties();
    }

    // A field built the way the main window builds it: while the form loads.
    template <typename Field = TAbNumSpin>
    Field* AddField(const QString& name, TEditBase base = ebFloat, int top = 10) {
        form_->BeginLoading();
        auto* field = new Field(form_.get());
        field->SetName(name);
        field->SetParent(form_.get());
        field->SetBounds(10, top, 120, field->Height());
        field->SetEditBase(base);
        form_->EndLoading();
        return field;
    }

    FakeClock clock_;
    std::optional<FormatSettingsOverride> settings_;
    std::unique_ptr<TForm> form_;
};
