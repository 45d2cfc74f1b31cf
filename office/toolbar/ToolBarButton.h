// The light-weight push, check and drop-down button of a toolbar, a toolbar container or the
// quick access toolbar: a glyph (image-list image, own bitmap per state or picture), an
// optional caption beside, above or below it, and an optional drop-down section. Buttons of one
// parent with the same GroupIndex act as radio buttons. On a vertical host it turns and writes
// its caption rotated. Its colours come from its own appearance or its host's styler.
#pragma once

#include "office/toolbar/ToolBarControl.h"
#include "platform/ui/ActnList.h"

#include <memory>

class TAdvHintInfo;
class TAdvPopupMenu;
class TBitmap;
class TCanvas;
class TCustomImageList;
class TFont;
class TMenuItem;
class TPicture;
class TRootItem;
class TTimer;

namespace AdvToolBar {

class TButtonAppearance;
class TCustomAdvToolBarStyler;

enum TAdvToolButtonStyle { tasButton, tasCheck };
// The state painting reads; absExclusive: held down as a group or check member.
enum TAdvButtonState { absUp, absDisabled, absDown, absDropDown, absExclusive };
// rdNormal reads top to bottom, rdReverse bottom to top.
enum TRotateDirection { rdNormal, rdReverse };

// Fixed positions of glyph and caption instead of the computed layout.
class TAdvToolBarButtonDrawPosition : public TPersistent {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value) { Write(enabled_, Value); }
    int TextX() const { return textX_; }
    void SetTextX(int Value) { Write(textX_, Value); }
    int TextY() const { return textY_; }
    void SetTextY(int Value) { Write(textY_, Value); }
    int ImageX() const { return imageX_; }
    void SetImageX(int Value) { Write(imageX_, Value); }
    int ImageY() const { return imageY_; }
    void SetImageY(int Value) { Write(imageY_, Value); }
    // From another draw position, silently; any other source is ignored.
    void Assign(TPersistent* Source) override;

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Write(T& Field, T Value) {
        if (Field != Value) {
            Field = Value;
            if (OnChange) {
                OnChange(this);
            }
        }
    }

    bool enabled_ = false;
    int textX_ = 0;
    int textY_ = 0;
    int imageX_ = 0;
    int imageY_ = 0;
};

class TAdvCustomToolBarButton;

class TAdvToolBarButtonActionLink : public TControlActionLink {
public:
    explicit TAdvToolBarButtonActionLink(TAdvCustomToolBarButton* AClient);
    bool IsCheckedLinked() const override;
    bool IsGroupIndexLinked() const override;
    void SetChecked(bool Value) override;
    void SetGroupIndex(int Value) override;

private:
    TAdvCustomToolBarButton* client_;
};

class TAdvCustomToolBarButton : public TAdvCustomToolBarControl {
public:
    explicit TAdvCustomToolBarButton(TComponent* AOwner);
    ~TAdvCustomToolBarButton() override;

    void WndProc(TMessage& Message) override;
    void SetParent(TWinControl* AParent) override;
    void AdjustSize() override;

    // ---- the four virtual operations ----
    virtual void DrawButtonContent(TCanvas* Canvas, TRect R, TBitmap* Glyph, TColor TextColor);
    virtual void DrawButton(TCanvas* Canvas);
    virtual bool IsMenuButton() const { return false; }
    virtual int GetVersionNr() const { return 0x06010300; }

    // Rebuilds the grey silhouette drawn under a hot glyph.
    void GenerateShade();
    void SetMenuItem(TMenuItem* Item);
    TMenuItem* MenuItem() const { return menuItem_; }
    void ResetState();
    int VisibleMenuItemCount() const;
    void SetGrouped(bool Value) { grouped_ = Value; }
    void SetForceImageIndex(bool Value) { forceImageIndex_ = Value; }
    bool ForceImageIndex() const { return forceImageIndex_; }
    // Made by the toolbar customizer, and the index of the customizer command it is bound to
    // (-1 none).
    bool CustomizerCreated() const { return customizerCreated_; }
    void SetCustomizerCreated(bool Value) { customizerCreated_ = Value; }
    int CommandID() const { return commandID_; }
    void SetCommandID(int Value) { commandID_ = Value; }
    // The position in the toolbar's item list; -1 without a toolbar host.
    int Index() const;
    bool Hot() const { return propHot_; }
    void SetHot(bool Value);
    TAdvButtonState State() const { return state_; }
    bool MenuSel() const { return menuSel_; }
    bool MouseInControl() const { return mouseInControl_; }
    // Menu-bar buttons the toolbar made for its menu, and those showing a merged menu's item.
    bool ToolBarCreated() const { return toolBarCreated_; }
    void SetToolBarCreated(bool Value) { toolBarCreated_ = Value; }
    bool MergedMenuButton() const { return mergedMenuButton_; }
    void SetMergedMenuButton(bool Value) { mergedMenuButton_ = Value; }
    // The click a shortcut of the button's action runs when the action has no handler.
    void ActionClick() { Click(); }
    // A menu-bar button draws itself pressed and asks its toolbar for its popup.
    void DoDropDown();
    // Asks the toolbar host for the popup of the drop-down menu or menu item.
    bool CheckMenuDropdown();
    // Set by the toolbar while it switches to the button itself, while the popup shows, and
    // after the press that closed it.
    bool InternalClick() const { return internalClick_; }
    void SetInternalClick(bool Value) { internalClick_ = Value; }
    void SetMenuDisplayed(bool Value) { menuDisplayed_ = Value; }
    bool MenuBeingClosed() const { return menuBeingClosed_; }
    // False once the button is freed (a handler run from its popup may free it).
    std::shared_ptr<bool> AliveToken() const { return alive_; }
    void SetMenuBeingClosed(bool Value) { menuBeingClosed_ = Value; }

