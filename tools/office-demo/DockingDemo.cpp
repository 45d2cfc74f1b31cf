#include "tools/office-demo/DockingDemo.h"

#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "office/toolbar/ToolBarRows.h"
#include "platform/ui/Forms.h"
#include "tools/office-demo/OfficeDemos.h"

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
// its name.
AdvToolBar::TAdvToolBar* NewDockedToolBar(TForm* Form, TWinControl* Dock, int ButtonCount) {
    auto* const toolBar = new AdvToolBar::TAdvToolBar(Form);
    toolBar->SetName(QStringLiteral("ToolBar%1").arg(Form->ComponentCount()));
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
// Every docked toolbar can be dragged out by its grip and onto another dock panel; this one
// starts out floating beside the form, in two rows, and can be dragged by its caption and
// reshaped by an edge of its window.
void AddFloatingToolBar(TForm* Form) {
    AdvToolBar::TAdvToolBar* const toolBar = NewDockedToolBar(Form, Form, 6);
    toolBar->SetName(QStringLiteral("FloatingToolBar"));
    toolBar->SetCaption(QStringLiteral("Floating"));
    toolBar->MakeFloating(Form->Left() + Form->Width() + 20, Form->Top() + 40, true);
    toolBar->SetFloatingRows(2);
}

}  // namespace

TForm* CreateDockingDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Docking"), 300, 80,
                                    DockingDemoLayout::kFormWidth, DockingDemoLayout::kFormHeight);
    AdvToolBar::TAdvDockPanel* const top = NewDock(form, AdvToolBar::daTop);
    AdvToolBar::TAdvDockPanel* const bottom = NewDock(form, AdvToolBar::daBottom);
    AdvToolBar::TAdvDockPanel* const left = NewDock(form, AdvToolBar::daLeft);
    // Two rows on the top dock: three toolbars side by side, and one below.
    AdvToolBar::TAdvToolBar* const first = NewDockedToolBar(form, top, 6);
    for (const int buttons : {5, 4}) {
        top->Rows()->MoveToolBarToRow(NewDockedToolBar(form, top, buttons), first->Row());
    }
    NewDockedToolBar(form, top, 3);
    NewDockedToolBar(form, left, 4);
    NewDockedToolBar(form, bottom, 8);
    AddFloatingToolBar(form);
    // The layout the form had when it last went comes back: the form is built in code, so the
    // panels read it here rather than when loaded.
    for (AdvToolBar::TAdvDockPanel* const dock : {top, bottom, left}) {
        KeepLayout(dock);
    }
    for (AdvToolBar::TAdvDockPanel* const dock : {top, bottom, left}) {
        dock->LoadToolBarsPosition();
    }
    return form;
}

AdvToolBar::TAdvDockPanel* DockPanelOf(TForm* Form, AdvToolBar::TDockAlign Edge) {
    return dynamic_cast<AdvToolBar::TAdvDockPanel*>(Form->FindComponent(DockName(Edge)));
}
