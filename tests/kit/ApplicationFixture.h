// A test fixture with its own application object and a message box that records instead of
// blocking: what the application's exception handler would show lands in shown_/captions_.
#pragma once

#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <memory>

class ApplicationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousBox_ =
            TApplication::SetMessageBoxProc([this](const String& text, const String& caption) {
                shown_.append(text);
                captions_.append(caption);
            });
        app_ = std::make_unique<TApplication>();
    }
    void TearDown() override {
        app_.reset();
        TApplication::SetMessageBoxProc(previousBox_);
    }

    std::unique_ptr<TApplication> app_;
    QStringList shown_;
    QStringList captions_;

private:
    TMessageBoxProc previousBox_;
};
