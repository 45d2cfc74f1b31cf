/*
 * Lists the demos and keeps at most one live form for each. A row's index is also the index into
 * OfficeDemos() and openForms_, so all three must keep the same order. A click and OpenDemo both
 * end in OpenSelected, which builds a form when its slot is empty and otherwise brings the
 * existing one forward. Notification empties the slot again once a form goes away.
 */
#include "tools/office-demo/OfficeDemoWindow.h"

#include "platform/ui/ListBox.h"
#include "tools/office-demo/OfficeDemos.h"

TOfficeDemoWindow::TOfficeDemoWindow(TComponent* AOwner)
    : TForm(AOwner), openForms_(OfficeDemos().size(), nullptr) {
    SetCaption(QStringLiteral("Office demo"));
    SetBounds(40, 40, 260, 320);
    list_ = new TListBox(this);
    list_->SetParent(this);
    list_->SetBounds(8, 8, 236, 270);
    for (const TOfficeDemo& demo : OfficeDemos()) {
        list_->Items()->Add(demo.name);
    }
    list_->OnClick = [this](TObject*) { OpenSelected(); };
}

void TOfficeDemoWindow::OpenSelected() {
    const int index = list_->ItemIndex();
    if (index < 0 || index >= int(OfficeDemos().size())) {
        return;
    }
    TForm*& form = openForms_[index];
    if (form == nullptr) {
        form = OfficeDemos()[index].create(this);
        // A closed form goes with everything it showed; its components keep their settings as
        // they go, and the next open builds it anew.
        form->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
    }
    lastOpened_ = form;
    form->Show();
    form->BringToFront();
}

bool TOfficeDemoWindow::OpenDemo(const String& Name) {
    const int index = list_->Items()->IndexOf(Name);
    if (index < 0) {
        return false;
    }
    list_->SetItemIndex(index);
    OpenSelected();
    return true;
}

// Runs for other components too, so pointers are compared before anything is cleared. Without
// this, the next open would use a form that no longer exists.
void TOfficeDemoWindow::Notification(TComponent* AComponent, TOperation Operation) {
    TForm::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) {
        return;
    }
    // Compared as components: the form is being taken apart.
    for (TForm*& form : openForms_) {
        if (form == AComponent) {
            form = nullptr;
        }
    }
    if (lastOpened_ == AComponent) {
        lastOpened_ = nullptr;
    }
}
