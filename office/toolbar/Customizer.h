// The toolbar customizer: a non-visual component that lets the end user rearrange one toolbar
// (insert command buttons, glow buttons and separators, delete and reorder items, edit their
// captions, hints, icons and visibility) through its dialog. The changes travel through the
// layout file: the dialog writes it, the customizer rebuilds the toolbar from it. When the
// toolbar has loaded, the customizer snapshots the designed layout into the same file, then
// applies the customized one; the dialog's Reset brings the snapshot back.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/DbgList.h"
#include "platform/core/String.h"

#include <functional>
#include <memory>

class TBasicAction;
class TControl;
class TCustomIniFile;
class TCustomImageList;

namespace AdvToolBar {

class TAdvCustomToolBar;
class ROdeVavaZirUrezivedez;

// One command the dialog offers; every button made for it gets its action and click handler.
class TATBCommand : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;

    // Stored with every space replaced by "_".
    const String& Caption() const { return caption_; }
    void SetCaption(const String& Value);
    // The image the dialog preselects for the command; -1 the no-icon entry.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int Value) { itemIndex_ = Value; }
    // An action with a caption also gives the command its caption.
    TBasicAction* Action() const { return action_; }
    void SetAction(TBasicAction* Value);
    TNotifyEvent OnExecute;

    // From another command: its caption and click handler.
    void Assign(TPersistent* Source) override;

private:
    String caption_;
    int itemIndex_ = -1;
    TBasicAction* action_ = nullptr;
};

class TATBCommands : public TCollection {
public:
    explicit TATBCommands(ROdeVavaZirUrezivedez* AOwner);

    TATBCommand* Add() { return static_cast<TATBCommand*>(TCollection::Add()); }
    TATBCommand* Insert(int Index) { return static_cast<TATBCommand*>(TCollection::Insert(Index)); }
    TATBCommand* Items(int Index) const {
        return static_cast<TATBCommand*>(TCollection::Items(Index));
    }
    void SetItems(int Index, TATBCommand* Value) { Items(Index)->Assign(Value); }
    ROdeVavaZirUrezivedez* Customizer() const { return customizer_; }

private:
    ROdeVavaZirUrezivedez* customizer_;
};

// A persistent whose Boolean switches raise OnChange when they change.
class TCustomizerSwitches : public TPersistent {
public:
    TNotifyEvent OnChange;

protected:
    void Write(bool& Field, bool Value);
};

// Which item properties the user may edit and the layout file carries.
class TButtonProperties : public TCustomizerSwitches {
public:
    bool Caption() const { return caption_; }
    void SetCaption(bool Value) { Write(caption_, Value); }
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool Value) { Write(showCaption_, Value); }
    bool Visible() const { return visible_; }
    void SetVisible(bool Value) { Write(visible_, Value); }
    bool Hint() const { return hint_; }
    void SetHint(bool Value) { Write(hint_, Value); }
    // The image index and the force-image-index flag.
    bool Glyph() const { return glyph_; }
    void SetGlyph(bool Value) { Write(glyph_, Value); }

    void Assign(TPersistent* Source) override;

private:
    bool caption_ = true;
    bool showCaption_ = true;
    bool visible_ = false;
    bool hint_ = true;
    bool glyph_ = true;
};

// Which operations the dialog offers.
class TCustomizedOptions : public TCustomizerSwitches {
public:
    bool AddButton() const { return addButton_; }
    void SetAddButton(bool Value) { Write(addButton_, Value); }
    bool AddGlowButton() const { return addGlowButton_; }
    void SetAddGlowButton(bool Value) { Write(addGlowButton_, Value); }
    bool AddSeparator() const { return addSeparator_; }
    void SetAddSeparator(bool Value) { Write(addSeparator_, Value); }
    bool Delete() const { return delete_; }
    void SetDelete(bool Value) { Write(delete_, Value); }
    bool DeleteAll() const { return deleteAll_; }
    void SetDeleteAll(bool Value) { Write(deleteAll_, Value); }
    bool EditButton() const { return editButton_; }
    void SetEditButton(bool Value) { Write(editButton_, Value); }
    // The move buttons and dragging in the item list.
    bool ReOrder() const { return reOrder_; }
    void SetReOrder(bool Value) { Write(reOrder_, Value); }

