#include "tools/office-demo/DockingDemo.h"

#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/IniFileNames.h"
#include "office/toolbar/PositionStore.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "office/toolbar/ToolBarRows.h"
#include "platform/core/IniFile.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "tools/office-demo/OfficeDemos.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

QString DockName(AdvToolBar::TDockAlign Edge) {
    switch (Edge) {
        case AdvToolBar::daTop:
            return QStringLiteral("TopDock");
        case AdvToolBar::daLeft:
            return QStringLiteral("LeftDock");
        case AdvToolBar::daBottom:
            return QStringLiteral("BottomDock");
        case AdvToolBar::daRight:
            break;
    }
    return QStringLiteral("RightDock");
}

AdvToolBar::TAdvDockPanel* NewDock(TForm* Form, AdvToolBar::TDockAlign Edge) {
    auto* const dock = new AdvToolBar::TAdvDockPanel(Form);
    dock->SetName(DockName(Edge));
    dock->SetAlign(Edge);
    dock->SetParent(Form);
    return dock;
}

// A toolbar of ButtonCount glow buttons docked into a new row of Dock; the store knows it by
// its name, the toolbars menu by its caption.
AdvToolBar::TAdvToolBar* NewDockedToolBar(TForm* Form, TWinControl* Dock, int ButtonCount,
                                          const char* Caption) {
    auto* const toolBar = new AdvToolBar::TAdvToolBar(Form);
    toolBar->SetName(QStringLiteral("ToolBar%1").arg(Form->ComponentCount()));
    toolBar->SetCaption(QString::fromLatin1(Caption));
    toolBar->SetParent(Dock);
    for (int i = 0; i < ButtonCount; ++i) {
        auto* const button = new TAdvGlowButton(Form);
        button->SetCaption(QString(QChar('A' + i)));
        button->SetBounds(0, 0, DockingDemoLayout::kButtonWidth, DockingDemoLayout::kButtonHeight);
        toolBar->AddToolBarControl(button);
    }
    return toolBar;
}

// The panel keeps its layout in the demo's INI file, in a section of its own; its toolbars
// follow its settings.
void KeepLayout(AdvToolBar::TAdvDockPanel* Dock) {
    AdvToolBar::TPersistence* const settings = Dock->Persistence();
    settings->SetLocation(AdvToolBar::plIniFile);
    settings->SetKey(QString::fromLatin1(DockingDemoLayout::kLayoutFile));
    settings->SetSection(Dock->Name());
    settings->SetEnabled(true);
}

// ---- dragging, floating and docking again ----
// Every docked toolbar can be dragged out by its grip and onto another dock panel. This one
// floats beside the form on the first run, in two rows, to be dragged by its caption and
// reshaped by an edge of its window; later runs put it where the store says, docked or floating.
// It is kept in the same file as the panels.
AdvToolBar::TAdvToolBar* AddFloatingToolBar(TForm* Form) {
    AdvToolBar::TAdvToolBar* const toolBar = NewDockedToolBar(Form, Form, 6, "Floating");
    toolBar->SetName(QString::fromLatin1(DockingDemoLayout::kFloatingName));
    AdvToolBar::TPersistence* const settings = toolBar->Persistence();
    settings->SetLocation(AdvToolBar::plIniFile);
    settings->SetKey(QString::fromLatin1(DockingDemoLayout::kLayoutFile));
    settings->SetEnabled(true);
    return toolBar;
}

// Whether the store holds the panel's layout: not on the first run.
bool LayoutStored(const AdvToolBar::TAdvDockPanel* Dock) {
    const TIniFile store(
        AdvToolBar::IniFileName(QString::fromLatin1(DockingDemoLayout::kLayoutFile)));
    return store.SectionExists(Dock->Name());
}

// ---- showing hidden toolbars again ----
// A right click on the form or a dock panel lists the toolbars, a check on each shown one; a
// click shows or hides it, so a toolbar whose floating window was closed comes back.
void AddToolBarsMenu(TForm* Form, std::initializer_list<AdvToolBar::TAdvDockPanel*> Docks) {
    auto* const menu = new TPopupMenu(Form);
    menu->SetName(QStringLiteral("ToolBarsMenu"));
    using TEntry = std::pair<TMenuItem*, AdvToolBar::TAdvToolBar*>;
    const auto entries = std::make_shared<std::vector<TEntry>>();
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        auto* const toolBar = dynamic_cast<AdvToolBar::TAdvToolBar*>(Form->Components(i));
        if (toolBar == nullptr) {
            continue;
        }
        auto* const item = new TMenuItem(menu);
        item->SetName(toolBar->Name() + QStringLiteral("Item"));
        item->SetCaption(toolBar->Caption());
        item->OnClick = [toolBar](TObject*) { toolBar->SetVisible(!toolBar->Visible()); };
        menu->Items()->Add(item);
        entries->emplace_back(item, toolBar);
    }
    // Checked as the menu opens: a toolbar may have been hidden by its window.
    menu->OnPopup = [entries](TObject*) {
        for (const auto& [item, toolBar] : *entries) {
            item->SetChecked(toolBar->Visible());
        }
    };
    Form->SetPopupMenu(menu);
    for (AdvToolBar::TAdvDockPanel* const dock : Docks) {
        dock->SetPopupMenu(menu);
    }
}

