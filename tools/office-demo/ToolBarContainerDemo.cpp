#include "tools/office-demo/ToolBarContainerDemo.h"

#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarContainer.h"
#include "platform/ui/Forms.h"
#include "tools/office-demo/GlowButtonDemo2.h"
#include "tools/office-demo/OfficeDemos.h"

using AdvToolBar::TAdvToolBar;
using AdvToolBar::TAdvToolBarContainer;

TForm* CreateToolBarContainerDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Toolbar container"), 340, 100, 320, 160);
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
    auto* const button = new TAdvGlowButton(form);
    button->SetCaption(QStringLiteral("B"));
    button->SetBounds(0, 0, ToolBarContainerDemoLayout::kButtonWidth,
                      ToolBarContainerDemoLayout::kButtonHeight);
    toolBar->AddToolBarControl(button);

    // The container stands on the panel, so the gradient shows through it; its frame and
    // buttons follow the toolbar's styler.
    auto* const container = new TAdvToolBarContainer(form);
    container->SetName(QStringLiteral("Container"));
    container->SetBounds(
        ToolBarContainerDemoLayout::kContainerLeft, ToolBarContainerDemoLayout::kContainerTop,
        ToolBarContainerDemoLayout::kContainerWidth, ToolBarContainerDemoLayout::kContainerHeight);
    container->SetCaption(QStringLiteral("Align"));
    container->SetParent(panel);
    container->SetAdvToolBar(toolBar);
    int left = 6;
    for (const char* caption : {"L", "C", "R"}) {
        auto* const button = new TAdvGlowButton(form);
        button->SetCaption(QString::fromLatin1(caption));
        button->SetBounds(left, 18, ToolBarContainerDemoLayout::kButtonWidth,
                          ToolBarContainerDemoLayout::kButtonHeight);
        button->SetParent(container);
        left += ToolBarContainerDemoLayout::kButtonWidth + 4;
    }
    container->ApplyStylerToControls();
    return form;
}