    void Assign(TPersistent* Source) override;

private:
    bool addButton_ = true;
    bool addGlowButton_ = true;
    bool addSeparator_ = true;
    bool delete_ = true;
    bool deleteAll_ = false;
    bool editButton_ = true;
    bool reOrder_ = true;
};

// The texts and switches of both dialogs; writing one only stores it.
struct TDialogSettingsValues {
    String Caption = QStringLiteral("Customizer");
    String ToolBarLabel = QStringLiteral("ToolBar Items:");
    String CommandLabel = QStringLiteral("Commands");
    String CaptionLabel = QStringLiteral("Caption");
    String GlyphPosLabel = QStringLiteral("Glyph Position");
    String LargeIconCheck = QStringLiteral("Large Icon");
    String TopHint = QStringLiteral("Move to Top");
    String UpHint = QStringLiteral("Move Up");
    String DownHint = QStringLiteral("Move Down");
    String BottomHint = QStringLiteral("Move to Bottom");
    String AddHint = QStringLiteral("Add Item");
    String AddGlowButtonHint = QStringLiteral("Insert GlowButton");
    String AddSeparatorHint = QStringLiteral("Add Separator");
    String DeleteHint = QStringLiteral("Delete Item");
    String DeleteAllHint = QStringLiteral("Delete All");
    String EditHint = QStringLiteral("Edit Item");
    String OKButtonCaption = QStringLiteral("&Ok");
    String OKButtonHint;
    String CancelButtonCaption = QStringLiteral("&Cancel");
    String CancelButtonHint;
    String ResetButtonCaption = QStringLiteral("&Reset");
    String ResetButtonHint;
    String GlyphPositionLeftCaption = QStringLiteral("Left");
    String GlyphPositionTopCaption = QStringLiteral("Top");
    String GlyphPositionRightCaption = QStringLiteral("Right");
    String GlyphPositionBottomCaption = QStringLiteral("Bottom");
    String GlyphEditNoneIconCaption = QStringLiteral("None");
    String ButtonEditCaption = QStringLiteral("Customize Button");
    String ButtonEditCaptionLabel = QStringLiteral("Caption");
    String ButtonEditHintLabel = QStringLiteral("Hint");
    String ButtonEditIconLabel = QStringLiteral("Icon");
    String ButtonEditCaptionCheck = QStringLiteral("Show Caption");
    String ButtonEditVisibleCheck = QStringLiteral("Visible");
    // The option drop-down's entry shows this, a space and the toolbar's caption.
    String Customize = QStringLiteral("Customize");
    // The toolbar caption can be edited; the load reads it.
    bool EditCaption = true;
    // The glyph position can be chosen; the load reads and applies it.
    bool EditGlyphPosition = true;
    // Large icons are offered (only with LargeImages); the load reads the choice.
    bool LargeIcon = false;
    bool EditGlyph = true;
    bool EditGlyphVisible = true;
};

class TDialogSettings : public TPersistent, public TDialogSettingsValues {
public:
    void Assign(TPersistent* Source) override;
};

// The dialog's record of one entry of its item list, read by the layout writer.
class TATBItemProp : public TObject {
public:
    // The toolbar item; none for an item added in the dialog.
    TObject* ATBItem = nullptr;
    // Made by the customizer (new in the dialog or by an earlier load).
    bool CustomizerCreated = false;
    // The kind of a new item.
    bool IsATBButton = false;
    bool IsSeparator = false;
    bool IsGlowButton = false;
    int ImageIndex = -1;
    bool ForceImageIndex = false;
    String Caption;
    String Hint;
    bool Visible = true;
    bool ShowCaption = false;
    // Index into the customizer's commands; -1 none.
    int CommandID = -1;
};

