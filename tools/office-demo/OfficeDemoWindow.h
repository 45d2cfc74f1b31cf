// The demo program's window: the demo forms by name; a click on a name opens that form, or
// brings it to the front when it is open. A closed demo form is freed.
#pragma once

#include "platform/ui/Forms.h"

#include <vector>

class TListBox;

class TOfficeDemoWindow : public TForm {
public:
    explicit TOfficeDemoWindow(TComponent* AOwner);

    TListBox* DemoList() const { return list_; }
    // The form opened last (owned by this window) while it is open, or none.
    TForm* LastOpened() const { return lastOpened_; }
    // The open form of the demo at that place in the list, or none.
    TForm* OpenForm(int Index) const { return openForms_.at(Index); }
    // Selects the demo of that name and opens it; false when there is none.
    bool OpenDemo(const String& Name);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void OpenSelected();

    TListBox* list_ = nullptr;
    TForm* lastOpened_ = nullptr;
    // One live form per demo, by its place in the list.
    std::vector<TForm*> openForms_;
};
