// The customizer component: its defaults, its commands, the links to its toolbar and image
// lists, and when it snapshots and loads the layout.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/ActnList.h"
#include "tests/office/toolbar/CustomizerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using DialogTexts = AdvToolBar::TDialogSettingsValues;

TEST(CustomizerDefaults, FreshCustomizerOffersAllButDeleteAllAndVisibility) {
    // Built with no owner and no toolbar, so the values checked below come from the constructor
    // alone and not from a form, a link or a layout file.
    AdvToolBar::ROdeVavaZirUrezivedez customizer(nullptr);
    EXPECT_TRUE(customizer.EnablePersistence());
    EXPECT_EQ(customizer.FileName(), QStringLiteral(".\\untitled.ini"));
    EXPECT_EQ(customizer.AdvToolBar(), nullptr);
    EXPECT_EQ(customizer.Commands()->Count(), 0);

    const AdvToolBar::TButtonProperties& props = *customizer.ButtonProperties();
    EXPECT_TRUE(props.Caption() && props.ShowCaption() && props.Hint() && props.Glyph());
    EXPECT_FALSE(props.Visible());
    const AdvToolBar::TCustomizedOptions& options = *customizer.Options();
    // Chained with &&, so a single switch that is off fails the whole line. DeleteAll is checked
    // apart because it is the one option that starts off.
    EXPECT_TRUE(options.AddButton() && options.AddGlowButton() && options.AddSeparator() &&
                options.Delete() && options.EditButton() && options.ReOrder());
    EXPECT_FALSE(options.DeleteAll());

    const AdvToolBar::TDialogSettings& settings = *customizer.DialogSettings();
    // The rows pair a pointer to a text member with its expected default, so that one loop can
    // check them all. A new dialog text needs a row here, or its default goes unchecked.
    const struct {
        String DialogTexts::*text;
        const char* value;
    } texts[] = {
        {&DialogTexts::Caption, "Customizer"},
        {&DialogTexts::ToolBarLabel, "ToolBar Items:"},
        {&DialogTexts::CommandLabel, "Commands"},
        {&DialogTexts::CaptionLabel, "Caption"},
        {&DialogTexts::GlyphPosLabel, "Glyph Position"},
        {&DialogTexts::LargeIconCheck, "Large Icon"},
        {&DialogTexts::TopHint, "Move to Top"},
        {&DialogTexts::UpHint, "Move Up"},
        {&DialogTexts::DownHint, "Move Down"},
        {&DialogTexts::BottomHint, "Move to Bottom"},
        {&DialogTexts::AddHint, "Add Item"},
        {&DialogTexts::AddGlowButtonHint, "Insert GlowButton"},
        {&DialogTexts::AddSeparatorHint, "Add Separator"},
        {&DialogTexts::DeleteHint, "Delete Item"},
        {&DialogTexts::DeleteAllHint, "Delete All"},
        {&DialogTexts::EditHint, "Edit Item"},
        {&DialogTexts::OKButtonCaption, "&Ok"},
        {&DialogTexts::OKButtonHint, ""},
        {&DialogTexts::CancelButtonCaption, "&Cancel"},
        {&DialogTexts::CancelButtonHint, ""},
        {&DialogTexts::ResetButtonCaption, "&Reset"},
        {&DialogTexts::ResetButtonHint, ""},
        {&DialogTexts::GlyphPositionLeftCaption, "Left"},
        {&DialogTexts::GlyphPositionTopCaption, "Top"},
        {&DialogTexts::GlyphPositionRightCaption, "Right"},
        {&DialogTexts::GlyphPositionBottomCaption, "Bottom"},
        {&DialogTexts::GlyphEditNoneIconCaption, "None"},
        {&DialogTexts::ButtonEditCaption, "Customize Button"},
        {&DialogTexts::ButtonEditCaptionLabel, "Caption"},
        {&DialogTexts::ButtonEditHintLabel, "Hint"},
        {&DialogTexts::ButtonEditIconLabel, "Icon"},
        {&DialogTexts::ButtonEditCaptionCheck, "Show Caption"},
        {&DialogTexts::ButtonEditVisibleCheck, "Visible"},
        {&DialogTexts::Customize, "Customize"},
    };
    for (const auto& t : texts) {
        // The expected text is printed on failure to show which row went wrong, as the loop itself
        // gives the same line for all of them.
        EXPECT_EQ(settings.*t.text, QString::fromLatin1(t.value)) << t.value;
    }
    EXPECT_TRUE(settings.EditCaption && settings.EditGlyphPosition && settings.EditGlyph &&
                settings.EditGlyphVisible);
    EXPECT_FALSE(settings.LargeIcon);
}