    // ---- properties ----
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool Value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value);
    TButtonAppearance* Appearance() const { return appearance_.get(); }
    void SetAppearance(TButtonAppearance* Value);
    bool CanRotate() const { return canRotate_; }
    void SetCanRotate(bool Value);
    bool Down() const { return down_; }
    void SetDown(bool Value);
    TAdvToolBarButtonDrawPosition* DrawPosition() const { return drawPosition_.get(); }
    void SetDrawPosition(TAdvToolBarButtonDrawPosition* Value);
    bool DropDownButton() const { return dropDownButton_; }
    void SetDropDownButton(bool Value);
    TAdvPopupMenu* DropDownMenu() const { return dropDownMenu_; }
    void SetDropDownMenu(TAdvPopupMenu* Value);
    bool DropDownSplit() const { return dropDownSplit_; }
    void SetDropDownSplit(bool Value) { dropDownSplit_ = Value; }
    int DropDownSectWidth() const { return dropDownSectWidth_; }
    TBitmap* Glyph() const { return glyph_.get(); }
    void SetGlyph(TBitmap* Value);
    TBitmap* GlyphHot() const { return glyphHot_.get(); }
    void SetGlyphHot(TBitmap* Value);
    TBitmap* GlyphDown() const { return glyphDown_.get(); }
    void SetGlyphDown(TBitmap* Value);
    TBitmap* GlyphDisabled() const { return glyphDisabled_.get(); }
    void SetGlyphDisabled(TBitmap* Value);
    TBitmap* GlyphChecked() const { return glyphChecked_.get(); }
    void SetGlyphChecked(TBitmap* Value);
    TBitmap* GlyphShade() const { return glyphShade_.get(); }
    TGlyphPosition GlyphPosition() const { return glyphPosition_; }
    void SetGlyphPosition(TGlyphPosition Value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int Value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int Value);
    TAdvHintInfo* OfficeHint() const { return officeHint_.get(); }
    void SetOfficeHint(TAdvHintInfo* Value);
    bool ParentStyler() const { return parentStyler_; }
    void SetParentStyler(bool Value);
    TPicture* Picture() const { return picture_.get(); }
    void SetPicture(TPicture* Value);
    TPicture* PictureDisabled() const { return pictureDisabled_.get(); }
    void SetPictureDisabled(TPicture* Value);
    TRotateDirection RotateDirection() const { return rotateDirection_; }
    void SetRotateDirection(TRotateDirection Value);
    bool Shaded() const { return shaded_; }
    void SetShaded(bool Value);
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool Value);
    TAdvToolButtonStyle Style() const { return style_; }
    void SetStyle(TAdvToolButtonStyle Value) { style_ = Value; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);
    int Spacing() const { return spacing_; }
    int OffSet() const { return offSet_; }
    // The quick access toolbar draws its buttons closer to their edges.
    void SetOffSet(int Value) { offSet_ = Value; }
    String Version() const;
    void SetVersion(const String&) {}

    TNotifyEvent OnDropDown;

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;
    void Click() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void ActionChange(TObject* Sender, bool CheckDefaults) override;
    std::unique_ptr<TControlActionLink> CreateActionLink() override;

