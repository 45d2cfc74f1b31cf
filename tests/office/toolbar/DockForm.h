// A form for dock panel tests: dock panels on the toolbar form, and docked toolbars of a
// chosen length, thickness and room to shrink and grow.
#pragma once

#include "office/toolbar/DockPanel.h"
#include "office/toolbar/ToolBarRows.h"
#include "platform/ui/SizeConstraints.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <utility>
#include <vector>

class DockForm : public ToolBarForm {
protected:
    AdvToolBar::TAdvDockPanel* NewDock(AdvToolBar::TDockAlign Align, int Length = 300) {
        auto* const dock = New<AdvToolBar::TAdvDockPanel>();
        dock->SetAlign(Align);
        static_cast<TControl*>(dock)->SetAlign(alNone);  // sized by the test, not the form
        if (Align == AdvToolBar::daTop || Align == AdvToolBar::daBottom) {
            dock->SetBounds(0, 0, Length, dock->Height());
        } else {
            dock->SetBounds(0, 0, dock->Width(), Length);
        }
        return dock;
    }
    // A toolbar docked into Dock (a new row), then given its sizes as the rows would.
    AdvToolBar::TAdvToolBar* Dock(AdvToolBar::TAdvDockPanel* Dock, int Length, int MinLength,
                                  int MaxLength, int Thickness = 22) {
        AdvToolBar::TAdvToolBar* const toolBar = NewToolBar(Dock);
        Shape(toolBar, Length, MinLength, MaxLength, Thickness);
        Dock->UpdateRowRects();
        return toolBar;
    }
    // Sets the sizes and constraints directly, past the dock panel.
    static void Shape(AdvToolBar::TAdvToolBar* ToolBar, int Length, int MinLength, int MaxLength,
                      int Thickness = 22) {
        const AdvToolBar::TRowAxis axis{ToolBar->IsHorizontal()};
        axis.SetLengthConstraints(ToolBar, MinLength, MaxLength);
        axis.SetThickness(ToolBar, Thickness);
        axis.Place(ToolBar, axis.Start(ToolBar), Length);
    }
    static void PlaceAt(AdvToolBar::TAdvToolBar* ToolBar, int Start) {
        const AdvToolBar::TRowAxis axis{ToolBar->IsHorizontal()};
        axis.Place(ToolBar, Start, axis.Length(ToolBar));
    }
    // Start and length of every toolbar of a row, in row order.
    static std::vector<std::pair<int, int>> SpansOf(const AdvToolBar::TRowCollectionItem* Row,
                                                    bool Horizontal = true) {
        const AdvToolBar::TRowAxis axis{Horizontal};
        std::vector<std::pair<int, int>> spans;
        for (int i = 0; i < Row->ToolBarCount(); ++i) {
            spans.emplace_back(axis.Start(Row->ToolBars(i)), axis.Length(Row->ToolBars(i)));
        }
        return spans;
    }
    static AdvToolBar::TRowCollectionItem* RowOf(const AdvToolBar::TAdvDockPanel* Dock, int Index) {
        return Dock->Rows()->Items(Index);
    }
};