TEST(CustomizerDefaults, WritersCopyIntoTheOwnedObjects) {
    AdvToolBar::ROdeVavaZirUrezivedez customizer(nullptr);
    AdvToolBar::TDialogSettings settings;
    settings.Customize = QStringLiteral("Anpassen");
    settings.LargeIcon = true;
    customizer.SetDialogSettings(&settings);
    EXPECT_EQ(customizer.DialogSettings()->Customize, QStringLiteral("Anpassen"));
    EXPECT_TRUE(customizer.DialogSettings()->LargeIcon);
    // The addresses must differ: the customizer keeps its own settings object and takes over the
    // values, so the local one may go out of scope.
    EXPECT_NE(customizer.DialogSettings(), &settings);

    AdvToolBar::TCustomizedOptions options;
    options.SetDeleteAll(true);
    int changes = 0;
    // The handler is hung on the customizer's own options object and must survive the assignment,
    // which is meant to bring over the switches.
    customizer.Options()->OnChange = [&](TObject*) { ++changes; };
    customizer.SetOptions(&options);
    // The second call brings the same values. The first turns DeleteAll from its default false to
    // true and tells once; now nothing differs, so the count stays at 1.
    customizer.SetOptions(&options);
    EXPECT_TRUE(customizer.Options()->DeleteAll());
    EXPECT_EQ(changes, 1) << "only a changed switch tells";

    AdvToolBar::TButtonProperties props;
    // Visible starts false and Glyph starts true, so turning both round shows that the copy can
    // switch a property on as well as off.
    props.SetVisible(true);
    props.SetGlyph(false);
    customizer.SetButtonProperties(&props);
    EXPECT_TRUE(customizer.ButtonProperties()->Visible());
    EXPECT_FALSE(customizer.ButtonProperties()->Glyph());
}

class Customizer : public CustomizerForm {};

TEST_F(Customizer, CommandCaptionsTakeUnderscoresForSpaces) {
    AdvToolBar::TATBCommands& commands = *customizer->Commands();
    AdvToolBar::TATBCommand* const typed = commands.Add();
    typed->SetCaption(QStringLiteral("Open File"));
    EXPECT_EQ(typed->Caption(), QStringLiteral("Open_File"));
    // A command that has just been added has no item index yet, and -1 stands for that.
    EXPECT_EQ(typed->ItemIndex(), -1);

    auto* const action = new TAction(form_.get());
    action->SetCaption(QStringLiteral("Save As Copy"));
    // Inserting at 0 moves the typed command from index 0 to index 1, which the check on Items(1)
    // and the later SetItems(1, ...) rely on.
    AdvToolBar::TATBCommand* const fromAction = commands.Insert(0);
    fromAction->SetAction(action);
    EXPECT_EQ(fromAction->Caption(), QStringLiteral("Save_As_Copy"));
    EXPECT_EQ(commands.Items(1), typed);

    // Assigning copies the caption and the handler, not the action.
    int executed = 0;
    fromAction->OnExecute = [&](TObject*) { ++executed; };
    // Overwrites the contents of the command at index 1 and does not replace the object, so typed
    // stays valid and can be read below.
    commands.SetItems(1, fromAction);
    EXPECT_EQ(typed->Caption(), QStringLiteral("Save_As_Copy"));
    EXPECT_EQ(typed->Action(), nullptr);
    // Calls the handler through the command that received the copy. The counter was bound on
    // fromAction, so a count of 1 proves that the handler came across.
    typed->OnExecute(nullptr);
    EXPECT_EQ(executed, 1);

    // A freed action is forgotten.
    delete action;
    // The command must drop its pointer when the action is destroyed, or the next read of Action
    // would return a dead object.
    EXPECT_EQ(fromAction->Action(), nullptr);
}

TEST_F(Customizer, LinksFollowTheToolBarAndImageLists) {
    Link();
    EXPECT_EQ(toolBar->Customizer(), customizer);
    AdvToolBar::TAdvToolBar* const other = NewToolBar();
    // The link has two ends. Moving the customizer to another toolbar must clear the back pointer
    // of the first one as well as set that of the second.
    customizer->SetAdvToolBar(other);
    EXPECT_EQ(toolBar->Customizer(), nullptr);
    EXPECT_EQ(other->Customizer(), customizer);

    auto* const large = new TImageList(form_.get());
    auto* const small = new TImageList(form_.get());
    customizer->SetLargeImages(large);
    customizer->SetSmallImages(small);
    // The image lists are freed while still linked, so the customizer must learn of it and reset
    // both pointers.
    delete large;
    delete small;
    EXPECT_EQ(customizer->LargeImages(), nullptr);
    EXPECT_EQ(customizer->SmallImages(), nullptr);
    delete other;
    EXPECT_EQ(customizer->AdvToolBar(), nullptr);

    Link();
    // Frees the customizer first this time, so the toolbar's end is the one that has to be
    // cleared. The fixture's customizer pointer is stale from here on and must not be used.
    delete customizer;
    EXPECT_EQ(toolBar->Customizer(), nullptr);
}

