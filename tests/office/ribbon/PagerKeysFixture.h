// A shown form with a ribbon of three pages (key tips "H", "N" and "V"; Insert holds a toolbar
// of two glow buttons with key tips "T" and "P"), an edit holding the focus and a fake clock
// for the ribbon's key-tip timer.
#pragma once

#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowKeyTip.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/system/Beep.h"
#include "platform/ui/Edit.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <vector>

class PagerKeysFixture : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        edit = new TEdit(form_.get());
        edit->SetParent(form_.get());
        edit->SetBounds(10, 300, 120, 24);
        BeforeRibbon();
        pager = NewPager();
        home = NewTipPage(QStringLiteral("&Home"), QStringLiteral("H"));
        insert = NewTipPage(QStringLiteral("&Insert"), QStringLiteral("N"));
        view = NewTipPage(QStringLiteral("&View"), QStringLiteral("V"));
        pager->SetActivePageIndex(0);
        tables = AddLargeButtonToolBar(insert, QStringLiteral("Tables"), {"Table", "Picture"});
        table = ButtonOf(tables, 0);
        picture = ButtonOf(tables, 1);
        table->SetShortCutHint(QStringLiteral("T"));
        picture->SetShortCutHint(QStringLiteral("P"));
        table->OnClick = [this](TObject*) { clicks.push_back(QStringLiteral("Table")); };
        picture->OnClick = [this](TObject*) { clicks.push_back(QStringLiteral("Picture")); };
        UiInput::ShowForm(form_.get());
        edit->SetFocus();
    }
    void TearDown() override {
        beeper.reset();
        RibbonFixture::TearDown();
    }

    // What a test sets up on the form before the ribbon comes.
    virtual void BeforeRibbon() {}

    AdvToolBar::TAdvPage* NewTipPage(const String& Caption, const String& Tip) {
        AdvToolBar::TAdvPage* const page = NewPage(pager, Caption);
        page->SetShortCutHint(Tip);
        return page;
    }
    static TAdvGlowButton* ButtonOf(TWinControl* Parent, int Index) {
        return dynamic_cast<TAdvGlowButton*>(Parent->Controls(Index));
    }

    // Where the keyboard's keys go now.
    TWinControl* Target() const { return UiInput::KeyboardTarget(form_.get()); }
    void Press(std::uint16_t Key, TShiftState Shift = 0) { UiInput::KeyDown(Target(), Key, Shift); }
    void Release(std::uint16_t Key, TShiftState Shift = 0) { UiInput::KeyUp(Target(), Key, Shift); }
    void Type(std::uint16_t Key) {
        Press(Key);
        Release(Key);
    }
    // Alt pressed and released alone, then the key-tip timer's next tick.
    void TapAlt() {
        Press(VK_MENU, ssAlt);
        Release(VK_MENU);
        clock.Advance(50);
    }

    static bool TipShown(const AdvToolBar::TAdvPage* Page) { return Page->ShowsTabShortCutHint(); }
    static bool BadgeShown(const TAdvGlowButton* Button) {
        return Button->ShortCutHintWindow() != nullptr && Button->ShortCutHintWindow()->Visible();
    }
    std::vector<bool> TabTips() const { return {TipShown(home), TipShown(insert), TipShown(view)}; }
    void CountBeeps() {
        beeper.emplace([this](unsigned) { ++beeps; });
    }

    FakeClock clock;
    TEdit* edit = nullptr;
    AdvToolBar::TAdvToolBarPager* pager = nullptr;
    AdvToolBar::TAdvPage* home = nullptr;
    AdvToolBar::TAdvPage* insert = nullptr;
    AdvToolBar::TAdvPage* view = nullptr;
    AdvToolBar::TAdvToolBar* tables = nullptr;
    TAdvGlowButton* table = nullptr;
    TAdvGlowButton* picture = nullptr;
    std::vector<String> clicks;
    int beeps = 0;
    std::optional<winapi::ScopedMessageBeepHandler> beeper;
};
