/*
 * Puts a form's menu on a docked toolbar. CreateMenuBarDemo fills a TMainMenu through
 * AddMenuBarItem, creates a top dock panel and a toolbar, gives the menu to the toolbar and then
 * places the toolbar on the dock. The entries carry no click handlers, so only the look and the
 * opening of the menus can be tried.
 */
#include "tools/office-demo/MenuBarDemo.h"

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Menus.h"
#include "tools/office-demo/OfficeDemos.h"

#include <initializer_list>

namespace {

// A top-level item with its entries ("-" for a separator line).
void AddMenuBarItem(TMainMenu& Menu, const char* Caption,
                    std::initializer_list<const char*> Entries) {
    // The menu owns the top-level item and its entries alike, so they go when the menu goes.
    auto* const item = new TMenuItem(&Menu);
    item->SetCaption(QString::fromLatin1(Caption));
    for (const char* entryCaption : Entries) {
        auto* const entry = new TMenuItem(&Menu);
        entry->SetCaption(QString::fromLatin1(entryCaption));
        item->Add(entry);
    }
    Menu.Items()->Add(item);
}

}  // namespace

TForm* CreateMenuBarDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Menu bar"), 360, 140, 420, 220);
    auto* const menu = new TMainMenu(form);
    menu->SetName(QStringLiteral("MainMenu"));
    AddMenuBarItem(*menu, "&File", {"&New", "&Open...", "&Save", "-", "E&xit"});
    AddMenuBarItem(*menu, "&Edit", {"&Undo", "-", "Cu&t", "&Copy", "&Paste"});
    AddMenuBarItem(*menu, "&View", {"&Toolbar", "&Status bar"});
    auto* const dock = new AdvToolBar::TAdvDockPanel(form);
    dock->SetAlign(AdvToolBar::daTop);
    dock->SetParent(form);
    auto* const toolBar = new AdvToolBar::TAdvToolBar(form);
    toolBar->SetName(QStringLiteral("MenuBarToolBar"));
    toolBar->SetCaption(QStringLiteral("Menu bar"));
    // The form itself is not given the menu; setting it there as well would ask for a second menu
    // bar.
    toolBar->SetMenu(menu);
    toolBar->SetParent(dock);
    toolBar->SetFullSize(true);
    return form;
}

// Depends on the name set in CreateMenuBarDemo, and gives null when the form owns no such toolbar.
AdvToolBar::TAdvToolBar* MenuBarDemoToolBar(TForm* Form) {
    return dynamic_cast<AdvToolBar::TAdvToolBar*>(
        Form->FindComponent(QStringLiteral("MenuBarToolBar")));
}
