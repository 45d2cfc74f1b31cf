// TGDIPButton: the appearance object that paints the face of the smooth push button, toggle
// button and tab: a drop shadow, a glass (or flat) body, an optional bevel ring, and a picture
// and caption laid out around each other. The owner control keeps caption, colours and state
// and passes them to Draw.
#pragma once

#include "gdiplus/GDIPButtonShapes.h"
#include "gdiplus/GDIPFill.h"
#include "platform/core/SettingChange.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Edit.h"

#include <functional>
#include <memory>

class TCustomImageList;
class TGDIPPictureContainer;
class TGPGraphics;

// In the unit's namespace: the instruments' bevel lines also have a blNone.
namespace GDIPFill {
enum TGDIPButtonLayout : std::uint8_t {
    blPictureLeft,
    blPictureRight,
    blPictureBottom,
    blPictureTop,
    blNone,
};
}  // namespace GDIPFill
using TFontStoredEvent = std::function<void(TObject* Sender, bool& IsStored)>;

// Where the caption and the picture of a face go (Draw's steps 7 and 8), apart from the
// painting so that the placement rules can be checked on their own.
struct TGDIPButtonFaceLayout {
    GDIPFill::TGDIPButtonLayout Effective = GDIPFill::blPictureLeft;
    TGPRectF LayoutRect{};  // where the caption is laid out (after step 8)
    TGPRectF TextBox{};     // the measured caption box: width tw, height th
    TGPPointF TextOrigin{};
    TGPRectF PictureRect{};  // empty when there is no picture
};

class TGDIPButton : public TPersistent {
public:
    TGDIPButton();
    ~TGDIPButton() override;
    TGDIPButton(const TGDIPButton&) = delete;
    TGDIPButton& operator=(const TGDIPButton&) = delete;

    // Copies the look settings of another face (not Rounding, the picture sources, names or
    // indexes), then Changed; other sources are ignored.
    void Assign(TPersistent* Source) override;
    void BeginUpdate() { ++updateCount_; }
    // No lower bound and no notification: an unbalanced call silences Changed until balanced.
    void EndUpdate() { --updateCount_; }
    virtual void Changed();
    bool FontIsStored() const;
    // The owner's component notifications: a removed container or image list is forgotten.
    void DoNotification(TComponent* AOwner, TComponent* AComponent, TOperation AOperation);

    void Draw(TGPGraphics* g, const String& Caption, int x, int y, int Width, int Height,
              int VerticalSpacing, int HorizontalSpacing, TColor Color, TColor ColorDown,
              TColor BevelColor, TColor TextColor, bool Shadow, bool Down, bool Bevel,
              bool VerticalText, bool RightToLeft, TFillRoundingType RoundingType,
              TAdvGDIPPicture* APicture, int TextW, int TextH, bool WW, int AImageIndex,
              const String& APictureName);

