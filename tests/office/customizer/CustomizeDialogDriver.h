// Answers a modal form of the customizer in place of the user while the scope lives.
#pragma once

#include "office/customizer/CustomizeDialog.h"
#include "platform/ui/Forms.h"

#include <functional>
#include <utility>

template <typename Form>
class ModalFormDriver {
public:
    explicit ModalFormDriver(std::function<void(Form&)> Answer)
        : previous_(TCustomForm::SetModalDriver([Answer = std::move(Answer)](TCustomForm& Shown) {
              Answer(dynamic_cast<Form&>(Shown));
          })) {}
    ~ModalFormDriver() { TCustomForm::SetModalDriver(previous_); }
    ModalFormDriver(const ModalFormDriver&) = delete;
    ModalFormDriver& operator=(const ModalFormDriver&) = delete;

private:
    TModalDriver previous_;
};

using CustomizeDialogDriver = ModalFormDriver<AdvToolBar::TCustomizerForm>;
