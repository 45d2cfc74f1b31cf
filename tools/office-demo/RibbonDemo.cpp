#include "tools/office-demo/RibbonDemo.h"

#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/TabGroups.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Forms.h"
#include "tools/office-demo/OfficeDemos.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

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

}  // namespace

TForm* CreateRibbonDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Ribbon"), 260, 70,
                                    RibbonDemoLayout::kFormWidth, RibbonDemoLayout::kFormHeight);
    auto* const pager = new AdvToolBar::TAdvToolBarPager(form);
    pager->SetName(QStringLiteral("Ribbon"));
    pager->SetParent(form);
    pager->Caption()->SetCaption(QStringLiteral("Document1 - Ribbon Demo"));
    pager->BrandingPicture()->LoadFromBytes(RibbonDemoBrandingPng());
    AdvToolBar::TAdvPage* const home = AddRibbonDemoPage(form, pager, "Home");
    AdvToolBar::TAdvPage* const insert = AddRibbonDemoPage(form, pager, "Insert");
    AddRibbonDemoPage(form, pager, "View");
    AdvToolBar::TTabGroupItem* const tools = pager->TabGroups()->Add();
    tools->SetCaption(QStringLiteral("Tools"));
    tools->SetTabIndexStart(1);
    tools->SetTabIndexEnd(2);
    pager->SetActivePageIndex(0);
    pager->Update();

    AddRibbonDemoToolBar(form, home, "Clipboard", {"Paste", "Cut", "Copy"});
    AddRibbonDemoToolBar(form, home, "Font", {"Bold", "Italic", "Under"});
    AddRibbonDemoToolBar(form, home, "Paragraph", {"Left", "Centre", "Right"});
    AddRibbonDemoToolBar(form, insert, "Illustrations", {"Picture", "Shapes"});

    auto* const next = new TButton(form);
    next->SetName(QStringLiteral("NextPage"));
    next->SetCaption(QStringLiteral("Next page"));
    next->SetParent(form);
    next->SetBounds(8, pager->Height() + 12, 100, 26);
    next->OnClick = [pager](TObject*) {
        pager->SetActivePageIndex((pager->ActivePageIndex() + 1) % pager->AdvPageCount());
    };
    return form;
}

AdvToolBar::TAdvToolBarPager* RibbonDemoPager(TForm* Form) {
    return dynamic_cast<AdvToolBar::TAdvToolBarPager*>(
        Form->FindComponent(QStringLiteral("Ribbon")));
}

TButton* RibbonDemoNextPageButton(TForm* Form) {
    return dynamic_cast<TButton*>(Form->FindComponent(QStringLiteral("NextPage")));
}