// ---- keeping the layout ----
// The panels and toolbars write their sections once, while the form is whole; a store that
// cannot be written is reported once, and nothing tries again as the parts go.
void SaveLayoutOnce(TForm* Form) {
    std::vector<AdvToolBar::TAdvDockPanel*> docks;
    std::vector<AdvToolBar::TAdvCustomToolBar*> toolBars;
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        if (auto* const dock = dynamic_cast<AdvToolBar::TAdvDockPanel*>(Form->Components(i))) {
            docks.push_back(dock);
        } else if (auto* const toolBar =
                       dynamic_cast<AdvToolBar::TAdvCustomToolBar*>(Form->Components(i))) {
            toolBars.push_back(toolBar);
        }
    }
    AdvToolBar::SaveReportingErrors(Form, [&] {
        for (AdvToolBar::TAdvDockPanel* const dock : docks) {
            dock->SaveToolBarsPosition();
        }
        for (AdvToolBar::TAdvCustomToolBar* const toolBar : toolBars) {
            toolBar->SavePosition();
        }
    });
    for (AdvToolBar::TAdvDockPanel* const dock : docks) {
        dock->Persistence()->SetEnabled(false);
    }
    for (AdvToolBar::TAdvCustomToolBar* const toolBar : toolBars) {
        toolBar->Persistence()->SetEnabled(false);
    }
}

}  // namespace

TForm* CreateDockingDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Docking"), 300, 80,
                                    DockingDemoLayout::kFormWidth, DockingDemoLayout::kFormHeight);
    AdvToolBar::TAdvDockPanel* const top = NewDock(form, AdvToolBar::daTop);
    AdvToolBar::TAdvDockPanel* const bottom = NewDock(form, AdvToolBar::daBottom);
    AdvToolBar::TAdvDockPanel* const left = NewDock(form, AdvToolBar::daLeft);
    // Two rows on the top dock: three toolbars side by side, and one below.
    AdvToolBar::TAdvToolBar* const first = NewDockedToolBar(form, top, 6, "Standard");
    top->Rows()->MoveToolBarToRow(NewDockedToolBar(form, top, 5, "Formatting"), first->Row());
    top->Rows()->MoveToolBarToRow(NewDockedToolBar(form, top, 4, "Drawing"), first->Row());
    NewDockedToolBar(form, top, 3, "Tables");
    NewDockedToolBar(form, left, 4, "Tools");
    NewDockedToolBar(form, bottom, 8, "Status");
    AdvToolBar::TAdvToolBar* const floating = AddFloatingToolBar(form);
    const bool firstRun = !LayoutStored(top);
    if (!firstRun) {
        // Docked, so that the panels' layout can place it; its own entry floats it again.
        floating->SetParent(top);
    }
    // The layout the form had when it last went comes back: the form is built in code, so the
    // panels read it here rather than when loaded.
    for (AdvToolBar::TAdvDockPanel* const dock : {top, bottom, left}) {
        KeepLayout(dock);
    }
    for (AdvToolBar::TAdvDockPanel* const dock : {top, bottom, left}) {
        dock->LoadToolBarsPosition();
    }
    if (firstRun) {
        // Over the form's right part, so that it is on screen whatever the screen's size.
        floating->MakeFloating(form->Left() + form->Width() * 2 / 3, form->Top() + 80, true);
        floating->SetFloatingRows(2);
    }
    AddToolBarsMenu(form, {top, bottom, left});
    form->OnDestroy = [form](TObject*) { SaveLayoutOnce(form); };
    return form;
}

AdvToolBar::TAdvDockPanel* DockPanelOf(TForm* Form, AdvToolBar::TDockAlign Edge) {
    return dynamic_cast<AdvToolBar::TAdvDockPanel*>(Form->FindComponent(DockName(Edge)));
}
