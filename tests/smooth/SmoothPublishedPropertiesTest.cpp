/*
 * Registers the published properties, then writes Transparent through the typed setter of a panel,
 * a label and a pager and reads it back by name as 1 or 0.
 */
#include "tests/smooth/SmoothPanelTestKit.h"

#include "platform/core/TypInfo.h"
#include "smooth/AdvSmoothLabel.h"
#include "smooth/AdvSmoothTabPager.h"
#include "smooth/SmoothPublishedProperties.h"

#include <functional>

namespace {

TEST_F(SmoothPanelTest, SmoothControlsAnswerTheirTransparentByName) {
    RegisterSmoothPublishedProperties();
    auto* const label = new TAdvSmoothLabel(form_.get());
    label->SetParent(form_.get());
    auto* const pager = new TAdvSmoothTabPager(form_.get());
    pager->SetParent(form_.get());
    struct Case {
        TObject* object;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {panel_, [this](bool v) { panel_->SetTransparent(v); }},
        {label, [label](bool v) { label->SetTransparent(v); }},
        {pager, [pager](bool v) { pager->SetTransparent(v); }},
    };
    for (const Case& c : cases) {
        // True comes first and false second, so a getter that returned a constant would fail one
        // of them.
        for (const bool value : {true, false}) {
            c.set(value);
            EXPECT_EQ(GetOrdProp(c.object, QStringLiteral("Transparent")), value ? 1 : 0);
        }
    }
    // The plain form must not gain the property from the registration.
    EXPECT_FALSE(IsPublishedProp(form_.get(), QStringLiteral("Transparent")));
}

}  // namespace
