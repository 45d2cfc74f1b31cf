/*
 * Builds an MDI frame whose menu is shown by a docked toolbar instead of the frame's own menu bar.
 * CreateMdiMenuBarDemo makes the dock panel and toolbar, fills the menu, hands it to the toolbar,
 * and only then opens the documents. Each document goes through AddMdiMenuBarDocument, which both
 * shows the child window and registers it with the toolbar. The frame owns the dock, toolbar, menu
 * and children, and MdiMenuBarDemoToolBar finds the toolbar again by name.
 */
#include "tools/office-demo/MdiMenuBarDemo.h"

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Menus.h"

#include <utility>

namespace {

// Each document's own colour, so the one in front is plain to see.
constexpr TColor kMdiMenuBarDocumentColors[] = {TColor(0xE0F0FF), TColor(0xE0FFE0),
                                                TColor(0xFFE8E0)};

// Menu owns the item while Parent only decides where it appears, so entries at every level are
// freed with the one menu.
TMenuItem* AddMdiMenuBarItem(TMainMenu& Menu, TMenuItem* Parent, const String& Caption,
                             TNotifyEvent OnClick = {}) {
    auto* const item = new TMenuItem(&Menu);
    item->SetCaption(Caption);
    item->OnClick = std::move(OnClick);
    Parent->Add(item);
    return item;
}

// A new document window, listed in the Window menu until it closes.
void AddMdiMenuBarDocument(TForm* Frame, AdvToolBar::TAdvToolBar* ToolBar, int Number) {
    auto* const child = new TForm(Frame);
    child->SetFormStyle(fsMDIChild);
    child->SetCaption(QStringLiteral("Document %1").arg(Number));
    child->SetBounds(0, 0, 300, 180);
    // Keeps the index within the three colours: document 5 gives (5 - 1) % 3 = 1, the second
    // colour. Number must be at least 1.
    child->SetColor(kMdiMenuBarDocumentColors[(Number - 1) % 3]);
    auto* const text = new TLabel(child);
    text->SetParent(child);
    text->SetBounds(12, 12, 260, 20);
    text->SetCaption(QStringLiteral("The text of document %1.").arg(Number));
    child->Show();
    // The opening documents and those from New both come this way; a child window created without
    // this call would not be handed to the toolbar.
    ToolBar->AddMDIChildMenu(child, String());
}

}  // namespace

TForm* CreateMdiMenuBarDemo(TComponent* Owner) {
    auto* const frame = new TForm(Owner);
    frame->SetFormStyle(fsMDIForm);
    frame->SetCaption(QStringLiteral("MDI menu bar"));
    frame->SetBounds(80, 80, 640, 460);

    auto* const dock = new AdvToolBar::TAdvDockPanel(frame);
    dock->SetAlign(AdvToolBar::daTop);
    dock->SetParent(frame);
    auto* const toolBar = new AdvToolBar::TAdvToolBar(frame);
    toolBar->SetName(QStringLiteral("MdiMenuBarToolBar"));
    toolBar->SetCaption(QStringLiteral("Menu bar"));

    auto* const menu = new TMainMenu(frame);
    menu->SetName(QStringLiteral("MdiMainMenu"));
    TMenuItem* const file = AddMdiMenuBarItem(*menu, menu->Items(), QStringLiteral("&File"));
    // The handler copies the toolbar pointer, which is why the toolbar is created before the menu.
    // The count is read at the click, so the new number follows from the windows open then.
    AddMdiMenuBarItem(*menu, file, QStringLiteral("&New"), [frame, toolBar](TObject*) {
        AddMdiMenuBarDocument(frame, toolBar, frame->MDIChildCount() + 1);
    });
    AddMdiMenuBarItem(*menu, file, QStringLiteral("&Close"), [frame](TObject*) {
        // With no document open there is no active child, and the click is ignored.
        if (TCustomForm* const active = frame->ActiveMDIChild()) {
            active->Close();
        }
    });
    AddMdiMenuBarItem(*menu, file, QStringLiteral("-"));
    AddMdiMenuBarItem(*menu, file, QStringLiteral("E&xit"), [frame](TObject*) { frame->Close(); });
    TMenuItem* const edit = AddMdiMenuBarItem(*menu, menu->Items(), QStringLiteral("&Edit"));
    // These entries get no handler; they are there to fill the menu, and "-" makes a separator
    // line.
    for (const char* caption : {"&Undo", "-", "Cu&t", "&Copy", "&Paste"}) {
        AddMdiMenuBarItem(*menu, edit, QString::fromLatin1(caption));
    }
    TMenuItem* const window = AddMdiMenuBarItem(*menu, menu->Items(), QStringLiteral("&Window"));
    AddMdiMenuBarItem(*menu, window, QStringLiteral("&Cascade"),
                      [frame](TObject*) { frame->Cascade(); });
    AddMdiMenuBarItem(*menu, window, QStringLiteral("&Tile"), [frame](TObject*) { frame->Tile(); });
    // Closes the fixed entries; the documents are registered further down, after the menu has been
    // handed over.
    AddMdiMenuBarItem(*menu, window, QStringLiteral("-"));
    frame->SetWindowMenu(window);

    // The menu goes to the toolbar and is not set on the frame, so the toolbar alone acts as the
    // menu bar. Its fixed items are complete by now.
    toolBar->SetMenu(menu);
    toolBar->SetParent(dock);
    toolBar->SetFullSize(true);
    toolBar->SetAutoMDIButtons(true);

    // Runs after the toolbar has its menu and its dock, since each document is registered with
    // that toolbar as it opens.
    for (int number = 1; number <= 3; ++number) {
        AddMdiMenuBarDocument(frame, toolBar, number);
    }
    // Each child starts at 0, 0 with the same size, so cascading after the loop sets them apart.
    frame->Cascade();
    return frame;
}

// Gives null for a form that owns no toolbar of this name.
AdvToolBar::TAdvToolBar* MdiMenuBarDemoToolBar(TForm* Form) {
    return dynamic_cast<AdvToolBar::TAdvToolBar*>(
        Form->FindComponent(QStringLiteral("MdiMenuBarToolBar")));
}
