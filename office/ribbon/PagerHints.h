// The hint texts of the ribbon's help button and of the buttons of a maximized MDI child.
#pragma once

#include "office/stylers/ChangeNotifier.h"
#include "platform/core/String.h"

namespace AdvToolBar {

class TPagerHints : public TChangeNotifier {
public:
    TPagerHints();

    QV_NOTIFY_PROPERTY(String, HelpBtnHint, helpBtnHint_)
    QV_NOTIFY_PROPERTY(String, MDICloseBtnHint, mdiCloseBtnHint_)
    QV_NOTIFY_PROPERTY(String, MDIMaximizeBtnHint, mdiMaximizeBtnHint_)
    QV_NOTIFY_PROPERTY(String, MDIMinimizeBtnHint, mdiMinimizeBtnHint_)

    // From pager hints: the four texts, without notifying. Any other source is ignored.
    void Assign(TPersistent* Source) override;

private:
    String helpBtnHint_;
    String mdiCloseBtnHint_;
    String mdiMaximizeBtnHint_;
    String mdiMinimizeBtnHint_;
};

}  // namespace AdvToolBar
