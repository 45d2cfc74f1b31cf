// The Office family's forms on an X server as a user meets them: shown with the focus, and
// another program's window to turn to. Suites of the window manager tests derive from it and are
// named OfficeWindowManager..., which the X11 runs pick.
#pragma once

#include "office/toolbar/CheckListPopup.h"
#include "platform/ui/Forms.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/office/ribbon/RibbonFixture.h"
#include "tests/office/toolbar/CheckListSteps.h"

#include <QtCore/QPoint>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cstdint>

class OfficeWindowManagerFixture : public RibbonFixture {
protected:
    // The form's X window, as the window manager's properties name it.
    static std::uint32_t WindowOf(TCustomForm& Form) {
        return std::uint32_t(Form.Widget()->winId());
    }
    bool OnScreen(QWidget* Window) const {
        return server.ProcessEventsUntil([&] { return view.Read(Window).viewable; });
    }
    // Shows the form as the user meets it: on the screen, with the keyboard focus, and the
    // program caught up with it (a form asks for the activation as it shows; the request leaves
    // once the program has seen the window mapped, and a late one would take the activation
    // back from where the user went next).
    bool ShownWithTheFocus(TForm& Form) const {
        UiInput::ShowForm(&Form);
        return OnScreen(Form.Widget()) && server.ProcessEventsUntil([&] {
            return XServerInput::HasFocus(Form.Widget()) &&
                   QApplication::activeWindow() == Form.Widget();
        });
    }
    // The toolbar's item list, opened as a user opens it: the pointer moves on to the
    // check-list's entry once the check-list holds the activation. Both ask the window manager
    // for it; a few ms apart, it may settle on the check-list after the item list had it.
    AdvToolBar::TATBPopupPanel* OpenItemList(AdvToolBar::TAdvCustomToolBar* ToolBar) const {
        return CheckListSteps::OpenItemList(ToolBar, [this](AdvToolBar::TATBPopupWindow& List) {
            return server.ProcessEventsUntil(
                [&] { return XServerInput::HasFocus(List.Widget()) && List.Active(); });
        });
    }
    // The user clicks a window of another program.
    void TurnToAnotherProgram() {
        ASSERT_TRUE(view.TurnToAnotherProgram(QPoint(700, 500), server));
    }

    const XServerInput server;
    XWindowView view;
};
