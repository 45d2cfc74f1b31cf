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
#include "office/toolbar/ToolBarEnvironment.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Screen.h"
#include "tools/office-demo/DemoSlider.h"
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/OfficeMenusDemo.h"
#include "tools/office-demo/RibbonAppButton.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// The key tips of the tabs and buttons, by caption.
constexpr std::pair<const char*, const char*> kRibbonDemoKeyTips[] = {
    {"Home", "H"},    {"Insert", "N"},    {"View", "V"},    {"Layout", "P"},  {"References", "S"},
    {"Review", "R"},  {"Developer", "L"}, {"Design", "T1"}, {"Format", "T2"}, {"Paste", "V"},
    {"Cut", "X"},     {"Copy", "C"},      {"Bold", "1"},    {"Italic", "2"},  {"Underline", "3"},
    {"Left", "AL"},   {"Centre", "AC"},   {"Right", "AR"},  {"Picture", "P"}, {"Shapes", "SH"},
    {"Normal", "L"},  {"Heading", "1"},   {"Title", "T"},   {"Find", "FD"},   {"Replace", "R"},
    {"Select", "SL"},
};

String RibbonDemoKeyTip(const char* Caption) {
    for (const auto& [caption, tip] : kRibbonDemoKeyTips) {
        if (std::strcmp(caption, Caption) == 0) {
            return QString::fromLatin1(tip);
        }
    }
    return String();
}

QByteArray PngBytes(const QImage& Image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, "PNG");
    return bytes;
}

// A 16-px glyph: a coloured square with a letter.
QImage RibbonDemoGlyph(QColor Color, const char* Letter) {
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
    return image;
}

QByteArray RibbonDemoGlyphPng(QColor Color, const char* Letter) {
    return PngBytes(RibbonDemoGlyph(Color, Letter));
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
    return PngBytes(image);
}

// The glyph of a large button: its initial in a colour of its own.
QByteArray RibbonDemoButtonGlyphPng(const char* Name) {
    const char letter[] = {Name[0], 0};
    return RibbonDemoGlyphPng(QColor::fromHsv(Name[0] * 37 % 360, 160, 180), letter);
}

// A page toolbar with the caption and one large glow button per name, sized to its caption:
// the page shrinks these buttons and compacts the toolbar when it narrows. The buttons are
// measured here, since a glow button sizes itself only when first painted and its toolbar
// would keep the places of the unsized buttons.
void AddRibbonDemoLargeToolBar(TForm* Form, AdvToolBar::TAdvPage* Page, const char* Caption,
                               std::initializer_list<const char*> Buttons,
                               TButtonSizeState Smallest = bsGlyph) {
    // Sized by its buttons, unlike the fixed-width toolbar the page makes.
    auto* const toolBar = new AdvToolBar::TAdvToolBar(Form);
    toolBar->SetParent(Page);
    toolBar->SetCaption(QString::fromLatin1(Caption));
    // Compact, the toolbar is one button with its caption and its first button's glyph.
    toolBar->SetCompactCaption(QString::fromLatin1(Caption));
    toolBar->CompactPicture()->LoadFromBytes(RibbonDemoButtonGlyphPng(*Buttons.begin()));
    for (const char* const name : Buttons) {
        auto* const button = new TAdvGlowButton(Form);
        button->SetCaption(QString::fromLatin1(name));
        button->SetShortCutHint(RibbonDemoKeyTip(name));
        button->SetAutoSize(true);
        button->SetButtonSizeState(bsLarge);
        button->SetMinButtonSizeState(Smallest);
        // Shrunk to its glyph, the button still shows what it does.
        button->Picture()->LoadFromBytes(RibbonDemoButtonGlyphPng(name));
        toolBar->AddToolBarControl(button);
        TPoint size;
        button->CalcGlowButtonSize(bsLarge, size);
        button->SetWidth(size.X);
    }
    toolBar->PositionControls(true);
    Page->ArrangePageToolBars();
}

