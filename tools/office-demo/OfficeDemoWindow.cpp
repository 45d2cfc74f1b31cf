#include "tools/office-demo/OfficeDemoWindow.h"

#include "platform/ui/ListBox.h"
#include "tools/office-demo/OfficeDemos.h"

TOfficeDemoWindow::TOfficeDemoWindow(TComponent* AOwner) : TForm(AOwner) {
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
    lastOpened_ = OfficeDemos()[index].create(this);
    lastOpened_->Show();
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
