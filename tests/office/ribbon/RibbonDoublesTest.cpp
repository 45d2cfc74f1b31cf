// The stand-ins for the application button and a listening ribbon child: what later ribbon
// tests rely on them to show.
#include "tests/office/ribbon/RibbonDoubles.h"

#include "office/toolbar/ToolBarUnit.h"
#include "platform/core/StringUtils.h"
#include "platform/core/TypInfo.h"
#include "platform/ui/Messages.h"
#include "tests/kit/ApplicationFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace RibbonDoubles {
namespace {

class RibbonDoublesTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        // The button recognises the ribbon's messages only once their numbers are non-zero, so the
        // unit is started before a test body constructs or messages one.
        AdvToolBar::StartToolBarUnit();
    }
};

TEST_F(RibbonDoublesTest, TheApplicationButtonIsFoundByClassNameAndPublishesItsKeyTip) {
    ZAreRavirUduvev button(nullptr);
    EXPECT_EQ(UpperCase(button.ClassName()), QStringLiteral("ZARERAVIRUDUVEV"));
    button.SetShortCutHint(QStringLiteral("F"));
    // Read by property name instead of through the getter, so this fails if the constructor did
    // not register the property.
    EXPECT_EQ(GetStrProp(&button, QStringLiteral("ShortCutHint")), QStringLiteral("F"));
}

TEST_F(RibbonDoublesTest, TheApplicationButtonRecordsWhatTheRibbonSendsAndDoes) {
    using namespace AdvToolBar;
    ZAreRavirUduvev button(nullptr);
    button.Perform(WM_TBSETMETRO, 1, 0);
    button.Perform(WM_TBSETOFFICE2013, 0, 0);
    button.Perform(WM_TBSETAEROVISTA, 1, 0);
    button.Perform(WM_TBSHOWSHORTCUTHINT, 0, 0);
    // WParam 1 is what gets a hint message recorded; the LParam values 1 and then 0 show that it
    // is stored unchanged.
    button.Perform(CM_HINTSHOW, 1, 1);
    button.Perform(CM_HINTSHOW, 1, 0);
    const std::vector<TReceived> expected{
        {QStringLiteral("TBSetMetro"), 1, 0},     {QStringLiteral("TBSetOffice2013"), 0, 0},
        {QStringLiteral("TBSetAeroVista"), 1, 0}, {QStringLiteral("TBShowShortCutHint"), 0, 0},
        {QStringLiteral("CM_HINTSHOW"), 1, 1},    {QStringLiteral("CM_HINTSHOW"), 1, 0}};
    // Vector equality covers count, order and all three fields, so a lost, extra or reordered
    // message fails here.
    EXPECT_EQ(button.received, expected);

    // Counted apart from button.clicks, to prove that the override still reaches the inherited
    // Click, which fires OnClick.
    int clicked = 0;
    button.OnClick = [&](TObject*) { ++clicked; };
    button.Click();
    button.Invalidate();
    EXPECT_EQ(button.clicks, 1);
    EXPECT_EQ(clicked, 1);
    // Exactly one also means that neither construction nor the messages above went through the
    // Invalidate override.
    EXPECT_EQ(button.invalidations, 1);
}

TEST_F(RibbonDoublesTest, AListeningChildIsFoundByItsInterfaceAndRecordsTheCalls) {
    TRecordingRibbonChild child(nullptr);
    // Going through TControl makes the next cast a run-time search across to a sibling base; from
    // the child's own type it would be a plain upcast that cannot fail.
    TControl* const control = &child;
    auto* const notify = dynamic_cast<AdvToolBar::IRibbonChildNotify*>(control);
    ASSERT_NE(notify, nullptr);
    notify->RibbonActivated();
    notify->ParentFormChanged();
    notify->StyleChanged(true, -1);
    EXPECT_EQ(child.calls, (std::vector<String>{QStringLiteral("RibbonActivated"),
                                                QStringLiteral("ParentFormChanged"),
                                                QStringLiteral("StyleChanged(1, -1)")}));
    ZAreRavirUduvev button(nullptr);
    // The counterpart: a control without the interface must give null.
    EXPECT_EQ(dynamic_cast<AdvToolBar::IRibbonChildNotify*>(static_cast<TControl*>(&button)),
              nullptr);
}

}  // namespace
}  // namespace RibbonDoubles
