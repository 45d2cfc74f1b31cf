// An MDI frame for the menu bar's MDI support: a 400 x 26 full-size menu-bar toolbar (File,
// Edit, Window, the Window item the frame's WindowMenu) in a recording dock panel, painted
// over one solid dock colour, the frame shown; children are added as forms the frame owns.
#pragma once

#include "platform/ui/Menus.h"
#include "tests/office/toolbar/ToolBarPaintForm.h"

#include <gtest/gtest.h>

class MdiMenuBarForm : public ToolBarPaintForm {
protected:
    static constexpr TColor kDockFill = TColor(0x00D8C8B8);

    void SetUp() override {
        ToolBarPaintForm::SetUp();
        form_->SetFormStyle(fsMDIForm);
        menu = new TMainMenu(form_.get());
        file = AddMenuItem(menu->Items(), "&File");
        AddMenuItem(file, "&Open");
        edit = AddMenuItem(menu->Items(), "&Edit");
        AddMenuItem(edit, "&Copy");
        window = AddMenuItem(menu->Items(), "&Window");
        AddMenuItem(window, "&Cascade");
        form_->SetWindowMenu(window);
        toolBar = MenuBarToolBar(AdvToolBar::daTop, 400, 26);
        UiInput::ShowForm(form_.get());
    }

    TMenuItem* AddMenuItem(TMenuItem* Parent, const char* Caption) {
        auto* const item = new TMenuItem(menu);
        item->SetCaption(QString::fromUtf8(Caption));
        Parent->Add(item);
        return item;
    }

    // A full-size menu-bar toolbar of these bounds in a new recording dock panel along Align.
    ToolBar* MenuBarToolBar(AdvToolBar::TDockAlign Align, int Width, int Height) {
        panel = New<AdvToolBar::ToolBarDoubles::TRecordingDockPanel>();
        panel->dockAlign = Align;
        panel->SetBounds(0, 0, std::max(Width, 60), std::max(Height, 60));
        ToolBar* const bar = NewToolBar(panel);
        bar->SetMenu(menu);
        bar->SetFullSize(true);
        Styler& styler = CurrentStyler(bar);
        MakePlain(styler);
        styler.DockColor()->SetColor(kDockFill);
        styler.DockColor()->SetColorTo(clNone);
        return Bounds(bar, 0, 0, Width, Height);
    }

    // A shown child of the frame with these border icons.
    TForm* AddChild(const char* Caption,
                    TBorderIcons Icons = biSystemMenu | biMinimize | biMaximize) {
        auto* const child = new TForm(form_.get());
        child->SetFormStyle(fsMDIChild);
        child->SetCaption(QString::fromUtf8(Caption));
        child->SetBorderIcons(Icons);
        child->SetBounds(10, 10, 200, 150);
        child->Show();
        UiInput::ProcessEvents();
        return child;
    }

    TMainMenu* menu = nullptr;
    TMenuItem* file = nullptr;
    TMenuItem* edit = nullptr;
    TMenuItem* window = nullptr;
    ToolBar* toolBar = nullptr;
};
