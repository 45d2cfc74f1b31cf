// The panels of the Office-style status bar: TAdvOfficeStatusPanel and its collection
// TAdvOfficeStatusPanels. Every write tells the bar what to repaint; a text write repaints
// the whole bar at its next paint.
#pragma once

#include "edits/AdvOfficeStatusProgress.h"
#include "edits/AdvOfficeStatusTypes.h"
#include "gdiplus/AdvHintInfo.h"
#include "platform/core/StringList.h"
#include "platform/graphics/Geometry.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <memory>

class TImageList;

namespace AdvOfficeStatusBar {

class TAdvOfficeStatusBar;
class TAdvOfficeStatusPanels;

class TAdvOfficeStatusPanel : public TCollectionItem {
public:
    explicit TAdvOfficeStatusPanel(TCollection* Collection);
    ~TAdvOfficeStatusPanel() override;

    // From another panel: the text, sizes, style, formats, progress and hint settings; the
    // image index, offsets, image list, animation, Enabled, Button and reading order stay.
    void Assign(TPersistent* Source) override;
    String DisplayName() const override;

    TAdvOfficeStatusBar* StatusBar() const;
    // The panel's rectangle on the bar, as hit tests and invalidation use it.
    TRect Rect() const;

    const String& Text() const { return text_; }
    void SetText(const String& Value);
    int Width() const { return width_; }
    void SetWidth(int Value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment Value);
    TAdvOfficeStatusPanelBevel Bevel() const { return bevel_; }
    void SetBevel(TAdvOfficeStatusPanelBevel Value) { bevel_ = Value; }
    TBiDiMode BiDiMode() const { return biDiMode_; }
    void SetBiDiMode(TBiDiMode Value);
    bool ParentBiDiMode() const { return parentBiDiMode_; }
    void SetParentBiDiMode(bool Value);
    // Follows the bar's reading order while ParentBiDiMode is set.
    void ParentBiDiModeChanged();
    bool UseRightToLeftReading() const;
    bool UseRightToLeftAlignment() const;
    TAdvOfficeStatusPanelStyle Style() const { return style_; }
    void SetStyle(TAdvOfficeStatusPanelStyle Value);
    const String& TimeFormat() const { return timeFormat_; }
    void SetTimeFormat(const String& Value);
    const String& DateFormat() const { return dateFormat_; }
    void SetDateFormat(const String& Value);
    TProgressStyle* Progress() const { return progress_.get(); }
    void SetProgress(TProgressStyle* Value);
    int HTMLOffsetX() const { return htmlOffsetX_; }
    void SetHTMLOffsetX(int Value);
    int HTMLOffsetY() const { return htmlOffsetY_; }
    void SetHTMLOffsetY(int Value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int Value);
    TImageList* AnimationImages() const { return animationImages_; }
    void SetAnimationImages(TImageList* Value);
    int AnimationDelay() const { return animationDelay_; }
    // Negative delays are ignored.
    void SetAnimationDelay(int Value);
    bool Animated() const { return animated_; }
    void SetAnimated(bool Value);
    int AnimIndex() const { return animIndex_; }
    void SetAnimIndex(int Value) { animIndex_ = Value; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    TPanelAppearanceStyle AppearanceStyle() const { return appearanceStyle_; }
    void SetAppearanceStyle(TPanelAppearanceStyle Value);
    TAdvHintInfo* OfficeHint() const { return officeHint_.get(); }
    void SetOfficeHint(TAdvHintInfo* Value) { officeHint_->Assign(Value); }
    bool Button() const { return button_; }
    void SetButton(bool Value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value);
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int Value) { minWidth_ = Value; }
    bool UpdateNeeded() const { return updateNeeded_; }
    void SetUpdateNeeded(bool Value) { updateNeeded_ = Value; }

    // Progress.Position grows by one while below Max.
    void StepIt();

    // The image-index list of a psImageList panel; -1 past its end.
    int GetImageIndexes(int Index) const;
    // Pads the list with -1 up to Index, then stores Value there.
    void SetImageIndexes(int Index, int Value);
    void ClearImageIndexes() { imageIndexes_->Clear(); }
    int ImageCount() const { return imageIndexes_->Count(); }

private:
    TAdvOfficeStatusPanels* Panels() const;
    // The panel itself changed, then the bar's change notice.
    void PanelChanged();
    // The whole collection changed, then the bar's change notice.
    void AllPanelsChanged();
    void NotifyPanelsChange() const;
    void RunAutoSize() const;
    // Style, text or images changed: the bar's timer may be needed, or no longer.
    void TimingChanged() const;

    String text_;
    int width_ = 50;
    TAlignment alignment_ = taLeftJustify;
    TAdvOfficeStatusPanelBevel bevel_ = pbNone;
    TBiDiMode biDiMode_ = bdLeftToRight;
    bool parentBiDiMode_ = true;
    TAdvOfficeStatusPanelStyle style_ = psHTML;
    bool updateNeeded_ = false;
    String timeFormat_;
    String dateFormat_;
    int animIndex_ = 0;
    std::unique_ptr<TProgressStyle> progress_;
    int htmlOffsetY_ = 1;
    int htmlOffsetX_ = 1;
    int imageIndex_ = -1;
    std::unique_ptr<TStringList> imageIndexes_;
    TImageList* animationImages_ = nullptr;
    int animationDelay_ = 0;
    bool animated_ = false;
    bool enabled_ = true;
    TPanelAppearanceStyle appearanceStyle_ = psLight;
    std::unique_ptr<TAdvHintInfo> officeHint_;
    bool button_ = false;
    bool autoSize_ = false;
    int minWidth_ = 20;
};

class TAdvOfficeStatusPanels : public TCollection {
public:
    explicit TAdvOfficeStatusPanels(TAdvOfficeStatusBar* StatusBar);

    // Raises EArgumentOutOfRangeException "Argument out of range" outside 0..Count-1.
    TAdvOfficeStatusPanel* GetItem(int Index) const;
    // The panel at Index takes Value's settings; same index check.
    void SetItem(int Index, TAdvOfficeStatusPanel* Value);
    TAdvOfficeStatusPanel* Items(int Index) const { return GetItem(Index); }
    TAdvOfficeStatusPanel* Add() { return static_cast<TAdvOfficeStatusPanel*>(TCollection::Add()); }
    TAdvOfficeStatusBar* StatusBar() const { return statusBar_; }

protected:
    // A changed panel is marked and its area invalidated; then the bar paints at once and the
    // change event fires.
    void Update(TCollectionItem* Item) override;

private:
    TAdvOfficeStatusBar* statusBar_;
};

}  // namespace AdvOfficeStatusBar
