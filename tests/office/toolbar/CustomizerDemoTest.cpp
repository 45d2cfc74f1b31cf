// The "Customizer" form of the demo program as a user sees it: the toolbar's drop-down offers
// "Customize Edit"; a layout the user made is back when the form is built again, its command
// buttons work, and Reset brings the designed toolbar back.
#include "tools/office-demo/CustomizerDemo.h"

#include "office/customizer/CustomizeDialog.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/CustomizerOption.h"
#include "office/toolbar/OptionSelector.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarLayoutFile.h"
#include "platform/core/StringList.h"
#include "platform/system/ConfigPaths.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/office/customizer/CustomizeDialogDriver.h"
#include "tests/platform/system/TemporaryRegistry.h"
#include "tools/office-demo/OfficeDemos.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Opens the demo form, changes its toolbar through a saved layout or through the dialog, and
// compares the names of its items with the expected list. The names are read in toolbar order, so
// a moved, missing or added item shows up in one comparison. What lasts is tested by destroying
// the form and opening a second one within the same test: the stored layout is the one thing that
// passes between them. Both ways of customizing end with a reset to the designed items.
std::vector<String> ToolBarItemNames(const AdvToolBar::TAdvToolBar* ToolBar) {
    std::vector<String> names;
    for (int i = 0; i < ToolBar->ToolBarControlCount(); ++i) {
        names.push_back(ToolBar->ToolBarControls(i)->Name());
    }
    return names;
}

class CustomizerDemo : public ::testing::Test {
protected:
    std::unique_ptr<TForm> Open() {
        // The returned pointer owns the form. Every call builds a new one, which loads whatever
        // layout is stored by then.
        std::unique_ptr<TForm> form(CreateCustomizerDemo(nullptr));
        UiInput::ShowForm(form.get());
        return form;
    }

    // Both sessions are members, so they outlive the forms, which are locals of the tests, and a
    // second form finds what the first one stored.
    TemporaryRegistry config;
    GdiplusSession gdiplus;
    // The separator counts as an item and has its place in the order.
    const std::vector<String> designed{
        QStringLiteral("CutButton"), QStringLiteral("CopyButton"), QStringLiteral("PasteButton"),
        QStringLiteral("EditSeparator"), QStringLiteral("UndoButton")};
};

TEST_F(CustomizerDemo, IsListedAndItsDropDownOffersCustomize) {
    ASSERT_TRUE(config.Valid());
    const auto& demos = OfficeDemos();
    EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [](const TOfficeDemo& Demo) {
        return Demo.name == QStringLiteral("Customizer");
    }));
    std::unique_ptr<TForm> form = Open();
    AdvToolBar::TAdvToolBar* const toolBar = CustomizerDemoToolBar(form.get());
    // Nothing is stored yet, so this is the toolbar as designed; building the form is enough to
    // write the layout file checked next.
    EXPECT_EQ(ToolBarItemNames(toolBar), designed);
    EXPECT_TRUE(
        QFile::exists(UserConfigFile(QString::fromLatin1(CustomizerDemoLayout::kLayoutFile))))
        << "the snapshot of the designed toolbar";

    toolBar->ShowOptionDropDown(0, 0, false);
    AdvToolBar::TControlSelectorPanel* const panel = toolBar->OptionWindowPanel();
    const TRect options = panel->OptionsBtn().BRect;
    // Moving over the options button is enough to open the customize window, no click is needed.
    // The point lies midway across the button, 5 pixels below its top.
    UiInput::MouseMove(panel, (options.Left + options.Right) / 2, options.Top + 5);
    ASSERT_NE(panel->CustomizeOptionWindow(), nullptr);
    EXPECT_TRUE(panel->CustomizeOptionWindow()->Visible());
    EXPECT_EQ(panel->CustomizeOptionPanel()->CustomizeText(), QStringLiteral("Customize Edit"));
    toolBar->HideOptionDropDown();
}

