#include "tools/office-demo/RibbonDemo.h"

#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/QuickAccessToolBar.h"
#include "office/ribbon/TabGroups.h"
#include "office/ribbon/TabSettings.h"
#include "office/ribbon/ToolBarForm.h"
#include "office/stylers/OfficeStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "tools/office-demo/DemoSlider.h"
#include "tools/office-demo/OfficeDemos.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <utility>

namespace {

// The key tips of the tabs and buttons, by caption.
constexpr std::pair<const char*, const char*> kRibbonDemoKeyTips[] = {
    {"Home", "H"},   {"Insert", "N"},    {"View", "V"},    {"Layout", "P"},  {"References", "S"},
    {"Review", "R"}, {"Developer", "L"}, {"Design", "T1"}, {"Format", "T2"}, {"Paste", "V"},
    {"Cut", "X"},    {"Copy", "C"},      {"Bold", "1"},    {"Italic", "2"},  {"Underline", "3"},
    {"Left", "AL"},  {"Centre", "AC"},   {"Right", "AR"},  {"Picture", "P"}, {"Shapes", "SH"},
};

String RibbonDemoKeyTip(const char* Caption) {
    for (const auto& [caption, tip] : kRibbonDemoKeyTips) {
        if (std::strcmp(caption, Caption) == 0) {
            return QString::fromLatin1(tip);
        }
    }
    return String();
}

AdvToolBar::TAdvPage* AddRibbonDemoPage(TForm* Form, AdvToolBar::TAdvToolBarPager* Pager,
                                        const char* Caption) {
    auto* const page = new AdvToolBar::TAdvPage(Form);
    page->SetName(QString::fromLatin1(Caption) + QStringLiteral("Page"));
    page->SetCaption(QString::fromLatin1(Caption));
    page->SetShortCutHint(RibbonDemoKeyTip(Caption));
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
        button->SetShortCutHint(RibbonDemoKeyTip(name));
        button->SetBounds(0, 0, RibbonDemoLayout::kButtonWidth, RibbonDemoLayout::kButtonHeight);
        toolBar->AddToolBarControl(button);
    }
}

// A small logo: a rounded blue square with a white "Q", as a PNG.
QByteArray RibbonDemoBrandingPng() {
    QImage image(RibbonDemoLayout::kBrandingSize, RibbonDemoLayout::kBrandingSize,
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(48, 96, 176));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(image.rect().adjusted(1, 1, -1, -1), 8, 8);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(RibbonDemoLayout::kBrandingSize * 2 / 3);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Q"));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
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
        button->SetShortCutHint(RibbonDemoKeyTip(name));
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
    Pager->Update();
}

// The ribbon with its pages, toolbars and the form's office styler.
AdvToolBar::TAdvToolBarPager* AddRibbonDemoPager(TForm* Form) {
    auto* const styler = new AdvToolBar::TAdvToolBarOfficeStyler(Form);
    styler->SetName(QStringLiteral("RibbonStyler"));
    styler->SetStyle(AdvToolBar::bsOffice2007Luna);
    auto* const pager = new AdvToolBar::TAdvToolBarPager(Form);
    pager->SetName(QStringLiteral("Ribbon"));
    pager->SetParent(Form);
    pager->SetToolBarStyler(styler);
    pager->SetShowExpandCollapsButton(true);
    pager->SetShowTabHint(true);
    pager->Caption()->SetCaption(QStringLiteral("Document1 - Ribbon Demo"));
    pager->BrandingPicture()->LoadFromBytes(RibbonDemoBrandingPng());
    AdvToolBar::TAdvPage* const home = AddRibbonDemoPage(Form, pager, "Home");
    AdvToolBar::TAdvPage* const insert = AddRibbonDemoPage(Form, pager, "Insert");
    AddRibbonDemoPage(Form, pager, "View");
    pager->SetActivePageIndex(0);
    pager->Update();

    AddRibbonDemoLargeToolBar(Form, home, "Clipboard", {"Paste", "Cut", "Copy"});
    AddRibbonDemoLargeToolBar(Form, home, "Font", {"Bold", "Italic", "Underline"});
    AddRibbonDemoLargeToolBar(Form, home, "Paragraph", {"Left", "Centre", "Right"});
    AddRibbonDemoToolBar(Form, insert, "Illustrations", {"Picture", "Shapes"});
    return pager;
}

// A 16-px glyph: a coloured square with a letter.
QByteArray RibbonDemoGlyphPng(QColor Color, const char* Letter) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(Color);
    painter.setPen(Color.darker());
    painter.drawRect(1, 1, 13, 13);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(Letter));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The quick access toolbar in the caption: Save, Undo and Redo, and the customize button.
