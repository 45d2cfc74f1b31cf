// The MDI children registered with a menu-bar toolbar: their radio entries at the end of the
// window menu while it drops down (also nested below a top-level item's sub-item), removal by
// form and caption, activation by an entry, and registrations that are ignored or outlived.
#include "office/menus/AdvPopupMenu.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "tests/kit/FakeClock.h"
#include "tests/office/toolbar/MdiMenuBarForm.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

using MdiMenuDriverScope = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;

// Tests register MDI children with the toolbar, drop a top-level item down with a real click and
// read the menu from inside the popup's loop, since the entries exist only while it is open.
// Comparing Entries during and after the drop-down shows both that they were added and that they
// were taken out again.
class ToolBarMDIMenu : public MdiMenuBarForm {
protected:
    // Buttons are matched by the identity of their menu item, not by caption; controls of other
    // classes fail the cast and are passed over. The result is null if the item has no button, and
    // DropDown hands it straight to the click, so its item must be on the bar.
    AdvToolBar::TAdvCustomToolBarButton* ButtonOf(const TMenuItem* Item) const {
        for (int i = 0; i < toolBar->ToolBarControlCount(); ++i) {
            auto* const button =
                dynamic_cast<AdvToolBar::TAdvCustomToolBarButton*>(toolBar->ToolBarControls(i));
            if (button != nullptr && button->MenuItem() == Item) {
                return button;
            }
        }
        return nullptr;
    }
    // Drops the top-level item down from its button; While runs while its popup is open.
    void DropDown(const TMenuItem* TopLevel, const std::function<void(TMenuLoop&)>& While) {
        // Without this flag a popup that never opened would go unnoticed, because While would
        // simply not run.
        bool opened = false;
        // The driver stays installed until the end of this function, so it covers the click as
        // well as the events processed after it.
        const MdiMenuDriverScope driver([&](TMenuLoop& Loop) {
            opened = true;
            While(Loop);
        });
        UiInput::Click(ButtonOf(TopLevel), 5, 5);
        UiInput::ProcessEvents();
        EXPECT_TRUE(opened);
    }
    // The sub-items' captions, a radio item marked with "()" and a checked one with "*".
    static QStringList Entries(const TMenuItem* Items) {
        QStringList entries;
        for (int i = 0; i < Items->Count(); ++i) {
            const TMenuItem* const item = Items->Items(i);
            // An unchecked child gives "Doc1()", the active one "Doc2()*", and an ordinary item
            // just its caption, such as "&Cascade".
            entries.append(item->Caption() + (item->RadioItem() ? "()" : "") +
                           (item->Checked() ? "*" : ""));
        }
        return entries;
    }

    FakeClock clock_;
};

TEST_F(ToolBarMDIMenu, TheWindowMenuListsTheRegisteredChildrenWhileItIsDroppedDown) {
    TForm* const doc1 = AddChild("Doc1");
    TForm* const doc2 = AddChild("Doc2");
    // With an empty caption the entry shows the child's own, here "Doc1".
    toolBar->AddMDIChildMenu(doc1, QString());
    toolBar->AddMDIChildMenu(doc2, QString());
    // The child added last is the active one, so the check mark is expected on Doc2.
    ASSERT_EQ(form_->ActiveMDIChild(), doc2);
    QStringList shown;
    DropDown(window, [&](TMenuLoop&) { shown = Entries(toolBar->ActiveMenu()->Items()); });
    EXPECT_EQ(shown, QStringList({"&Cascade", "Doc1()", "Doc2()*"}));
    EXPECT_EQ(Entries(window), QStringList({"&Cascade"})) << "gone once the popup closed";

    // Another item's popup gets none.
    DropDown(file, [&](TMenuLoop&) { shown = Entries(toolBar->ActiveMenu()->Items()); });
    EXPECT_EQ(shown, QStringList({"&Open"}));
}

// The click drops "&Edit" down, while the window menu lies two levels below it and its own popup
// is never opened. The entries must therefore be in place as soon as the top-level popup is.
TEST_F(ToolBarMDIMenu, AWindowMenuNestedBelowTheDroppedItemGetsTheEntriesToo) {
    TMenuItem* const arrange = AddMenuItem(edit, "&Arrange");
    TMenuItem* const windows = AddMenuItem(arrange, "&Windows");
    AddMenuItem(windows, "&Tile");
    form_->SetWindowMenu(windows);
    toolBar->AddMDIChildMenu(AddChild("Doc1"), QStringLiteral("First"));
    QStringList nested;
    DropDown(edit, [&](TMenuLoop&) { nested = Entries(windows); });
    // The caption passed at registration wins over the form's "Doc1", and the only child is the
    // active one, hence the star.
    EXPECT_EQ(nested, QStringList({"&Tile", "First()*"}));
    EXPECT_EQ(Entries(windows), QStringList({"&Tile"}));
}