    // The picture Draw shows: APicture, replaced by the container's or the image list's.
    std::unique_ptr<TAdvGDIPPicture> ResolvePicture(TAdvGDIPPicture* APicture, int AImageIndex,
                                                    const String& APictureName) const;
    // The layout Draw uses for a face of this size (after the shadow's reduction), with a
    // picture of pw x ph (0 x 0: none); Measure gives the caption box for a layout rectangle.
    TGDIPButtonFaceLayout Layout(bool HasCaption, int x, int y, int Width, int Height, int vs,
                                 int hs, bool Down, bool VerticalText, bool RightToLeft, int pw,
                                 int ph,
                                 const std::function<TGPRectF(const TGPRectF&)>& Measure) const;

    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* Value);
    GDIPFill::TGDIPButtonLayout Layout() const { return layout_; }
    void SetLayout(GDIPFill::TGDIPButtonLayout v) { Set(layout_, v); }
    int Spacing() const { return spacing_; }
    void SetSpacing(int v) { Set(spacing_, v); }
    int ShiftDown() const { return shiftDown_; }
    void SetShiftDown(int v) { Set(shiftDown_, v); }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v) { Set(alignment_, v); }
    TColor FocusColor() const { return focusColor_; }
    void SetFocusColor(TColor v) { Set(focusColor_, v); }
    TAlignment PictureAlignment() const { return pictureAlignment_; }
    void SetPictureAlignment(TAlignment v) { Set(pictureAlignment_, v); }
    bool SimpleLayout() const { return simpleLayout_; }
    void SetSimpleLayout(bool v) { Set(simpleLayout_, v); }
    TGDIPPictureContainer* PictureContainer() const { return pictureContainer_; }
    void SetPictureContainer(TGDIPPictureContainer* v) { Set(pictureContainer_, v); }
    TCustomImageList* ImageList() const { return imageList_; }
    void SetImageList(TCustomImageList* v) { Set(imageList_, v); }
    const String& PictureName() const { return pictureName_; }
    void SetPictureName(const String& v) { Set(pictureName_, v); }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int v) { Set(imageIndex_, v); }
    int DisabledImageIndex() const { return disabledImageIndex_; }
    void SetDisabledImageIndex(int v) { Set(disabledImageIndex_, v); }
    const String& DisabledPictureName() const { return disabledPictureName_; }
    void SetDisabledPictureName(const String& v) { Set(disabledPictureName_, v); }
    int GlowPercentage() const { return glowPercentage_; }
    void SetGlowPercentage(int v) { Set(glowPercentage_, v); }
    int Rounding() const { return rounding_; }
    void SetRounding(int v) { Set(rounding_, v); }
    bool PictureStretch() const { return pictureStretch_; }
    void SetPictureStretch(bool v) { Set(pictureStretch_, v); }
    TPictureMode PictureStretchMode() const { return pictureStretchMode_; }
    void SetPictureStretchMode(TPictureMode v) { Set(pictureStretchMode_, v); }
    bool WordWrapping() const { return wordWrapping_; }
    void SetWordWrapping(bool v) { Set(wordWrapping_, v); }

    TNotifyEvent OnChange;
    TNotifyEvent OnFontChange;
    TFontStoredEvent OnIsFontStored;

protected:
    void FontChanged();

private:
    template <typename T>
    void Set(T& field, const T& value) {
        if (StoreChanged(field, value))
            Changed();
    }
    void DrawBody(TGPGraphics* g, int x, int y, int Width, int Height, int vs, int hs, TColor C,
                  TColor BevelColor, bool Bevel, TFillRoundingType RoundingType) const;

    int updateCount_ = 0;
    std::unique_ptr<TFont> font_;
    GDIPFill::TGDIPButtonLayout layout_ = GDIPFill::blPictureLeft;
    int spacing_ = 3;
    int shiftDown_ = 1;
    TAlignment alignment_ = taCenter;
    TColor focusColor_ = 0;
    TAlignment pictureAlignment_ = taRightJustify;
    bool simpleLayout_ = false;
    TGDIPPictureContainer* pictureContainer_ = nullptr;
    TCustomImageList* imageList_ = nullptr;
    String pictureName_;
    int imageIndex_ = -1;
    int disabledImageIndex_ = -1;
    String disabledPictureName_;
    int glowPercentage_ = 100;
    int rounding_ = 8;
    bool pictureStretch_ = false;
    TPictureMode pictureStretchMode_ = pmNormal;
    bool wordWrapping_ = true;
};

// The layout with the picture on the other sides, for vertical text (Draw's step 2).
GDIPFill::TGDIPButtonLayout EffectiveButtonLayout(GDIPFill::TGDIPButtonLayout Layout,
                                                  bool VerticalText, bool RightToLeft);
// Face colour for the state (Draw's step 3): pressed without ColorDown is Color at 70 % value.
TColor ButtonFaceColor(TColor Color, TColor ColorDown, bool Down);