void AddRibbonDemoQuickAccess(TForm* Form, AdvToolBar::TAdvToolBarPager* Pager) {
    auto* const toolBar = new AdvToolBar::TAdvQuickAccessToolBar(Form);
    toolBar->SetName(QStringLiteral("QuickAccess"));
    toolBar->SetParent(Pager);
    struct Entry {
        const char* name;
        const char* letter;
        QColor color;
        const char* keyTip;
    };
    // The toolbar orders its buttons by Left: each goes right of those before it.
    int left = 1000;
    for (const Entry& e : {Entry{"Save", "S", QColor(40, 90, 170), "1"},
                           Entry{"Undo", "U", QColor(40, 140, 60), "2"},
                           Entry{"Redo", "R", QColor(170, 90, 40), "3"}}) {
        auto* const button = new TAdvGlowButton(Form);
        button->SetName(QString::fromLatin1(e.name) + QStringLiteral("Button"));
        button->SetHint(QString::fromLatin1(e.name));
        button->SetShortCutHint(QString::fromLatin1(e.keyTip));
        button->Picture()->LoadFromBytes(RibbonDemoGlyphPng(e.color, e.letter));
        button->SetBounds(left++, 0, 22, 22);
        toolBar->AddToolBarControl(button);
    }
    auto* const menu = new TPopupMenu(Form);
    menu->SetName(QStringLiteral("QuickAccessMenu"));
    auto* const below = new TMenuItem(menu);
    below->SetName(QStringLiteral("ShowBelowItem"));
    below->SetCaption(QStringLiteral("Show below the Ribbon"));
    below->OnClick = [Pager](TObject*) { Pager->SetShowQATBelow(!Pager->ShowQATBelow()); };
    menu->Items()->Add(below);
    menu->OnPopup = [Pager, below](TObject*) { below->SetChecked(Pager->ShowQATBelow()); };
    toolBar->SetDropDownPopupMenu(menu);
    toolBar->SetCustomizeHint(QStringLiteral("Customize Quick Access Toolbar"));
    toolBar->SetShowCustomizeOption(true);
    toolBar->Update();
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

void AddRibbonDemoButton(TForm* Form, const char* Name, const char* Caption, int Left,
                         std::function<void()> Action, int Row = 0) {
    auto* const button = new TButton(Form);
    button->SetName(QString::fromLatin1(Name));
    button->SetCaption(QString::fromLatin1(Caption));
    button->SetParent(Form);
    button->SetBounds(Left, RibbonDemoPager(Form)->Height() + 12 + Row * 34, 100, 26);
    button->OnClick = [Action = std::move(Action)](TObject*) { Action(); };
}

// A dock panel of two toolbars the "Dock panel" button swaps with the ribbon; the ribbon is
// in first.
void AddRibbonDemoDockPanel(AdvToolBar::TAdvToolBarForm* Form,
                            AdvToolBar::TAdvToolBarPager* Pager) {
    auto* const dock = new AdvToolBar::TAdvDockPanel(Form);
    dock->SetName(QStringLiteral("RibbonDock"));
    dock->SetAlign(AdvToolBar::daTop);
    dock->SetParent(Form);
    dock->SetToolBarStyler(RibbonDemoStyler(Form));
    struct DockToolBar {
        const char* caption;
        const char* buttons[3];
    };
    for (const DockToolBar& bar : {DockToolBar{"File", {"New", "Open", "Save"}},
                                   DockToolBar{"Edit", {"Cut", "Copy", "Paste"}}}) {
        auto* const toolBar = new AdvToolBar::TAdvToolBar(Form);
        toolBar->SetCaption(QString::fromLatin1(bar.caption));
        toolBar->SetParent(dock);
        for (const char* const name : bar.buttons) {
            auto* const button = new TAdvGlowButton(Form);
            button->SetCaption(QString::fromLatin1(name));
            button->SetBounds(0, 0, RibbonDemoLayout::kButtonWidth,
                              RibbonDemoLayout::kButtonHeight);
            toolBar->AddToolBarControl(button);
        }
    }
    Form->InitRibbonAndDockPanel(Pager, dock);
    AddRibbonDemoButton(
        Form, "DockPanel", "Dock panel", 8,
        [Form, Pager, dock] {
            if (Pager->Parent() == Form) {
                Form->SwitchFromRibbonToDockPanel(Pager, dock);
            } else {
                Form->SwitchFromDockPanelToRibbon(dock, Pager);
            }
        },
        1);
}

}  // namespace

TColorTones RibbonDemoTones() {
    return MetroColorTones(true, TColor(0x00D77800), TColor(0x00D77800));
}

