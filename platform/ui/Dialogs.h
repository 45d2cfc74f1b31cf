// TCommonDialog: the base of the standard dialogs. Each dialog kind has a test hook that
// answers it in place of the user, so that code showing a dialog can run headless.
#pragma once

#include "platform/core/Classes.h"

#include <utility>

class TCommonDialog : public TComponent {
public:
    using TComponent::TComponent;

    // Shows the dialog modally; false when the user cancelled it.
    virtual bool Execute() = 0;

    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

protected:
    void DoShow() {
        if (OnShow) {
            OnShow(this);
        }
    }
    void DoClose() {
        if (OnClose) {
            OnClose(this);
        }
    }
};

// Replaces a hook for the lifetime of the scope and puts the previous one back.
template <class Hook, Hook (*Install)(Hook)>
class TDialogHookScope {
public:
    explicit TDialogHookScope(Hook hook) : previous_(Install(std::move(hook))) {}
    ~TDialogHookScope() { Install(std::move(previous_)); }
    TDialogHookScope(const TDialogHookScope&) = delete;
    TDialogHookScope& operator=(const TDialogHookScope&) = delete;

private:
    Hook previous_;
};
