// Answers the customize dialog in place of the user while the scope lives.
#pragma once

#include "office/toolbar/CustomizeDialog.h"
#include "platform/ui/Forms.h"

#include <functional>
#include <utility>

// Installs a modal driver that passes the form to Answer as a TCustomizerForm, and puts the
// previous driver back on destruction, so nested scopes must end in reverse order. Any other form
// makes the cast throw std::bad_cast.
class CustomizeDialogDriver {
public:
    explicit CustomizeDialogDriver(std::function<void(AdvToolBar::TCustomizerForm&)> Answer)
        : previous_(TCustomForm::SetModalDriver([Answer = std::move(Answer)](TCustomForm& Form) {
              Answer(dynamic_cast<AdvToolBar::TCustomizerForm&>(Form));
          })) {}
    ~CustomizeDialogDriver() { TCustomForm::SetModalDriver(previous_); }
    CustomizeDialogDriver(const CustomizeDialogDriver&) = delete;
    CustomizeDialogDriver& operator=(const CustomizeDialogDriver&) = delete;

private:
    TModalDriver previous_;
};