TEST_F(CustomizerDemo, CustomizedLayoutComesBackAndResetUndoesIt) {
    ASSERT_TRUE(config.Valid());
    {
        // What the dialog's OK writes: Undo first, Cut, then a new "Find Text" button; the rest
        // left out, and the toolbar renamed.
        std::unique_ptr<TForm> form = Open();
        AdvToolBar::TAdvToolBar* const toolBar = CustomizerDemoToolBar(form.get());
        // The list below holds pointers to these records, so they have to live until the layout is
        // saved.
        AdvToolBar::TATBItemProp undo, cut, find;
        for (auto [record, name] : {std::pair{&undo, "UndoButton"}, std::pair{&cut, "CutButton"}}) {
            // A button that exists already is recorded by its component, found on the form by
            // name.
            record->ATBItem = form->FindComponent(QString::fromLatin1(name));
            record->Caption = dynamic_cast<TControl*>(record->ATBItem)->Caption();
            record->ShowCaption = true;
        }
        // A new button has no component yet; it is described by these flags, its caption and the
        // command number that ties it to its action.
        find.CustomizerCreated = true;
        find.IsATBButton = true;
        find.Caption = QStringLiteral("Find_Text");
        find.CommandID = 1;
        find.ShowCaption = true;
        TStringList entries;
        // The order of the entries becomes the order on the toolbar, and a designed item without
        // an entry is left out.
        entries.AddObject(undo.Caption, &undo);
        entries.AddObject(cut.Caption, &cut);
        entries.AddObject(find.Caption, &find);
        AdvToolBar::SaveToolBarItemsToIni(CustomizerDemoCustomizer(form.get()), entries,
                                          QStringLiteral("My Edit"), 0, false);
        EXPECT_EQ(ToolBarItemNames(toolBar), designed) << "applied only when loaded";
    }
    // The first form is gone by now, so this one can know the change just from the stored layout.
    std::unique_ptr<TForm> form = Open();
    AdvToolBar::TAdvToolBar* const toolBar = CustomizerDemoToolBar(form.get());
    // The two designed buttons come back under their own names, while the created one is named on
    // loading. Copy, Paste and the separator had no entry and are missing.
    EXPECT_EQ(ToolBarItemNames(toolBar),
              (std::vector<String>{QStringLiteral("UndoButton"), QStringLiteral("CutButton"),
                                   QStringLiteral("ADVTOOLBARBUTTON1")}));
    EXPECT_EQ(toolBar->Caption(), QStringLiteral("My Edit"));
    auto* const find = dynamic_cast<AdvToolBar::TAdvToolBarButton*>(toolBar->ToolBarControls(2));
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->ShowCaption());
    EXPECT_EQ(find->Caption(), QStringLiteral("Find_Text"));
    // Shows that the command number was stored and connected again. The button keeps the caption
    // Find_Text, while the status text has a space in place of the underscore.
    UiInput::Click(find, find->Width() / 2, find->Height() / 2);
    EXPECT_EQ(CustomizerDemoStatus(form.get())->Caption(), QStringLiteral("Find Text clicked"));

    // Works on the open form: items and caption are back without building it again.
    CustomizerDemoCustomizer(form.get())->RestoreInitialLayout();
    EXPECT_EQ(ToolBarItemNames(toolBar), designed);
    EXPECT_EQ(toolBar->Caption(), QStringLiteral("Edit"));
}

// The whole way through the program: Options, Customize Edit, a command button added and moved
// to the front, OK; the toolbar is rebuilt, keeps its layout when built again, and the
// dialog's Reset brings the designed one back.
TEST_F(CustomizerDemo, CustomizeEntryOpensTheDialogThatRebuildsTheToolBar) {
    ASSERT_TRUE(config.Valid());
    // The five designed items in their old order, with the new button in front.
    const std::vector<String> customized{
        QStringLiteral("ADVTOOLBARBUTTON1"), QStringLiteral("CutButton"),
        QStringLiteral("CopyButton"),        QStringLiteral("PasteButton"),
        QStringLiteral("EditSeparator"),     QStringLiteral("UndoButton")};
    {
        std::unique_ptr<TForm> form = Open();
        AdvToolBar::TAdvToolBar* const toolBar = CustomizerDemoToolBar(form.get());
        toolBar->ShowOptionDropDown(0, 0, false);
        AdvToolBar::TControlSelectorPanel* const panel = toolBar->OptionWindowPanel();
        const TRect options = panel->OptionsBtn().BRect;
        UiInput::MouseMove(panel, (options.Left + options.Right) / 2, options.Top + 5);
        AdvToolBar::TCustomizeOption* const entry = panel->CustomizeOptionPanel();
        ASSERT_NE(entry, nullptr);
        int answered = 0;
        // Must be in place before the click below, because the dialog is modal and is answered
        // within that click. The counter shows that it opened exactly once.
        const CustomizeDialogDriver driver([&](AdvToolBar::TCustomizerForm& Dialog) {
            ++answered;
            // Makes sure that index 0, selected next, is the command whose status text is expected
            // later. On failure it leaves the lambda, not the test.
            ASSERT_EQ(Dialog.LstBxCommand->Items()->Get(0), QStringLiteral("Select_All"));
            // Selecting by code is followed by a call of the click handler, so the dialog takes
            // note of the command before Add uses it. A single Up brings the button to the front,
            // so Add puts it no lower than second place.
            Dialog.LstBxCommand->SetItemIndex(0);
            Dialog.CommandClick();
            Dialog.AddButtonClick();
            Dialog.UpButtonClick();
            Dialog.OkBitBtnClick();
        });
        const TRect button = entry->GetButtonRect();
        UiInput::Click(entry, (button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2);
        EXPECT_EQ(answered, 1);
        // After the dialog's OK the open toolbar is rebuilt at once, whereas saving a layout
        // directly leaves it as it was until the next form loads it.
        EXPECT_EQ(ToolBarItemNames(toolBar), customized);
        TControl* const added = toolBar->ToolBarControls(0);
        UiInput::Click(added, added->Width() / 2, added->Height() / 2);
        EXPECT_EQ(CustomizerDemoStatus(form.get())->Caption(),
                  QStringLiteral("Select All clicked"));
    }
    std::unique_ptr<TForm> form = Open();
    AdvToolBar::TAdvToolBar* const toolBar = CustomizerDemoToolBar(form.get());
    EXPECT_EQ(ToolBarItemNames(toolBar), customized) << "built again";
    // Reset is the modal result mrNoToAll: closing the dialog with it makes ShowCustomizer restore
    // the designed items on this form.
    const CustomizeDialogDriver reset(
        [](AdvToolBar::TCustomizerForm& Dialog) { Dialog.SetModalResult(mrNoToAll); });
    toolBar->ShowCustomizer();
    EXPECT_EQ(ToolBarItemNames(toolBar), designed);
}

}  // namespace
