// The demo program's window: the demo forms by name; a click on a name opens that form.
#pragma once

#include "platform/ui/Forms.h"

class TListBox;

class TOfficeDemoWindow : public TForm {
public:
    explicit TOfficeDemoWindow(TComponent* AOwner);

    TListBox* DemoList() const { return list_; }
    // The form opened last (owned by this window), or none.
    TForm* LastOpened() const { return lastOpened_; }
    // Selects the demo of that name and opens it; false when there is none.
    bool OpenDemo(const String& Name);

private:
    void OpenSelected();

    TListBox* list_ = nullptr;
    TForm* lastOpened_ = nullptr;
};