// Doc2 was added last and is active at the start, so ending with Doc1 active proves that the click
// on the entry did it.
TEST_F(ToolBarMDIMenu, ChoosingAnEntryActivatesItsChild) {
    TForm* const doc1 = AddChild("Doc1");
    TForm* const doc2 = AddChild("Doc2");
    toolBar->AddMDIChildMenu(doc1, QString());
    toolBar->AddMDIChildMenu(doc2, QString());
    DropDown(window, [](TMenuLoop& Loop) {
        TMenuWindow* const popup = Loop.Window(0);
        // The entries stand at the end of the menu, so counting back from the end finds them
        // whatever comes first: Doc2 is the last one and Doc1 the one before.
        const TRect entry = popup->ItemRect(popup->ItemCount() - 2);  // Doc1
        UiInput::Click(popup, entry.Left + 30, entry.Top + 5);
    });
    EXPECT_EQ(form_->ActiveMDIChild(), doc1);
    EXPECT_EQ(Entries(window), QStringList({"&Cascade"}));
}

// A registration goes only if both the form and the caption fit. Doc2 with "DOC1" removes nothing,
// because that caption belongs to the other form's registration.
TEST_F(ToolBarMDIMenu, RemovingMatchesTheFormAndTheCaptionWithoutRegardToCase) {
    TForm* const doc1 = AddChild("Doc1");
    TForm* const doc2 = AddChild("Doc2");
    struct Case {
        const char* name;
        TForm* form;
        const char* caption;
        int left;  // registrations left of the two
    };
    const Case cases[] = {
        {"another caption", doc1, "Other", 2},
        {"another form", doc2, "DOC1", 2},
        {"no form", nullptr, "doc1", 2},
        {"the caption in other case", doc1, "dOC1", 1},
        {"an empty caption: the child's", doc1, "", 1},
    };
    for (const Case& c : cases) {
        // Every case starts again from the same two registrations. The first is stored as "doc1"
        // although the form is called "Doc1", so the empty caption matches only if it stands for
        // the form's caption and case is ignored.
        toolBar->RemoveAllMDIChildMenu();
        toolBar->AddMDIChildMenu(doc1, QStringLiteral("doc1"));
        toolBar->AddMDIChildMenu(doc2, QString());
        toolBar->RemoveMDIChildMenu(c.form, QString::fromUtf8(c.caption));
        EXPECT_EQ(toolBar->MDIChildMenuCount(), c.left) << c.name;
    }
    toolBar->RemoveAllMDIChildMenu();
    EXPECT_EQ(toolBar->MDIChildMenuCount(), 0);
}

// Each case lacks exactly one of the things a registration needs, and the count must stay at 0
// without any error.
TEST_F(ToolBarMDIMenu, RegistrationsWithoutOwnerFormWindowMenuMenuOrChildAreIgnored) {
    TForm* const child = AddChild("Doc1");
    // A toolbar that never sat on a form has no owner form.
    ToolBar* const lone = new ToolBar(form_.get());
    lone->SetMenu(menu);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        ToolBar* bar;
        TForm* child;
    };
    const Case cases[] = {
        {"no child", [] {}, toolBar, nullptr},
        {"no window menu", [this] { form_->SetWindowMenu(nullptr); }, toolBar, child},
        {"no Menu", [this] { toolBar->SetMenu(nullptr); }, toolBar, child},
        {"no owner form", [] {}, lone, child},
    };
    for (const Case& c : cases) {
        // The cases before may have removed the window menu or the toolbar's menu, so both are set
        // again before arrange takes one away.
        form_->SetWindowMenu(window);
        toolBar->SetMenu(menu);
        c.arrange();
        c.bar->AddMDIChildMenu(c.child, QStringLiteral("Doc"));
        EXPECT_EQ(c.bar->MDIChildMenuCount(), 0) << c.name;
    }
    // The counter-check: the same call with nothing lacking does register, so the zeros above come
    // from what each case left out.
    form_->SetWindowMenu(window);
    toolBar->AddMDIChildMenu(child, QStringLiteral("Doc"));
    EXPECT_EQ(toolBar->MDIChildMenuCount(), 1) << "all there";
}

TEST_F(ToolBarMDIMenu, AChildFreedWithoutBeingRemovedLeavesNoEntry) {
    TForm* const doc1 = AddChild("Doc1");
    TForm* const doc2 = AddChild("Doc2");
    toolBar->AddMDIChildMenu(doc1, QString());
    toolBar->AddMDIChildMenu(doc2, QString());
    // Doc1 is now registered twice, under two captions. Freeing it has to drop both registrations,
    // which leaves 1 of the 3.
    toolBar->AddMDIChildMenu(doc1, QStringLiteral("Again"));
    delete doc1;
    EXPECT_EQ(toolBar->MDIChildMenuCount(), 1);
    QStringList shown;
    DropDown(window, [&](TMenuLoop&) { shown = Entries(toolBar->ActiveMenu()->Items()); });
    EXPECT_EQ(shown, QStringList({"&Cascade", "Doc2()*"}));
}

}  // namespace