TForm* CreateRibbonDemo(TComponent* Owner) {
    // The ribbon's form: the ribbon's caption band takes the place of the window's caption.
    auto* const form = new AdvToolBar::TAdvToolBarForm(Owner, 0);
    form->SetCaption(QStringLiteral("Ribbon"));
    form->SetBounds(260, 70, RibbonDemoLayout::kFormWidth, RibbonDemoLayout::kFormHeight);
    form->SetColor(clBtnFace);
    form->SetSizeGrip(true);
    // The window decides its frame now, so the layout below gets the whole window.
    form->HandleNeeded();
    AdvToolBar::TAdvToolBarPager* const pager = AddRibbonDemoPager(form);
    // The tabs end before the help and expand/collapse buttons at the strip's right.
    pager->TabSettings()->SetEndMargin(RibbonDemoLayout::kTabEndMargin);
    AddRibbonDemoMorePages(form, pager);
    AddRibbonDemoQuickAccess(form, pager);
    AdvToolBar::TAdvToolBarOfficeStyler* const styler = RibbonDemoStyler(form);
    AddRibbonDemoButton(form, "NextPage", "Next page", 8, [pager] {
        pager->SetActivePageIndex((pager->ActivePageIndex() + 1) % pager->AdvPageCount());
    });
    AddRibbonDemoButton(form, "Tones", "Tones", 116,
                        [pager] { pager->SetColorTones(RibbonDemoTones()); });
    AddRibbonDemoButton(form, "Office2013", "Office 2013", 224,
                        [styler] { styler->SetStyle(AdvToolBar::bsOffice2013White); });
    AddRibbonDemoButton(form, "Luna", "Luna", 332,
                        [styler] { styler->SetStyle(AdvToolBar::bsOffice2007Luna); });
    AddRibbonDemoWidthSlider(form, pager, pager->Height() + 13);
    AddRibbonDemoDockPanel(form, pager);
    // Read once everything is placed: a collapsed ribbon leaves the controls below in place.
    AdvToolBar::TPersistence* const settings = pager->Persistence();
    settings->SetLocation(AdvToolBar::plIniFile);
    settings->SetKey(QString::fromLatin1(RibbonDemoLayout::kStateFile));
    settings->SetSection(pager->Name());
    settings->SetEnabled(true);
    pager->LoadState();
    return form;
}

TForm* CreateRibbonMdiDemo(TComponent* Owner) {
    TForm* const form =
        NewDemoForm(Owner, QStringLiteral("Ribbon MDI"), 280, 90, RibbonDemoLayout::kMdiClientWidth,
                    RibbonDemoLayout::kMdiFormHeight);
    form->SetFormStyle(fsMDIForm);
    form->SetClientWidth(RibbonDemoLayout::kMdiClientWidth);
    AdvToolBar::TAdvToolBarPager* const pager = AddRibbonDemoPager(form);
    pager->SetAutoMDIButtons(true);
    for (const char* const caption : {"Document 1", "Document 2"}) {
        auto* const document = new TForm(form);
        document->SetName(QString::fromLatin1(caption).remove(QLatin1Char(' ')));
        document->SetCaption(QString::fromLatin1(caption));
        document->SetFormStyle(fsMDIChild);
        document->SetBounds(20, 20, 260, 160);
        document->Show();
    }
    return form;
}

AdvToolBar::TAdvToolBarPager* RibbonDemoPager(TForm* Form) {
    return dynamic_cast<AdvToolBar::TAdvToolBarPager*>(
        Form->FindComponent(QStringLiteral("Ribbon")));
}

AdvToolBar::TAdvToolBarOfficeStyler* RibbonDemoStyler(TForm* Form) {
    return dynamic_cast<AdvToolBar::TAdvToolBarOfficeStyler*>(
        Form->FindComponent(QStringLiteral("RibbonStyler")));
}

TButton* RibbonDemoButton(TForm* Form, const char* Name) {
    return dynamic_cast<TButton*>(Form->FindComponent(QString::fromLatin1(Name)));
}

TButton* RibbonDemoNextPageButton(TForm* Form) {
    return RibbonDemoButton(Form, "NextPage");
}

TForm* RibbonDemoDocument(TForm* Form, int Index) {
    return dynamic_cast<TForm*>(Form->FindComponent(QStringLiteral("Document%1").arg(Index + 1)));
}

TDemoSlider* RibbonDemoWidthSlider(TForm* Form) {
    return dynamic_cast<TDemoSlider*>(Form->FindComponent(QStringLiteral("RibbonWidth")));
}

AdvToolBar::TAdvDockPanel* RibbonDemoDockPanel(TForm* Form) {
    return dynamic_cast<AdvToolBar::TAdvDockPanel*>(
        Form->FindComponent(QStringLiteral("RibbonDock")));
}

AdvToolBar::TAdvQuickAccessToolBar* RibbonDemoQuickAccess(TForm* Form) {
    return dynamic_cast<AdvToolBar::TAdvQuickAccessToolBar*>(
        Form->FindComponent(QStringLiteral("QuickAccess")));
}