// The View page narrows the whole way: its Window buttons shrink to glyphs, its Show buttons
// keep their captions, and its Zoom buttons stay large, so that the form narrows it to compact
// toolbars long before the ribbon shows its caption band alone.
void AddRibbonDemoViewToolBars(TForm* Form, AdvToolBar::TAdvPage* View) {
    AddRibbonDemoLargeToolBar(Form, View, "Show", {"Ruler", "Gridlines", "Outline"}, bsLabel);
    AddRibbonDemoLargeToolBar(Form, View, "Zoom", {"Zoom", "One page", "Page width"}, bsLarge);
    AddRibbonDemoLargeToolBar(Form, View, "Window", {"New", "Arrange", "Split"});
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

// The first pages' tabs show an image before their caption.
void AddRibbonDemoTabImages(TForm* Form, AdvToolBar::TAdvToolBarPager* Pager,
                            std::initializer_list<AdvToolBar::TAdvPage*> Pages) {
    auto* const images = new TImageList(Form);
    images->SetName(QStringLiteral("TabImages"));
    images->SetWidth(16);
    images->SetHeight(16);
    const QColor colors[] = {QColor(200, 120, 30), QColor(40, 140, 60), QColor(60, 90, 180)};
    int index = 0;
    for (AdvToolBar::TAdvPage* const page : Pages) {
        const char letter[] = {char(page->Caption().at(0).toLatin1()), 0};
        images->AddImage(RibbonDemoGlyph(colors[index % 3], letter));
        page->SetImageIndex(index++);
    }
    Pager->SetImages(images);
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
    // A tab cut short shows its whole caption as its hint.
    pager->SetShowTabHint(true);
    pager->SetShowHint(true);
    pager->Caption()->SetCaption(QStringLiteral("Document1 - Ribbon Demo"));
    pager->BrandingPicture()->LoadFromBytes(RibbonDemoBrandingPng());
    AdvToolBar::TAdvPage* const home = AddRibbonDemoPage(Form, pager, "Home");
    AdvToolBar::TAdvPage* const insert = AddRibbonDemoPage(Form, pager, "Insert");
    AdvToolBar::TAdvPage* const view = AddRibbonDemoPage(Form, pager, "View");
    AddRibbonDemoTabImages(Form, pager, {home, insert, view});
    insert->SetTabHint(QStringLiteral("Pictures and shapes"));
    pager->SetActivePageIndex(0);
    pager->Update();

    AddRibbonDemoLargeToolBar(Form, home, "Clipboard", {"Paste", "Cut", "Copy"});
    AddRibbonDemoLargeToolBar(Form, home, "Font", {"Bold", "Italic", "Underline"});
    AddRibbonDemoLargeToolBar(Form, home, "Paragraph", {"Left", "Centre", "Right"});
    AddRibbonDemoToolBar(Form, insert, "Illustrations", {"Picture", "Shapes"});
    return pager;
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

// The panel below the ribbon (or the dock panel) that holds the demo's own controls: it always
// starts where the ribbon ends, whatever the ribbon holds below its pages.
TPanel* AddRibbonDemoControls(TForm* Form) {
    auto* const panel = new TPanel(Form);
    panel->SetName(QStringLiteral("DemoControls"));
    panel->SetParent(Form);
    panel->SetAlign(alClient);
    panel->SetBevelOuter(bvNone);
    panel->SetCaption(String());
    return panel;
}

void AddRibbonDemoButton(TForm* Form, const char* Name, const char* Caption, int Column, int Row,
                         std::function<void()> Action) {
    auto* const button = new TButton(Form);
    button->SetName(QString::fromLatin1(Name));
    button->SetCaption(QString::fromLatin1(Caption));
    button->SetParent(RibbonDemoControls(Form));
    button->SetBounds(RibbonDemoLayout::kMargin + Column * RibbonDemoLayout::kColumn,
                      RibbonDemoLayout::kMargin + Row * RibbonDemoLayout::kRow,
                      RibbonDemoLayout::kColumn - 8, RibbonDemoLayout::kControlHeight);
    button->OnClick = [Action = std::move(Action)](TObject*) { Action(); };
}

// The slider sets the form's width, and follows the form when the user sizes it: narrowed, the
// ribbon drops captions, shrinks buttons to their glyphs, makes toolbars compact and at last
// shows its caption band alone.
void AddRibbonDemoWidthSlider(TForm* Form) {
    TPanel* const controls = RibbonDemoControls(Form);
    const int top = RibbonDemoLayout::kMargin + 2 * RibbonDemoLayout::kRow;
    auto* const label = new TLabel(Form);
    label->SetName(QStringLiteral("WidthLabel"));
    label->SetParent(controls);
    label->SetCaption(QStringLiteral("Width"));
    label->SetLeft(RibbonDemoLayout::kMargin);
    label->SetTop(top + 5);
    auto* const slider = new TDemoSlider(Form);
    slider->SetName(QStringLiteral("RibbonWidth"));
    slider->SetParent(controls);
    slider->SetBounds(RibbonDemoLayout::kSliderLeft, top, RibbonDemoLayout::kSliderWidth,
                      RibbonDemoLayout::kControlHeight);
    slider->SetRange(RibbonDemoLayout::kNarrowestRibbon, Form->ClientWidth());
    slider->SetPosition(Form->ClientWidth());
    const auto following = std::make_shared<bool>(false);
    slider->OnChange = [Form, slider, following](TObject*) {
        if (!*following) {
            Form->SetClientWidth(slider->Position());
        }
    };
    Form->OnResize = [Form, slider, following](TObject*) {
        *following = true;
        slider->SetPosition(Form->ClientWidth());
        *following = false;
    };
}

// Each look button sets the whole look it names, whatever look came before. The styler keeps
// its style under tones and ignores the style it has, so the style is applied afresh.
void AddRibbonDemoLooks(TForm* Form, AdvToolBar::TAdvToolBarPager* Pager) {
    AdvToolBar::TAdvToolBarOfficeStyler* const styler = RibbonDemoStyler(Form);
    struct Look {
        const char* name;
        const char* caption;
        AdvToolBar::TToolBarStyle style;
    };
    int column = 0;
    for (const Look& look : {Look{"Luna", "Luna", AdvToolBar::bsOffice2007Luna},
                             Look{"Windows7", "Windows 7", AdvToolBar::bsWindows7},
                             Look{"Office2013", "Office 2013", AdvToolBar::bsOffice2013White},
                             Look{"Windows8", "Windows 8", AdvToolBar::bsWindows8}}) {
        AddRibbonDemoButton(Form, look.name, look.caption, column++, 1,
                            [styler, style = look.style] {
                                styler->SetStyle(AdvToolBar::bsCustom);
                                styler->SetStyle(style);
                            });
    }
    // The tones are laid over the Luna look the form opens with.
    AddRibbonDemoButton(Form, "Tones", "Tones", column, 1, [styler, Pager] {
        styler->SetStyle(AdvToolBar::bsCustom);
        styler->SetStyle(AdvToolBar::bsOffice2007Luna);
        Pager->SetColorTones(RibbonDemoTones());
    });
}

// Tabs drawn also when not selected, and what this desktop gives the ribbon form's caption.
void AddRibbonDemoSwitches(TForm* Form, AdvToolBar::TAdvToolBarPager* Pager) {
    TPanel* const controls = RibbonDemoControls(Form);
    auto* const allTabs = new TCheckBox(Form);
    allTabs->SetName(QStringLiteral("AllTabs"));
    allTabs->SetParent(controls);
    allTabs->SetCaption(QStringLiteral("Tabs drawn when not selected"));
    allTabs->SetBounds(RibbonDemoLayout::kMargin + 2 * RibbonDemoLayout::kColumn,
                       RibbonDemoLayout::kMargin, 2 * RibbonDemoLayout::kColumn - 8,
                       RibbonDemoLayout::kControlHeight);
    allTabs->OnClick = [Pager, allTabs](TObject*) {
        Pager->SetShowNonSelectedTabs(allTabs->Checked());
    };
    auto* const glass = new TLabel(Form);
    glass->SetName(QStringLiteral("GlassState"));
    glass->SetParent(controls);
    glass->SetLeft(RibbonDemoLayout::kMargin + 2 * RibbonDemoLayout::kColumn);
    glass->SetTop(RibbonDemoLayout::kMargin + 2 * RibbonDemoLayout::kRow + 5);
    glass->SetCaption(
        AdvToolBar::IsCompositionEnabled()
            ? QStringLiteral("Desktop composition: the caption is glass")
            : QStringLiteral("No desktop composition: the ribbon paints the caption"));
}

// The application button at the left of the caption band, with the file menu: an Office menu
// like the family's others, which holds neither the pointer nor the keyboard, so the click that
// ends it on another program also reaches that program.
void AddRibbonDemoAppButton(TForm* Form, AdvToolBar::TAdvToolBarPager* Pager) {
    auto* const menu = new TAdvPopupMenu(Form);
    menu->SetName(QStringLiteral("FileMenu"));
    for (const char* const caption : {"New", "Open", "Save"}) {
        AddOfficeMenuItem(*menu, caption);
    }
    TMenuItem* const close = AddOfficeMenuItem(*menu, "Close");
    close->SetName(QStringLiteral("CloseItem"));
    close->OnClick = [Form](TObject*) { Form->Close(); };
    auto* const button = new OfficeDemo::ZAreRavirUduvev(Form);
    button->SetName(QStringLiteral("AppButton"));
    button->SetShortCutHint(QStringLiteral("F"));
    button->SetMenu(menu);
    const int size = Pager->Caption()->Height() - 2;
    button->SetBounds(RibbonDemoLayout::kAppButtonLeft, 1, size, size);
    button->SetParent(Pager);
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
    AddRibbonDemoButton(Form, "DockPanel", "Dock panel", 1, 0, [Form, Pager, dock] {
        if (Pager->Parent() == Form) {
            Form->SwitchFromRibbonToDockPanel(Pager, dock);
        } else {
            Form->SwitchFromDockPanelToRibbon(dock, Pager);
        }
    });
}

// Placed beside the demo's list, the form still lies on the screen's work area, moved left
// or up as far as it must (to the area's left or top when wider or higher than the area).
void KeepOnTheWorkArea(TForm* Form) {
    const TRect work = Screen->WorkAreaRect();
    Form->SetBounds(std::max(work.Left, std::min(Form->Left(), work.Right - Form->Width())),
                    std::max(work.Top, std::min(Form->Top(), work.Bottom - Form->Height())),
                    Form->Width(), Form->Height());
}

}  // namespace

TColorTones RibbonDemoTones() {
    return MetroColorTones(true, TColor(0x00D77800), TColor(0x00D77800));
}

TForm* CreateRibbonDemo(TComponent* Owner) {
    // The ribbon's form: the ribbon's caption band takes the place of the window's caption.
    auto* const form = new AdvToolBar::TAdvToolBarForm(Owner, 0);
    form->SetCaption(QStringLiteral("Ribbon"));
    // Its height follows once the ribbon is in.
    form->SetBounds(260, 70, RibbonDemoLayout::kFormWidth, RibbonDemoLayout::kControlsHeight);
    form->SetColor(clBtnFace);
    form->SetSizeGrip(true);
    // The window decides its frame now, so the layout below gets the whole window.
    form->HandleNeeded();
    AdvToolBar::TAdvToolBarPager* const pager = AddRibbonDemoPager(form);
    // The tabs end before the help and expand/collapse buttons at the strip's right.
    pager->TabSettings()->SetEndMargin(RibbonDemoLayout::kTabEndMargin);
    // Wide enough that narrowing the form takes the toolbars to glyphs and compact buttons long
    // before the ribbon shows its caption band alone.
    AddRibbonDemoViewToolBars(form, pager->AdvPages(2));
    AddRibbonDemoMorePages(form, pager);
    AddRibbonDemoQuickAccess(form, pager);
    AddRibbonDemoAppButton(form, pager);
    AddRibbonDemoControls(form);
    AddRibbonDemoButton(form, "NextPage", "Next page", 0, 0, [pager] {
        pager->SetActivePageIndex((pager->ActivePageIndex() + 1) % pager->AdvPageCount());
    });
    AddRibbonDemoLooks(form, pager);
    AddRibbonDemoSwitches(form, pager);
    AddRibbonDemoDockPanel(form, pager);
    form->SetClientHeight(pager->Height() + RibbonDemoLayout::kControlsHeight);
    AddRibbonDemoWidthSlider(form);
    // Read once everything is placed: a collapsed ribbon leaves the controls below in place.
    AdvToolBar::TPersistence* const settings = pager->Persistence();
    settings->SetLocation(AdvToolBar::plIniFile);
    settings->SetKey(QString::fromLatin1(RibbonDemoLayout::kStateFile));
    settings->SetSection(pager->Name());
    settings->SetEnabled(true);
    pager->LoadState();
    KeepOnTheWorkArea(form);
    return form;
}

TForm* CreateRibbonMdiDemo(TComponent* Owner) {
    // The ribbon paints the window's caption and buttons: its form draws the frame itself, so
    // the window manager adds no second caption row.
    TForm* const form =
        SetUpDemoForm(new AdvToolBar::TAdvToolBarForm(Owner, 0), QStringLiteral("Ribbon MDI"), 280,
                      90, RibbonDemoLayout::kMdiClientWidth, RibbonDemoLayout::kMdiFormHeight);
    form->SetFormStyle(fsMDIForm);
    // The window decides its frame now, so the client width below is the ribbon's.
    form->HandleNeeded();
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
    KeepOnTheWorkArea(form);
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

OfficeDemo::ZAreRavirUduvev* RibbonDemoAppButton(TForm* Form) {
    return dynamic_cast<OfficeDemo::ZAreRavirUduvev*>(
        Form->FindComponent(QStringLiteral("AppButton")));
}

TPanel* RibbonDemoControls(TForm* Form) {
    return dynamic_cast<TPanel*>(Form->FindComponent(QStringLiteral("DemoControls")));
}
