/*
 * Shows a toolbar container used in two ways. On the gradient panel it stands beside a toolbar and
 * is merely linked to it; on the docked toolbar it is one of the items. Both containers are filled
 * with buttons by the same kind of loop, and the styler's look is applied to them afterwards. The
 * form owns the controls, and parents are set separately, since a button may go to a container or
 * to a toolbar.
 */
#include "tools/office-demo/ToolBarContainerDemo.h"

#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/ToolBarContainer.h"
#include "platform/ui/Forms.h"
#include "tools/office-demo/GlowButtonDemo2.h"
#include "tools/office-demo/OfficeDemos.h"

using AdvToolBar::TAdvToolBar;
using AdvToolBar::TAdvToolBarContainer;

namespace {

// The button comes back without a parent, and the caller places it with SetParent or
// AddToolBarControl. It gets no name, so captions can repeat: "B" is used on both toolbars.
TAdvGlowButton* AddContainerDemoButton(TForm* Form, const char* Caption, int Left, int Top) {
    auto* const button = new TAdvGlowButton(Form);
    button->SetCaption(QString::fromLatin1(Caption));
    button->SetBounds(Left, Top, ToolBarContainerDemoLayout::kButtonWidth,
                      ToolBarContainerDemoLayout::kButtonHeight);
    return button;
}

// A container as an item of a docked toolbar: it takes its place in the toolbar's row, and its
// caption names it in the check-list of the toolbar's option drop-down.
void AddContainerItemToolBar(TForm* Form) {
    auto* const dock = new AdvToolBar::TAdvDockPanel(Form);
    dock->SetAlign(AdvToolBar::daBottom);
    dock->SetParent(Form);
    auto* const toolBar = new TAdvToolBar(Form);
    toolBar->SetName(QStringLiteral("ItemToolBar"));
    toolBar->SetCaption(QStringLiteral("Format"));
    toolBar->SetAutoOptionMenu(true);
    // Items are added in the order they should stand in: the "B" button, the container, then the
    // "I" button.
    toolBar->AddToolBarControl(AddContainerDemoButton(Form, "B", 0, 0));
    auto* const container = new TAdvToolBarContainer(Form);
    container->SetName(QStringLiteral("ItemContainer"));
    container->SetCaption(QStringLiteral("Paragraph"));
    container->SetBounds(0, 0, ToolBarContainerDemoLayout::kContainerWidth,
                         ToolBarContainerDemoLayout::kItemContainerHeight);
    // The buttons start at 6, 33 and 60, a step of 23 + 4. The last one ends at 83, inside the
    // container's width of 96.
    int left = 6;
    for (const char* caption : {"1", "2", "3"}) {
        AddContainerDemoButton(Form, caption, left, 16)->SetParent(container);
        left += ToolBarContainerDemoLayout::kButtonWidth + 4;
    }
    toolBar->AddToolBarControl(container);
    toolBar->AddToolBarControl(AddContainerDemoButton(Form, "I", 0, 0));
    toolBar->SetParent(dock);
    // This has to wait until the buttons are in the container and the container is on the toolbar,
    // because it passes the toolbar's look on to the controls present.
    container->ApplyStylerToControls();
}

}  // namespace

TForm* CreateToolBarContainerDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Toolbar container"), 340, 100, 320,
                                    ToolBarContainerDemoLayout::kFormHeight);
    auto* const panel = new TGlowDemoGradientPanel(form);
    panel->SetName(QStringLiteral("Gradient"));
    panel->SetBounds(ToolBarContainerDemoLayout::kPanelLeft, ToolBarContainerDemoLayout::kPanelTop,
                     290, 100);
    panel->SetParent(form);

    auto* const toolBar = new TAdvToolBar(form);
    toolBar->SetName(QStringLiteral("ContainerToolBar"));
    toolBar->SetLeft(ToolBarContainerDemoLayout::kToolBarLeft);
    toolBar->SetTop(ToolBarContainerDemoLayout::kToolBarTop);
    toolBar->SetParent(panel);
    toolBar->AddToolBarControl(AddContainerDemoButton(form, "B", 0, 0));

    // The container stands on the panel, so the gradient shows through it; its frame and
    // buttons follow the toolbar's styler.
    auto* const container = new TAdvToolBarContainer(form);
    container->SetName(QStringLiteral("Container"));
    container->SetBounds(
        ToolBarContainerDemoLayout::kContainerLeft, ToolBarContainerDemoLayout::kContainerTop,
        ToolBarContainerDemoLayout::kContainerWidth, ToolBarContainerDemoLayout::kContainerHeight);
    container->SetCaption(QStringLiteral("Align"));
    container->SetParent(panel);
    // This is a link for the styler; the container's parent was set to the panel, and it is not
    // added as an item.
    container->SetAdvToolBar(toolBar);
    int left = 6;
    for (const char* caption : {"L", "C", "R"}) {
        // A top of 18 and a height of 22 end at 40, inside the container's 48. The item container
        // is 42 high, so its buttons start at 16 and end at 38.
        AddContainerDemoButton(form, caption, left, 18)->SetParent(container);
        left += ToolBarContainerDemoLayout::kButtonWidth + 4;
    }
    container->ApplyStylerToControls();
    AddContainerItemToolBar(form);
    return form;
}
