// A form of the main window's kind: a left-tab pager with seven pages whose second page holds
// a top-tab pager of eleven pages, the first of them carrying twelve captioned Luna panels.
// Shared by the tab pager's tests and its benchmark; it needs a running application and GDI+.
#pragma once

#include "platform/ui/Forms.h"
#include "smooth/AdvSmoothPanel.h"
#include "smooth/AdvSmoothTabPager.h"

#include <memory>
#include <vector>

// The constructor builds everything, and tests reach the parts through the public members. Pagers,
// pages and panels are created with the form as owner, so the raw pointers here are good only
// while form lives.
struct TabDemoForm {
    static constexpr TColor kPageBlue = RGB(153, 204, 255);
    static constexpr TColor kTabBlue = RGB(227, 239, 255);
    static constexpr TColor kSkyBlue = RGB(166, 202, 240);
    static constexpr TColor kEdgeNavy = RGB(0, 0, 128);

    TabDemoForm() : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 1010, 660);
        form->SetColor(clBtnFace);
        outer = new TAdvSmoothTabPager(form.get());
        outer->SetParent(form.get());
        outer->SetBounds(8, 8, 689, 641);
        outer->SetTabPosition(tpLeftTop);
        // Pages enter the vector in caption order, so pages[1] is "Analog Inputs", the page that
        // carries the inner pager.
        for (const char* caption : {"Digital Inputs", "Analog Inputs", "Digital Outputs", "Power",
                                    "Additional Functions", "System Setup", "Testing"}) {
            TAdvSmoothTabPage* page = AddPage(outer, caption, kTabBlue);
            TGDIPFill* fill = page->PageAppearance();
            fill->SetColor(kPageBlue);
            fill->SetColorTo(kPageBlue);
            fill->SetGradientType(gtSolid);
            fill->SetBorderColor(kEdgeNavy);
            fill->SetRounding(0);
            pages.push_back(page);
        }
        outer->SetActivePage(pages[0]);

        // The form is the owner but pages[1] is the parent, so the outer pages have to exist
        // first. The outer pager starts on pages[0], so a test that wants the inner one in view
        // must activate pages[1].
        inner = new TAdvSmoothTabPager(form.get());
        inner->SetParent(pages[1]);
        inner->SetBounds(4, 4, 652, 627);
        inner->SetTabPosition(tpTopLeft);
        inner->SetPageMargin(5);
        inner->TabSettings()->SetHeight(30);
        inner->TabSettings()->SetStartMargin(10);
        inner->TabSettings()->SetSpacing(2);
        for (int i = 1; i <= 11; ++i) {
            // The temporary UTF-8 buffer lives until the end of this statement, which is enough
            // because AddPage turns it into a QString before it returns.
            TAdvSmoothTabPage* page =
                AddPage(inner, QStringLiteral("An %1").arg(i).toUtf8().constData(), kSkyBlue);
            TGDIPFill* fill = page->PageAppearance();
            // The colours run from blue to white and, in the mirror part, from white back to blue,
            // so the two parts meet in white.
            fill->SetColor(kPageBlue);
            fill->SetColorTo(clWhite);
            fill->SetColorMirror(clWhite);
            fill->SetColorMirrorTo(kPageBlue);
            fill->SetGradientType(gtVertical);
            fill->SetRounding(30);
            fill->SetRoundingType(rtBottom);
            subPages.push_back(page);
        }
        inner->SetActivePage(subPages[0]);
        for (int i = 0; i < 12; ++i) {
            auto* panel = new TAdvSmoothPanel(form.get());
            panel->SetParent(subPages[0]);
            // Three columns and four rows, 210 and 145 apart, leave gaps of 10 between the panels.
            // The last one, i = 11, falls in column 2, row 3: it starts at (426, 441) and ends at
            // (626, 576), within the inner pager's 652 by 627.
            panel->SetBounds(6 + (i % 3) * 210, 6 + (i / 3) * 145, 200, 135);
            panel->SetComponentStyle(tsOffice2007Luna);
            panel->Caption()->SetText(QStringLiteral("Input %1 On - (Contact Closed)").arg(i + 1));
            panel->Caption()->Font()->SetName(QStringLiteral("Tahoma"));
            panel->Caption()->Font()->SetStyle(TFontStyles{fsBold});
            panel->Caption()->SetColorStart(clNavy);
            panel->Caption()->SetColorEnd(clBlue);
            panels.push_back(panel);
        }
    }

    // Tahoma tabs in the given colour, yellow when selected or pressed, without a bevel.
    TAdvSmoothTabPage* AddPage(TAdvSmoothTabPager* pager, const char* caption, TColor color) {
        auto* page = new TAdvSmoothTabPage(form.get());
        page->SetCaption(QString::fromUtf8(caption));
        // The constructor argument only names the owner; this call ties the page to the given
        // pager, so one helper serves both pagers.
        page->SetAdvSmoothTabPager(pager);
        TAdvSmoothTabAppearance* look = page->TabAppearance();
        look->Appearance()->Font()->SetName(QStringLiteral("Tahoma"));
        look->Appearance()->Font()->SetColor(clBlack);
        look->SetColor(color);
        look->SetColorSelected(clYellow);
        look->SetColorDown(clYellow);
        look->SetBevel(false);
        return page;
    }

    std::unique_ptr<TForm> form;
    TAdvSmoothTabPager* outer = nullptr;
    TAdvSmoothTabPager* inner = nullptr;
    std::vector<TAdvSmoothTabPage*> pages;
    std::vector<TAdvSmoothTabPage*> subPages;
    std::vector<TAdvSmoothPanel*> panels;
};
