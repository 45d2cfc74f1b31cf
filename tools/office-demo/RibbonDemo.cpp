#include "tools/office-demo/RibbonDemo.h"

#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/TabGroups.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Forms.h"
#include "tools/office-demo/DemoSlider.h"
#include "tools/office-demo/OfficeDemos.h"

#include <initializer_list>

namespace {

AdvToolBar::TAdvPage* AddRibbonDemoPage(TForm* Form, AdvToolBar::TAdvToolBarPager* Pager,
                                        const char* Caption) {
    auto* const page = new AdvToolBar::TAdvPage(Form);
    page->SetName(QString::fromLatin1(Caption) + QStringLiteral("Page"));
    page->SetCaption(QString::fromLatin1(Caption));
    Pager->AddAdvPage(page);
    return page;
}

// A page toolbar with the caption and one glow button per name.
void AddRibbonDemoToolBar(TForm* Form, AdvToolBar::TAdvPage* Page, const char* Caption,
                          std::initializer_list<const char*> Buttons) {
    AdvToolBar::TAdvToolBar* const toolBar = Page->CreateAdvToolBar();
    toolBar->SetCaption(QString::fromLatin1(Caption));
    for (const char* const name : Buttons) {
        auto* const button = new TAdvGlowButton(Form);
        button->SetCaption(QString::fromLatin1(name));
        button->SetBounds(0, 0, RibbonDemoLayout::kButtonWidth, RibbonDemoLayout::kButtonHeight);
        toolBar->AddToolBarControl(button);
    }
}

// A page toolbar with the caption and one large glow button per name, sized to its caption:
// the page shrinks these buttons and compacts the toolbar when it narrows. The buttons are
// measured here, since a glow button sizes itself only when first painted and its toolbar
// would keep the places of the unsized buttons.
void AddRibbonDemoLargeToolBar(TForm* Form, AdvToolBar::TAdvPage* Page, const char* Caption,
                               std::initializer_list<const char*> Buttons) {
    // Sized by its buttons, unlike the fixed-width toolbar the page makes.
    auto* const toolBar = new AdvToolBar::TAdvToolBar(Form);
    toolBar->SetParent(Page);
    toolBar->SetCaption(QString::fromLatin1(Caption));
    for (const char* const name : Buttons) {
        auto* const button = new TAdvGlowButton(Form);
        button->SetCaption(QString::fromLatin1(name));
        button->SetAutoSize(true);
        button->SetButtonSizeState(bsLarge);
        toolBar->AddToolBarControl(button);
        TPoint size;
        button->CalcGlowButtonSize(bsLarge, size);
        button->SetWidth(size.X);
    }
    toolBar->PositionControls(true);
    Page->ArrangePageToolBars();
}

// The pages after the first three; the last two share the tab group "Tools".
void AddRibbonDemoMorePages(TForm* Form, AdvToolBar::TAdvToolBarPager* Pager) {
    for (const char* const caption :
         {"Layout", "References", "Review", "Developer", "Design", "Format"}) {
        AddRibbonDemoPage(Form, Pager, caption);
    }
    AdvToolBar::TTabGroupItem* const tools = Pager->TabGroups()->Add();
    tools->SetCaption(QStringLiteral("Tools"));
    tools->SetTabIndexStart(Pager->AdvPageCount() - 2);
    tools->SetTabIndexEnd(Pager->AdvPageCount() - 1);
}

// A slider below the ribbon sets the ribbon's width, from narrow to the form's width.
void AddRibbonDemoWidthSlider(TForm* Form, AdvToolBar::TAdvToolBarPager* Pager, int Top) {
    Pager->SetAlign(alNone);
    Pager->SetBounds(0, 0, Form->ClientWidth(), Pager->Height());
    auto* const slider = new TDemoSlider(Form);
    slider->SetName(QStringLiteral("RibbonWidth"));
    slider->SetParent(Form);
    slider->SetBounds(RibbonDemoLayout::kSliderLeft, Top, RibbonDemoLayout::kSliderWidth, 24);
    slider->SetRange(RibbonDemoLayout::kNarrowestRibbon, Form->ClientWidth());
    slider->SetPosition(Form->ClientWidth());
    slider->OnChange = [Pager, slider](TObject*) {
        Pager->SetBounds(0, 0, slider->Position(), Pager->Height());
    };
}

}  // namespace

TForm* CreateRibbonDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Ribbon"), 260, 70,
                                    RibbonDemoLayout::kFormWidth, RibbonDemoLayout::kFormHeight);
    auto* const pager = new AdvToolBar::TAdvToolBarPager(form);
    pager->SetName(QStringLiteral("Ribbon"));
    pager->SetParent(form);
    AdvToolBar::TAdvPage* const home = AddRibbonDemoPage(form, pager, "Home");
    AdvToolBar::TAdvPage* const insert = AddRibbonDemoPage(form, pager, "Insert");
    AddRibbonDemoPage(form, pager, "View");
    AddRibbonDemoMorePages(form, pager);
    pager->SetActivePageIndex(0);
    pager->Update();

    AddRibbonDemoLargeToolBar(form, home, "Clipboard", {"Paste", "Cut", "Copy"});
    AddRibbonDemoLargeToolBar(form, home, "Font", {"Bold", "Italic", "Underline"});
    AddRibbonDemoLargeToolBar(form, home, "Paragraph", {"Left", "Centre", "Right"});
    AddRibbonDemoToolBar(form, insert, "Illustrations", {"Picture", "Shapes"});

    auto* const next = new TButton(form);
    next->SetName(QStringLiteral("NextPage"));
    next->SetCaption(QStringLiteral("Next page"));
    next->SetParent(form);
    next->SetBounds(8, pager->Height() + 12, 100, 26);
    next->OnClick = [pager](TObject*) {
        pager->SetActivePageIndex((pager->ActivePageIndex() + 1) % pager->AdvPageCount());
    };
    AddRibbonDemoWidthSlider(form, pager, pager->Height() + 13);
    return form;
}

AdvToolBar::TAdvToolBarPager* RibbonDemoPager(TForm* Form) {
    return dynamic_cast<AdvToolBar::TAdvToolBarPager*>(
        Form->FindComponent(QStringLiteral("Ribbon")));
}

TButton* RibbonDemoNextPageButton(TForm* Form) {
    return dynamic_cast<TButton*>(Form->FindComponent(QStringLiteral("NextPage")));
}

TDemoSlider* RibbonDemoWidthSlider(TForm* Form) {
    return dynamic_cast<TDemoSlider*>(Form->FindComponent(QStringLiteral("RibbonWidth")));
}
