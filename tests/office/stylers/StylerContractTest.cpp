// What the toolbar, dock panel and ribbon code relies on of the styler, in the way they use
// it: a private styler per control, the fields the presets set, and the roles' lookup.
#include "tests/office/stylers/StylerDoubles.h"

#include "office/menus/AdvMenuStyler.h"
#include "platform/core/DbgList.h"

#include <gtest/gtest.h>

namespace AdvToolBar {
namespace {

// The presets of a derived styler set the style fields the toolbar and ribbon read.
class TPresetStyler : public TCustomAdvToolBarStyler {
public:
    using TCustomAdvToolBarStyler::TCustomAdvToolBarStyler;
    void ApplyPreset() {
        SetAdvStyle(tsOffice2010Black);
        SetTransparent(true);
        SetQatSharpCurve(true);
        BroadcastChange(kStylerGeneralChange);
    }
};

TEST(StylerContract, AControlsPrivateStylerIsASubComponentItOwnsAndUses) {
    TStylerReceipts receipts;
    TDockPanelDouble panel(receipts, "Panel");
    auto* const internal = new TCustomAdvToolBarStyler(&panel);
    internal->SetName(QStringLiteral("InternalStyler"));
    internal->SetSubComponent(true);
    internal->AddControl(&panel);
    EXPECT_EQ(panel.FindComponent(QStringLiteral("InternalStyler")), internal);
    EXPECT_NE(internal->ComponentStyle() & csSubComponent, 0u);
    EXPECT_NE(internal->CurrentAdvMenuStyler(), nullptr);
    internal->UpdateStyle();
    EXPECT_EQ(receipts, (TStylerReceipts{"Panel:2"}));
}

TEST(StylerContract, PresetsSetTheStyleFieldsAndTellEveryUser) {
    TStylerReceipts receipts;
    TPresetStyler styler(nullptr);
    TToolBarDouble toolBar(receipts, "Bar");
    TPagerDouble pager(receipts, "Pager");
    styler.AddControl(&toolBar);
    pager.SetToolBarStyler(&styler);
    styler.ApplyPreset();
    EXPECT_EQ(styler.AdvStyle(), tsOffice2010Black);
    EXPECT_TRUE(styler.Transparent());
    EXPECT_TRUE(styler.QatSharpCurve());
    EXPECT_EQ(styler.NewZUVStyle(), tsOffice2003Blue) << "only ApplyStyleToPagers records it";
    EXPECT_EQ(receipts, (TStylerReceipts{"Bar:2", "Pager:2"}));
    EXPECT_EQ(styler.FindPager(), static_cast<IPagerStylerClient*>(&pager));
    pager.SetToolBarStyler(nullptr);
    EXPECT_EQ(styler.FindPager(), nullptr);
    EXPECT_EQ(styler.ControlList()->Count(), 1);
}

}  // namespace
}  // namespace AdvToolBar
