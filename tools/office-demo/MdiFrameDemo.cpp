/*
 * Builds an MDI frame with its menu and then opens three coloured document windows in it. The menu
 * handlers capture the frame pointer and act on whichever child is active at the time of the
 * click. AddDocument serves both the opening loop and the New item, so later documents look like
 * the first ones.
 */
#include "tools/office-demo/MdiFrameDemo.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menus.h"

namespace {

// Each document window's own colour, so the one in front is plain to see.
constexpr TColor kDocumentColors[] = {TColor(0xE0F0FF), TColor(0xE0FFE0), TColor(0xFFE8E0)};

// The new item is owned by its parent item and also added to it. With no handler given, OnClick
// stays empty, as for the menu headings and the separator.
TMenuItem* AddMenuItem(TMenuItem* Parent, const String& Caption, TNotifyEvent OnClick = {}) {
    auto* const item = new TMenuItem(Parent);
    item->SetCaption(Caption);
    item->OnClick = std::move(OnClick);
    Parent->Add(item);
    return item;
}

void AddDocument(TForm* Frame, int Number) {
    auto* const child = new TForm(Frame);
    child->SetFormStyle(fsMDIChild);
    child->SetCaption(QStringLiteral("Document %1").arg(Number));
    child->SetBounds(0, 0, 300, 200);
    // Numbers count from 1 and the colours repeat after three: document 1 takes entry 0, and
    // document 4 takes entry 0 again.
    child->SetColor(kDocumentColors[(Number - 1) % 3]);
    auto* const text = new TLabel(child);
    text->SetParent(child);
    text->SetBounds(12, 12, 260, 20);
    text->SetCaption(QStringLiteral("The text of document %1.").arg(Number));
    child->Show();
}

}  // namespace

TForm* CreateMdiFrameDemo(TComponent* Owner) {
    auto* const frame = new TForm(Owner);
    frame->SetFormStyle(fsMDIForm);
    frame->SetCaption(QStringLiteral("MDI frame"));
    frame->SetBounds(60, 60, 640, 460);

    auto* const menu = new TMainMenu(frame);
    TMenuItem* const file = AddMenuItem(menu->Items(), QStringLiteral("&File"));
    // The number is taken from the children open at that moment, so with three open the new window
    // is "Document 4".
    AddMenuItem(file, QStringLiteral("&New"),
                [frame](TObject*) { AddDocument(frame, frame->MDIChildCount() + 1); });
    AddMenuItem(file, QStringLiteral("&Close"), [frame](TObject*) {
        // There is no active child once the last document is closed, and Close then does nothing.
        if (TCustomForm* const active = frame->ActiveMDIChild()) {
            active->Close();
        }
    });
    AddMenuItem(file, QStringLiteral("-"));
    AddMenuItem(file, QStringLiteral("E&xit"), [frame](TObject*) { frame->Close(); });
    TMenuItem* const window = AddMenuItem(menu->Items(), QStringLiteral("&Window"));
    AddMenuItem(window, QStringLiteral("&Cascade"), [frame](TObject*) { frame->Cascade(); });
    AddMenuItem(window, QStringLiteral("&Tile"), [frame](TObject*) { frame->Tile(); });
    AddMenuItem(window, QStringLiteral("&Next"), [frame](TObject*) { frame->Next(); });
    frame->SetMenu(menu);
    frame->SetWindowMenu(window);

    for (int number = 1; number <= 3; ++number) {
        AddDocument(frame, number);
    }
    // The documents are all given the same bounds at 0, 0, so they are spread out once the last
    // one exists.
    frame->Cascade();
    return frame;
}
