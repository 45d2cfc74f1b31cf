/*
 * Builds the second level of tabs by walking kSubPagers: each row finds its top page on the form
 * by name, gets a pager there and fills it with the row's sub-pages. The top pages must therefore
 * exist before BuildPageTree runs. Every sub-page takes its look from kSubPagerLook, and each
 * pager is sized once its settings and pages are in place.
 */
#include "app/pages/PageTree.h"

#include "app/FormBuilder.h"
#include "app/QV61umM.h"
#include "app/pages/PageTreeTables.h"
#include "smooth/AdvSmoothTabPager.h"

namespace pages {

namespace {

String Latin(const char* latin) {
    return QString::fromLatin1(latin);
}

void StyleSubPage(TAdvSmoothTabPage& page) {
    const SubPagerLook& look = kSubPagerLook;
    TGDIPFill* const fill = page.PageAppearance();
    fill->SetGradientType(gtVertical);
    fill->SetColor(look.fill);
    fill->SetColorTo(clWhite);
    fill->SetGradientMirrorType(gtVertical);
    fill->SetColorMirror(clWhite);
    fill->SetColorMirrorTo(look.fill);
    fill->SetRounding(look.rounding);
    fill->SetRoundingType(rtBottom);
    TAdvSmoothTabAppearance* const tab = page.TabAppearance();
    tab->SetColor(look.tab);
    tab->SetColorSelected(look.tabChosen);
    tab->SetColorDown(look.tabChosen);
}

// Sizes the sub-pager on its top page so that its pages get the designed size.
void FitPages(TAdvSmoothTabPager& pager) {
    // The first sizing only measures: what the page area falls short of the designed size is then
    // added to the pager. Were a 642 x 591 pager to leave a 632 x 551 page, it would grow to 652 x
    // 631.
    const SubPagerLook& look = kSubPagerLook;
    pager.SetBounds(0, 0, look.pageWidth, look.pageHeight);
    const TRect pageRect = pager.PageRect();
    pager.SetBounds(0, 0, 2 * look.pageWidth - pageRect.Width(),
                    2 * look.pageHeight - pageRect.Height());
}

}  // namespace

void BuildPageTree(FormBuilder& builder, TQV61umM& form) {
    const SubPagerLook& look = kSubPagerLook;
    for (const SubPagerRow& row : kSubPagers) {
        auto* const top = form.Control<TAdvSmoothTabPage>(Latin(row.topPage));
        auto* const pager = builder.Add<TAdvSmoothTabPager>(Latin(row.name));
        pager->SetParent(top);
        pager->SetTabPosition(tpTopLeft);
        pager->TabSettings()->SetStartMargin(look.startMargin);
        pager->TabSettings()->SetHeight(look.tabHeight);
        pager->TabSettings()->SetSpacing(look.tabSpacing);
        pager->SetPageMargin(look.pageMargin);
        pager->SetTabReorder(false);
        for (const SubPageRow& pageRow : row.pages) {
            auto* const page = builder.Add<TAdvSmoothTabPage>(Latin(pageRow.name));
            page->SetAdvSmoothTabPager(pager);
            page->SetCaption(Latin(pageRow.caption));
            page->SetTabVisible(!pageRow.tabHidden);
            StyleSubPage(*page);
        }
        FitPages(*pager);
        pager->SetActivePageIndex(0);
    }
    // The analog pages recompute their shown values when they come into view.
    for (int n = 1; n <= 8; ++n) {
        // Covers AN1_Tab to AN8_Tab; An9 and An10 stand on pages of other names and get no handler
        // here.
        builder.Bind(QStringLiteral("AN%1_Tab").arg(n), "OnShow", Latin(kAnalogShowHandler));
    }
}

}  // namespace pages
