// A form with a toolbar "Bar" and a customizer "Cust" whose layout file lies in a temporary
// folder, with helpers that put named items on the toolbar, write and read the layout file,
// and build the customize dialog's item list.
#pragma once

#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"
#include "tests/office/toolbar/ToolBarForm.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace CustomizerTesting {

// Records the dialog requests and the order of the snapshot and the load.
class TRecordingCustomizer : public AdvToolBar::ROdeVavaZirUrezivedez {
public:
    using ROdeVavaZirUrezivedez::ROdeVavaZirUrezivedez;

    // Counts the request and does not call the base class, so no real dialog comes up and a test
    // can go on straight after the click or call that asked for it.
    void ShowCustomizeDialog() override { ++dialogs; }
    // Logs its name first and then runs the real work, so calls holds the order in which the steps
    // were entered while the layout file is still written as usual.
    void SaveInitialLayout() override {
        calls.emplace_back("snapshot");
        ROdeVavaZirUrezivedez::SaveInitialLayout();
    }
    void LoadToolBarLayout() override {
        calls.emplace_back("load");
        ROdeVavaZirUrezivedez::LoadToolBarLayout();
    }

    int dialogs = 0;
    // Nothing in this class empties the list. Entries from set-up and linking stay in it, so a
    // test that compares an exact sequence has to clear it first or use a fresh customizer.
    std::vector<std::string> calls;
};

}  // namespace CustomizerTesting

class CustomizerForm : public ToolBarForm {
protected:
    using Key = std::pair<const char*, const char*>;

