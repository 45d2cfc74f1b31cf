// Forms on an X server as another client sees them. Suites of the window manager tests derive
// from the fixture and are named WindowManager..., which the X11 runs pick.
#pragma once

#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Notes the activation messages it gets.
class TActivationRecorder : public TForm {
public:
    using TForm::TForm;
    std::vector<std::string> heard;

protected:
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_ACTIVATE && (Message.WParam & 0xFFFF) == WA_INACTIVE) {
            heard.push_back("WA_INACTIVE");
        } else if (Message.Msg == WM_ACTIVATEAPP) {
            heard.push_back(Message.WParam != 0 ? "WM_ACTIVATEAPP TRUE" : "WM_ACTIVATEAPP FALSE");
        }
        TForm::WndProc(Message);
    }
};

class WindowManagerFixture : public ::testing::Test {
protected:
    static std::uint32_t XId(const QWidget* Window) { return std::uint32_t(Window->winId()); }
    // The program's main form and a second one, made as the program makes them and placed.
    struct TwoForms {
        TForm* main = nullptr;
        TForm* second = nullptr;
    };
    static TwoForms CreateTwoForms(TApplication& Application, const TRect& Main,
                                   const TRect& Second) {
        TwoForms forms;
        Application.CreateForm(forms.main);
        Application.CreateForm(forms.second);
        forms.main->SetBounds(Main.Left, Main.Top, Main.Width(), Main.Height());
        forms.second->SetBounds(Second.Left, Second.Top, Second.Width(), Second.Height());
        return forms;
    }
    // Places the form, shows it as the program does and waits until it is on the screen.
    bool Shown(TCustomForm& Form, int Left, int Top, int Width, int Height) const {
        Form.SetBounds(Left, Top, Width, Height);
        UiInput::ShowForm(&Form);
        return view.ShownToTheUser(Form.Widget(), server);
    }

    // The form is active with the X focus, and Qt knows it too, as when the user opens a dialog
    // from it.
    bool ActiveForTheUserAndQt(TCustomForm& Form) const {
        return view.ActiveWithTheFocus(Form.Widget(), server) && server.ProcessEventsUntil([&] {
            return QApplication::activeWindow() == Form.Widget();
        });
    }
    // A modal window the program opened is on the screen with the focus.
    bool ShownWithTheFocus(QWidget& Modal) const {
        return view.ShownToTheUser(&Modal, server) && view.ActiveWithTheFocus(&Modal, server);
    }

    // Minimises the program as the ribbon's own minimise button does and waits until the window
    // manager has both forms iconic. Qt reads a window's state when it handles the change: it
    // must see the minimised one before the window manager brings the window back, as it does at
    // a user's pace.
    bool MinimisedTogether(TApplication& Application, const TwoForms& Forms) const {
        Application.Minimize();
        constexpr std::uint32_t kIconicState = 3;
        const auto iconic = [&](TForm* Form) {
            return view.Read(Form->Widget()).wmState == kIconicState;
        };
        if (!server.ProcessEventsUntil(
                [&] { return iconic(Forms.main) && iconic(Forms.second); }) ||
            !view.SyncWithWindowManager(server)) {
            return false;
        }
        XServerInput::CatchUp();
        return true;
    }

    const XServerInput server;
    XWindowView view;
};