private:
    friend class TAdvToolBarButtonActionLink;

    // ---- host ----
    // The button turns with a vertical host.
    bool IsVertical() const;
    bool OnGlass() const;
    TCustomAdvToolBarStyler* HostStyler() const;
    TButtonAppearance* SourceAppearance() const;
    TFont* CaptionFont() const;
    TCustomImageList* HostImages() const;
    // The image list and index the glyph comes from (an action's list wins).
    void ImageSource(TCustomImageList*& Images, int& Index) const;
    void HostHideOptionDropDown() const;

    // ---- model ----
    void GlyphChanged();
    void NotifyGroupDown();
    void ButtonPressed(TMessage& Message);
    void MouseEnter();
    void MouseLeave();
    bool KeepsHotOnLeave() const;
    void UnHotTimerTick();
    void DropHotLook();
    void RecheckMouseOver();
    bool InDropDownZone(int X, int Y) const;
    void DropDownPressed();
    // A menu-bar button's press: opens its popup unless that press closed it.
    void MenuPress();
    bool TakesMenuPath() const;
    // Opens DropDownMenu below the button; false when the button was freed meanwhile.
    bool RunDropDownMenu();
    bool Loading() const { return HasState(csLoading); }
    bool Designing() const { return HasState(csDesigning); }
    bool Inside(int X, int Y) const;

    // ---- painting ----
    struct TFaceColors {
        TColor From = clNone;
        TColor To = clNone;
        TColor SectionFrom = clNone;
        TColor SectionTo = clNone;
        TColor Text = clBlack;
        TColor Border = clNone;
        TGradientDirection Direction = gdVertical;
        TBitmap* Glyph = nullptr;
    };
    TFaceColors ChooseFaceColors() const;
    // The pressed, checked and hot rows of an appearance.
    TFaceColors PressedColors(const TButtonAppearance& Look) const;
    TFaceColors CheckedColors(const TButtonAppearance& Look) const;
    TFaceColors HotColors(const TButtonAppearance& Look) const;
    // A menu-bar button's colours: the menu styler's root item while its toolbar is a menu bar.
    TFaceColors ChooseMenuButtonColors() const;
    // The root item of the host styler's menu styler while the host is a menu bar, else none.
    TRootItem* MenuBarRootItem() const;
    void FillFace(TCanvas* Canvas, const TFaceColors& Colors, const TRect& R, const TRect& M) const;
    void DrawBorder(TCanvas* Canvas, TColor Color, const TRect& R, const TRect& M) const;
    void DrawMenuFrame(TCanvas* Canvas, const TRect& M, const TRect& S) const;
    bool WhiteOnMaximizedGlass() const;
    bool FaceIsVertical() const;
    void DrawArrow(TCanvas* Canvas, const TRect& S, TColor Color) const;
    void DrawShade(TCanvas* Canvas, int X, int Y, bool FromImage);
    // Th: the caption's height, the breadth of a turned caption's cell.
    void DrawCaption(TCanvas* Canvas, TRect T, TPoint TP, unsigned F, TColor TextColor,
                     int Th) const;

    std::unique_ptr<TBitmap> glyph_;
    std::unique_ptr<TBitmap> glyphHot_;
    std::unique_ptr<TBitmap> glyphDown_;
    std::unique_ptr<TBitmap> glyphChecked_;
    std::unique_ptr<TBitmap> glyphDisabled_;
    std::unique_ptr<TBitmap> glyphShade_;
    std::unique_ptr<TPicture> picture_;
    std::unique_ptr<TPicture> pictureDisabled_;
    std::unique_ptr<TButtonAppearance> appearance_;
    std::unique_ptr<TAdvToolBarButtonDrawPosition> drawPosition_;
    std::unique_ptr<TAdvHintInfo> officeHint_;
    TTimer* unHotTimer_ = nullptr;  // owned as a component
    TAdvPopupMenu* dropDownMenu_ = nullptr;
    TMenuItem* menuItem_ = nullptr;
    // Cleared when the button is destroyed: a handler run by the drop-down menu may free it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    bool shadedForGlyph_ = false;
    int imageIndex_ = -1;
    bool forceImageIndex_ = false;
    bool parentStyler_ = true;
    TAdvToolButtonStyle style_ = tasButton;
    TAdvButtonState state_ = absUp;
    int groupIndex_ = 0;
    bool down_ = false;
    bool allowAllUp_ = false;
    bool initialDown_ = false;
    bool dropDownButton_ = false;
    bool dropDownSplit_ = true;
    int dropDownSectWidth_ = 12;
    bool showCaption_ = false;
    TGlyphPosition glyphPosition_ = gpLeft;
    int spacing_ = 4;
    int offSet_ = 4;
    bool canRotate_ = true;
    TRotateDirection rotateDirection_ = rdNormal;
    bool transparent_ = true;
    bool shaded_ = true;
    bool autoSize_ = false;
    bool mouseInControl_ = false;
    bool mouseDownInControl_ = false;
    bool dragging_ = false;
    bool propHot_ = false;
    bool menuSel_ = false;
    bool grouped_ = true;
    bool toolBarCreated_ = false;
    bool mergedMenuButton_ = false;
    bool internalClick_ = false;
    bool menuDisplayed_ = false;
    bool menuBeingClosed_ = false;
    bool customizerCreated_ = false;
    int commandID_ = -1;
};

// The published button.
class TAdvToolBarButton : public TAdvCustomToolBarButton {
public:
    using TAdvCustomToolBarButton::TAdvCustomToolBarButton;
};

}  // namespace AdvToolBar