    void SetUp() override {
        ToolBarForm::SetUp();
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs with a layout path that points nowhere.
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("layout.ini"));
        toolBar = NewToolBar();
        toolBar->SetName(QStringLiteral("Bar"));
        toolBar->SetCaption(QStringLiteral("Standard"));
        customizer = new CustomizerTesting::TRecordingCustomizer(form_.get());
        // The name doubles as the section in the layout file: the stored layout is under "Cust"
        // and the snapshot under "CustOrg". A test that writes or reads keys has to use the same
        // name.
        customizer->SetName(QStringLiteral("Cust"));
        // Not linked yet, so naming the file reads and writes nothing.
        customizer->SetFileName(path_);
    }

    // Left to each test, so that it can first put items on the toolbar, write the layout file or
    // replace the toolbar while the customizer does not yet point to it.
    void Link() { customizer->SetAdvToolBar(toolBar); }

    // The name and caption are set before the button joins the toolbar, so the toolbar receives an
    // item that can already be told apart by name.
    AdvToolBar::TAdvToolBarButton* AddButton(const char* Name, const char* Caption = "") {
        auto* const button = new AdvToolBar::TAdvToolBarButton(form_.get());
        button->SetName(QString::fromLatin1(Name));
        button->SetCaption(QString::fromLatin1(Caption));
        button->SetAdvToolBar(toolBar);
        return button;
    }
    AdvToolBar::TAdvToolBarSeparator* AddSeparator(const char* Name) {
        auto* const separator = new AdvToolBar::TAdvToolBarSeparator(form_.get());
        separator->SetName(QString::fromLatin1(Name));
        separator->SetAdvToolBar(toolBar);
        return separator;
    }
    // A glow button joins by becoming a child of the toolbar, unlike the buttons and separators
    // above, which are handed the toolbar through SetAdvToolBar. Its bounds are set first, so the
    // toolbar meets it at left 1000, 23 wide and 22 high.
    TAdvGlowButton* AddGlow(const char* Name, const char* Caption = "") {
        auto* const glow = new TAdvGlowButton(form_.get());
        glow->SetName(QString::fromLatin1(Name));
        glow->SetCaption(QString::fromLatin1(Caption));
        glow->SetBounds(1000, 0, 23, 22);
        glow->SetParent(toolBar);
        return glow;
    }

    // The toolbar's items by name, in list order.
    std::vector<String> ItemNames() const {
        std::vector<String> names;
        for (int i = 0; i < toolBar->ToolBarControlCount(); ++i) {
            names.push_back(toolBar->ToolBarControls(i)->Name());
        }
        return names;
    }
    // Turns plain literals into the type ItemNames returns, so that one comparison of the two
    // vectors checks the names, their number and their order.
    static std::vector<String> Names(std::initializer_list<const char*> List) {
        std::vector<String> names;
        for (const char* name : List) {
            names.push_back(QString::fromLatin1(name));
        }
        return names;
    }

    const String& LayoutPath() const { return path_; }
    // Opens the file anew on each call, so no test keeps an ini object across the customizer's own
    // work on the same file.
    TIniFile Ini() const { return TIniFile(path_); }
    // Writes through a single file object, in the order given. Sections and key names are read as
    // Latin-1 but values as UTF-8, so a stored caption may hold other characters.
    void WriteKeys(const char* Section, std::initializer_list<Key> Keys) const {
        TIniFile file = Ini();
        for (const Key& key : Keys) {
            file.WriteString(QString::fromLatin1(Section), QString::fromLatin1(key.first),
                             QString::fromUtf8(key.second));
        }
    }
    String Read(const char* Section, const char* Name) const {
        return Ini().ReadString(QString::fromLatin1(Section), QString::fromLatin1(Name),
                                QStringLiteral("<none>"));
    }
    bool Has(const char* Section, const char* Name) const {
        return Ini().ValueExists(QString::fromLatin1(Section), QString::fromLatin1(Name));
    }

    // The dialog's item list: records for existing buttons, separators and glow buttons.
    AdvToolBar::TATBItemProp* ExistingEntry(TControl* Item) {
        // The record points to the live control and leaves CustomizerCreated unset, which sets it
        // apart from the records for items that the dialog is to add.
        auto* const record = NewRecord();
        record->ATBItem = Item;
        record->Caption = Item->Caption();
        // The list shows the caption and falls back to the name: a button A with caption "Open" is
        // listed as "Open", and one without a caption as "A".
        entries.AddObject(Item->Caption().isEmpty() ? Item->Name() : Item->Caption(), record);
        return record;
    }
    // Describes a button that does not exist as a control yet, so ATBItem is left alone. Glow
    // picks which one of the two kind flags is set; the other keeps its default.
    AdvToolBar::TATBItemProp* NewButtonEntry(const char* Text, int CommandID, bool Glow) {
        auto* const record = NewRecord();
        record->CustomizerCreated = true;
        (Glow ? record->IsGlowButton : record->IsATBButton) = true;
        record->Caption = QString::fromLatin1(Text);
        record->Hint = QString::fromLatin1(Text);
        record->CommandID = CommandID;
        entries.AddObject(QString::fromLatin1(Text), record);
        return record;
    }
    // The list text is the same for every new separator, so the given name travels in the record's
    // Caption instead.
    AdvToolBar::TATBItemProp* NewSeparatorEntry(const String& Name) {
        auto* const record = NewRecord();
        record->CustomizerCreated = true;
        record->IsSeparator = true;
        record->Caption = Name;
        entries.AddObject(QStringLiteral("Separator"), record);
        return record;
    }

    AdvToolBar::TAdvToolBar* toolBar = nullptr;
    CustomizerTesting::TRecordingCustomizer* customizer = nullptr;
    TStringList entries;

private:
    AdvToolBar::TATBItemProp* NewRecord() {
        // Each record is allocated on its own, so its address stays the same when the vector
        // grows. The entries list and the callers hold these plain pointers, while records_ keeps
        // the ownership.
        records_.push_back(std::make_unique<AdvToolBar::TATBItemProp>());
        return records_.back().get();
    }

    // Removes the folder with the layout file when the fixture is destroyed, so no stored layout
    // carries over into the next test.
    QTemporaryDir dir_;
    String path_;
    std::vector<std::unique_ptr<AdvToolBar::TATBItemProp>> records_;
};