TEST_F(Customizer, ShowAndTheToolBarOpenTheDialog) {
    // Show works on the customizer itself and needs no toolbar. ShowCustomizer starts at the
    // toolbar and does nothing until Link gives it a customizer, hence the counts 1, 1 and 2.
    customizer->Show();
    EXPECT_EQ(customizer->dialogs, 1);
    toolBar->ShowCustomizer();
    EXPECT_EQ(customizer->dialogs, 1) << "not linked yet";
    Link();
    toolBar->ShowCustomizer();
    EXPECT_EQ(customizer->dialogs, 2);
}

TEST_F(Customizer, NewFileNameSnapshotsThenLoads) {
    AddButton("A", "Open");
    AddButton("B", "Save");
    Link();
    // Entries made up to and including the link are dropped, so that what follows is caused by
    // SetFileName alone.
    customizer->calls.clear();
    const String path = customizer->FileName();
    customizer->SetFileName(path);
    EXPECT_TRUE(customizer->calls.empty()) << "the same name does nothing";

    const String other = path + QStringLiteral(".other");
    {
        // The block destroys the ini object before the customizer opens the same file. The stored
        // count of 0 makes the load easy to see, as it empties a toolbar of two buttons.
        TIniFile file(other);
        file.WriteInteger(QStringLiteral("Cust"), QStringLiteral("ToolBarItemCount"), 0);
    }
    customizer->SetFileName(other);
    EXPECT_EQ(customizer->calls, (std::vector<std::string>{"snapshot", "load"}));
    EXPECT_EQ(toolBar->ToolBarControlCount(), 0);
    // The snapshot goes into the new file under the customizer's name plus "Org". A load that ran
    // first would have left 0 items to record; the default of -1 would show that no snapshot was
    // written.
    EXPECT_EQ(TIniFile(other).ReadInteger(QStringLiteral("CustOrg"),
                                          QStringLiteral("ToolBarItemCount"), -1),
              2)
        << "the snapshot holds the layout from before the load";
}

// A form built the way the program builds its forms: the toolbar, once loaded, has the
// customizer snapshot the designed layout and then apply the stored one.
TEST_F(Customizer, LoadedToolBarSnapshotsThenAppliesTheStoredLayout) {
    // The stored layout must be in the file before the form finishes loading. Its section is the
    // name given to the customizer below, and it lists just one of the two buttons that the form
    // will have.
    WriteKeys(
        "Loaded",
        {{"ToolBarItemCount", "1"}, {"Name0", "Second"}, {"Name0.ClassName", "ADVTOOLBARBUTTON"}});
    TForm form(nullptr);
    // Loading starts before any component is created, so naming the file, linking the toolbar and
    // adding buttons all happen in the loading state and must not touch the layout.
    form.BeginLoading();
    auto* const bar = new AdvToolBar::TAdvToolBar(&form);
    bar->SetParent(&form);
    auto* const loaded = new CustomizerTesting::TRecordingCustomizer(&form);
    loaded->SetName(QStringLiteral("Loaded"));
    // Points the second customizer at the fixture's layout file, the one WriteKeys has just filled
    // and Read looks into at the end.
    loaded->SetFileName(Ini().FileName());
    loaded->SetAdvToolBar(bar);
    for (const char* name : {"First", "Second"}) {
        auto* const button = new AdvToolBar::TAdvToolBarButton(&form);
        button->SetName(QString::fromLatin1(name));
        button->SetAdvToolBar(bar);
    }
    EXPECT_TRUE(loaded->calls.empty()) << "nothing while loading";
    // The end of loading sets off both steps. By now the toolbar has its two designed buttons, so
    // the snapshot records the whole design before the stored layout is applied.
    form.EndLoading();
    EXPECT_EQ(loaded->calls, (std::vector<std::string>{"snapshot", "load"}));
    ASSERT_EQ(bar->ToolBarControlCount(), 1);
    EXPECT_EQ(bar->ToolBarControls(0)->Name(), QStringLiteral("Second"));
    // The design had First and Second, so the snapshot says 2 although the toolbar now holds 1. A
    // value of 1 would mean that the load came before the snapshot.
    EXPECT_EQ(Read("LoadedOrg", "ToolBarItemCount"), QStringLiteral("2"));
}

}  // namespace