using TCustomizerCanShowEvent = std::function<void(TObject* Sender, int& X, int& Y, bool& CanShow)>;

class ROdeVavaZirUrezivedez : public TComponent {
public:
    explicit ROdeVavaZirUrezivedez(TComponent* AOwner);
    ~ROdeVavaZirUrezivedez() override;

    TAdvCustomToolBar* AdvToolBar() const { return advToolBar_; }
    // Links the toolbar to this customizer (and unlinks the previous one).
    void SetAdvToolBar(TAdvCustomToolBar* Value);
    TATBCommands* Commands() const { return commands_.get(); }
    void SetCommands(TATBCommands* Value) { commands_->Assign(Value); }
    TButtonProperties* ButtonProperties() const { return buttonProperties_.get(); }
    void SetButtonProperties(TButtonProperties* Value) { buttonProperties_->Assign(Value); }
    TCustomizedOptions* Options() const { return options_.get(); }
    void SetOptions(TCustomizedOptions* Value) { options_->Assign(Value); }
    TDialogSettings* DialogSettings() const { return dialogSettings_.get(); }
    void SetDialogSettings(TDialogSettings* Value) { dialogSettings_->Assign(Value); }
    bool EnablePersistence() const { return enablePersistence_; }
    void SetEnablePersistence(bool Value) { enablePersistence_ = Value; }
    // The layout file. A different name at run time snapshots the toolbar into the new file,
    // then applies the customized layout found there.
    const String& FileName() const { return fileName_; }
    void SetFileName(const String& Value);
    TCustomImageList* LargeImages() const { return largeImages_; }
    void SetLargeImages(TCustomImageList* Value);
    TCustomImageList* SmallImages() const { return smallImages_; }
    void SetSmallImages(TCustomImageList* Value);

    // Shows the customize dialog.
    void Show() { ShowCustomizeDialog(); }
    // Applies the customized layout to the toolbar.
    virtual void LoadToolBarLayout();
    // Shows the customize dialog below the toolbar's right end, kept on the work area; OK with
    // a change applies the written layout, Reset brings the snapshot back
    // (CustomizerShow.cpp).
    virtual void ShowCustomizeDialog();
    // Brings the snapshot back and forgets the customized layout.
    virtual void RestoreInitialLayout();
    // Writes the toolbar's current layout as the snapshot.
    virtual void SaveInitialLayout();

    // The first item of the toolbar named Name, case ignored; none for an empty name.
    TControl* FindToolBarControl(const String& Name) const;
    // The items a load took off the toolbar (TComponent pointers); a restore puts them back.
    const TDbgList& DeleteItems() const { return deleteItems_; }

    TCustomizerCanShowEvent OnCanShow;
    TNotifyEvent OnBeforeDisplay;
    TNotifyEvent OnAfterPost;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // The layout file, or none when persistence is off, no file is named or the component is
    // being designed.
    std::unique_ptr<TCustomIniFile> OpenLayoutFile() const;
    // Takes an item off the toolbar without freeing it; a restore puts it back.
    void DetachItem(TControl* Item);
    void TakeOffToolBar(TControl* Item);
    void ReattachDetachedItems();
    // The large images for Large = 1, else the small ones; none set leaves the toolbar's.
    void TakeImages(int Large);

    TAdvCustomToolBar* advToolBar_ = nullptr;
    std::unique_ptr<TATBCommands> commands_;
    std::unique_ptr<TButtonProperties> buttonProperties_;
    std::unique_ptr<TCustomizedOptions> options_;
    std::unique_ptr<TDialogSettings> dialogSettings_;
    bool enablePersistence_ = true;
    String fileName_ = QStringLiteral(".\\untitled.ini");
    TCustomImageList* largeImages_ = nullptr;
    TCustomImageList* smallImages_ = nullptr;
    TDbgList deleteItems_;  // not owned
};

}  // namespace AdvToolBar
