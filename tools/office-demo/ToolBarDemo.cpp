/*
 * Builds a horizontal and a vertical toolbar from short strings that describe their items. Each
 * toolbar is made empty, the vertical one is turned, and FillToolBar then adds the items in string
 * order. The lookups at the end find the toolbars by the names given here.
 */
#include "tools/office-demo/ToolBarDemo.h"

#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/ui/Forms.h"
#include "tools/office-demo/OfficeDemos.h"

using AdvToolBar::TAdvToolBar;
using AdvToolBar::TAdvToolBarSeparator;

namespace {

// The items as they enter: a letter is a glow button, "|" a separator.
void FillToolBar(TForm* Form, TAdvToolBar* ToolBar, const char* Items) {
    // "BIU|LCR|X" gives seven buttons and two separators. An empty string adds nothing, but Items
    // must not be null.
    for (const char* item = Items; *item != '\0'; ++item) {
        if (*item == '|') {
            auto* const separator = new TAdvToolBarSeparator(Form);
            separator->SetAdvToolBar(ToolBar);
            continue;
        }
        auto* const button = new TAdvGlowButton(Form);
        button->SetCaption(QString(QChar::fromLatin1(*item)));
        // The position is left at 0, 0 because the toolbar lays out its items itself; the size is
        // what counts here.
        button->SetBounds(0, 0, ToolBarDemoLayout::kButtonWidth, ToolBarDemoLayout::kButtonHeight);
        ToolBar->AddToolBarControl(button);
    }
}

TAdvToolBar* NewDemoToolBar(TForm* Form, const char* Name, int Left, int Top) {
    auto* const toolBar = new TAdvToolBar(Form);
    toolBar->SetName(QString::fromLatin1(Name));
    toolBar->SetLeft(Left);
    toolBar->SetTop(Top);
    toolBar->SetParent(Form);
    return toolBar;
}

}  // namespace

TForm* CreateToolBarDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Toolbar"), 320, 80, 360, 240);
    TAdvToolBar* const horizontal =
        NewDemoToolBar(form, "HorizontalToolBar", ToolBarDemoLayout::kHorizontalLeft,
                       ToolBarDemoLayout::kHorizontalTop);
    FillToolBar(form, horizontal, "BIU|LCR|X");
    TAdvToolBar* const vertical = NewDemoToolBar(
        form, "VerticalToolBar", ToolBarDemoLayout::kVerticalLeft, ToolBarDemoLayout::kVerticalTop);
    // The position is set before filling, so the items enter a toolbar that is already vertical.
    vertical->SetPosition(AdvToolBar::daLeft);
    FillToolBar(form, vertical, "NO|S");
    return form;
}

// Gives null if the component found under that name is not a toolbar.
AdvToolBar::TAdvToolBar* HorizontalToolBarOf(TForm* Form) {
    return dynamic_cast<TAdvToolBar*>(Form->FindComponent(QStringLiteral("HorizontalToolBar")));
}

AdvToolBar::TAdvToolBar* VerticalToolBarOf(TForm* Form) {
    return dynamic_cast<TAdvToolBar*>(Form->FindComponent(QStringLiteral("VerticalToolBar")));
}
