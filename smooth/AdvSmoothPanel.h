// TAdvSmoothPanel: a container window painted with GDI+ — a fill with gradient, mirror,
// rounding, border, shadow and pictures; a caption bar with a text drawn through a gradient,
// hatch, solid or picture brush, a background strip and a separator line; a block of mini-HTML
// text with clickable anchors; a grip to resize it and a top strip to move it. The look is
// rendered once into an ARGB bitmap and only drawn again until something changes.
#pragma once

#include "gdiplus/AdvGDIP.h"
#include "gdiplus/AdvHintInfo.h"
#include "gdiplus/AdvStyleIF.h"
#include "gdiplus/GDIPFill.h"
#include "platform/ui/CustomControl.h"

#include <cstdint>
#include <functional>
#include <memory>

class TAdvSmoothPanel;

// Assigns Value into Own unless it is Own itself; true when it did.
template <typename T>
bool AssignDistinct(T& Own, T* Value) {
    if (Value == &Own) {
        return false;
    }
    Own.Assign(Value);
    return true;
}
class TCustomImageList;
class TGDIPPictureContainer;
class TIniFile;
struct THtmlGDIPParams;
struct THtmlGDIPResults;

enum TAdvSmoothPanelLocation : std::uint8_t {
    plTopLeft,
    plTopCenter,
    plTopRight,
    plCenterLeft,
    plCenterCenter,
    plCenterRight,
    plBottomLeft,
    plBottomCenter,
    plBottomRight,
    plCustom
};

enum TAdvSmoothPanelTextRenderingHint : std::uint8_t { tAntiAlias, tAntiAliasGridFit, tClearType };

using TAdvSmoothPanelAnchorClickEvent = std::function<void(TObject* Sender, const String& Anchor)>;
using TAdvSmoothPanelDrawEvent =
    std::function<void(TObject* Sender, TCanvas* Canvas, const TRect& Rect)>;

// Where the caption (or the HTML block) of a size tw x th goes in R; counts from R's size,
// not its corner, except for the left column and the top row. plCustom is never passed.
TPoint CaptionPosition(const TGPRectF& R, int tw, int th, TAdvSmoothPanelLocation Location);

class TAdvSmoothPanelCaption : public TPersistent {
public:
    explicit TAdvSmoothPanelCaption(TAdvSmoothPanel* AOwner);
    ~TAdvSmoothPanelCaption() override;

    // From another caption only; LineColor, TextRendering and the background colours stay.
    void Assign(TPersistent* Source) override;
    // The caption keeps nothing in a theme file.
    void SaveToFile(TIniFile& ini, const String& Section) {}
    void LoadFromfile(TIniFile& ini, const String& Section) {}

    TAdvGradientType GradientType() const { return gradientType_; }
    void SetGradientType(TAdvGradientType Value) { Set(gradientType_, Value); }
    TAdvSmoothPanelLocation Location() const { return location_; }
    void SetLocation(TAdvSmoothPanelLocation Value) { Set(location_, Value); }
    TAdvGDIPPicture* Picture() { return picture_.get(); }
    void SetPicture(TAdvGDIPPicture* Value);
    TColor ColorEnd() const { return endColor_; }
    void SetColorEnd(TColor Value) { Set(endColor_, Value); }
    ::HatchStyle HatchStyle() const { return hatchStyle_; }
    void SetHatchStyle(::HatchStyle Value) { Set(hatchStyle_, Value); }
    TFont* Font() { return font_.get(); }
    void SetFont(TFont* Value);
    BYTE OpacityStart() const { return startOpacity_; }
    void SetOpacityStart(BYTE Value) { Set(startOpacity_, Value); }
    const String& Text() const { return text_; }
    void SetText(const String& Value) { Set(text_, Value); }
    int Top() const { return top_; }
    void SetTop(int Value) { Set(top_, Value); }
    int Left() const { return left_; }
    void SetLeft(int Value) { Set(left_, Value); }
    BYTE OpacityEnd() const { return endOpacity_; }
    void SetOpacityEnd(BYTE Value) { Set(endOpacity_, Value); }
    TColor ColorStart() const { return startColor_; }
    void SetColorStart(TColor Value) { Set(startColor_, Value); }
    const String& HTMLText() const { return htmlText_; }
    void SetHTMLText(const String& Value) { Set(htmlText_, Value); }
    TAdvSmoothPanelLocation HTMLLocation() const { return htmlLocation_; }
    void SetHTMLLocation(TAdvSmoothPanelLocation Value) { Set(htmlLocation_, Value); }
    int HTMLTop() const { return htmlTop_; }
    void SetHTMLTop(int Value) { Set(htmlTop_, Value); }
    int HTMLLeft() const { return htmlLeft_; }
    void SetHTMLLeft(int Value) { Set(htmlLeft_, Value); }
    TColor HTMLShadowColor() const { return htmlShadowColor_; }
    void SetHTMLShadowColor(TColor Value) { Set(htmlShadowColor_, Value); }
    TColor HTMLURLColor() const { return htmlURLColor_; }
    void SetHTMLURLColor(TColor Value) { Set(htmlURLColor_, Value); }
    int HTMLShadowOffset() const { return htmlShadowOffset_; }
    void SetHTMLShadowOffset(int Value) { Set(htmlShadowOffset_, Value); }
    TFont* HTMLFont() { return htmlFont_.get(); }
    void SetHTMLFont(TFont* Value);
    TColor LineColor() const { return lineColor_; }
    virtual void SetLineColor(TColor Value) { Set(lineColor_, Value); }
    bool Line() const { return line_; }
    void SetLine(bool Value) { Set(line_, Value); }
    TAdvSmoothPanelTextRenderingHint TextRendering() const { return textRendering_; }
    void SetTextRendering(TAdvSmoothPanelTextRenderingHint Value) { Set(textRendering_, Value); }
    TColor BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(TColor Value) { Set(backgroundColor_, Value); }
    TColor BackgroundColorTo() const { return backgroundColorTo_; }
    void SetBackgroundColorTo(TColor Value) { Set(backgroundColorTo_, Value); }

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Set(T& Field, const T& Value) {
        if (Field == Value) {
            return;
        }
        Field = Value;
        Changed();
    }
    void Changed();

    TAdvSmoothPanel* owner_;
    TAdvGradientType gradientType_ = gtVertical;
    TAdvSmoothPanelLocation location_ = plTopLeft;
    std::unique_ptr<TAdvGDIPPicture> picture_;
    TColor endColor_ = 0x9F661A;
    ::HatchStyle hatchStyle_ = HatchStyleHorizontal;
    std::unique_ptr<TFont> font_;
    BYTE startOpacity_ = 255;
    String text_;
    int top_ = 0;
    int left_ = 0;
    BYTE endOpacity_ = 255;
    TColor startColor_ = 0xB0721C;
    String htmlText_;
    TAdvSmoothPanelLocation htmlLocation_ = plCenterCenter;
    int htmlTop_ = 0;
    int htmlLeft_ = 0;
    TColor htmlShadowColor_ = clGray;
    TColor htmlURLColor_ = clBlue;
    int htmlShadowOffset_ = 5;
    std::unique_ptr<TFont> htmlFont_;
    TColor lineColor_ = 0xB0721C;
    bool line_ = true;
    TAdvSmoothPanelTextRenderingHint textRendering_ = tAntiAliasGridFit;
    TColor backgroundColor_ = clNone;
    TColor backgroundColorTo_ = clNone;
};

class TAdvSmoothPanel : public TCustomControl, public IAdvStyle, public IAdvTones {
public:
    explicit TAdvSmoothPanel(TComponent* AOwner);
    ~TAdvSmoothPanel() override;

    // From another panel only: caption, fill and Transparent.
    void Assign(TPersistent* Source) override;
    void WndProc(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Renders fill, caption, HTML text and grip.
    virtual void DrawPanel(TGPGraphics* Graphics);
    virtual int PackedVersion() const { return 0x01040001; }
    // In the strip along the top edge that moves the panel.
    virtual bool InMoveArea(TPoint P) const;

    // The anchor under (X, Y): its reference, or with Focus its title; empty when none.
    String GetAnchorAt(int X, int Y, bool Focus = false);
    void SetComponentStyle(TAdvStyle AStyle) override;
    void SetColorTones(const TColorTones& ATones) override;
    void SaveToTheme(const String& FileName);
    void LoadFromTheme(const String& FileName);
    String GetThemeId() const { return QStringLiteral("TAdvSmoothPanel"); }
    String Version() const;
    void SetVersion(const String&) {}
    // The grip's rectangle, in client coordinates.
    TGPRectF ResizeHandleRect() const;
    // Marks the cached look stale and repaints.
    void PanelChanged();

    TAdvSmoothPanelCaption* Caption() { return caption_.get(); }
    void SetCaption(TAdvSmoothPanelCaption* Value);
    TGDIPFill* Fill() { return fill_.get(); }
    void SetFill(TGDIPFill* Value);
    TAdvHintInfo* OfficeHint() { return officeHint_.get(); }
    void SetOfficeHint(TAdvHintInfo* Value) { officeHint_->Assign(Value); }
    TGDIPPictureContainer* PictureContainer() const { return container_; }
    void SetPictureContainer(TGDIPPictureContainer* Value);
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* Value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value) { SetAndChange(transparent_, Value); }
    bool CanMove() const { return canMove_; }
    void SetCanMove(bool Value) { canMove_ = Value; }
    bool Resizable() const { return resizable_; }
    void SetResizable(bool Value) { SetAndChange(resizable_, Value); }
    bool ResizeHandle() const { return resizeHandle_; }
    void SetResizeHandle(bool Value) { SetAndChange(resizeHandle_, Value); }
    int ResizeHandleSize() const { return resizeHandleSize_; }
    void SetResizeHandleSize(int Value) { SetAndChange(resizeHandleSize_, Value); }
    TColor ResizeHandleColor() const { return resizeHandleColor_; }
    void SetResizeHandleColor(TColor Value) { SetAndChange(resizeHandleColor_, Value); }
    BYTE ResizeHandleOpacity() const { return resizeHandleOpacity_; }
    void SetResizeHandleOpacity(BYTE Value) { SetAndChange(resizeHandleOpacity_, Value); }
    // The cursor shown now: Cursor, or the hand over an anchor, or the sizing arrows over
    // the grip. Those two are shown without writing Cursor, which keeps the user's choice.
    TCursor ShownCursor() const { return shownCursor_; }

    TAdvSmoothPanelAnchorClickEvent OnAnchorClick;
    TAdvSmoothPanelDrawEvent OnDraw;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnEndMoveSize;

protected:
    void Paint() override;
    void Resize() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    template <typename T>
    void SetAndChange(T& Field, T Value) {
        if (Field == Value) {
            return;
        }
        Field = Value;
        PanelChanged();
    }
    // Holds a component the panel does not own, and is told when it is freed.
    template <typename T>
    void Refer(T*& Field, T* Value) {
        if (Field != nullptr) {
            Field->RemoveFreeNotification(this);
        }
        Field = Value;
        if (Field != nullptr) {
            Field->FreeNotification(this);
        }
    }
    void Raise(const TNotifyEvent& Event);
    int ShadowMargin() const;
    THtmlGDIPParams HtmlParams(TGPGraphics* Graphics) const;
    // The hit test over the HTML block; false outside it or off the anchors.
    bool HitAnchor(int X, int Y, THtmlGDIPResults& Results);
    void ShowCursor(TCursor Cursor);
    void ShowHint(TMessage& Message);
    int DrawCaption(TGPGraphics* Graphics, const TGPRectF& Area);
    void DrawHtml(TGPGraphics* Graphics, TGPRectF Area, int CaptionHeight);
    void DrawGrip(TGPGraphics* Graphics) const;

    TPoint oldPos_;
    bool mouseDown_ = false;
    bool moving_ = false;
    TPoint moveStart_;  // screen position of the press that moves the panel
    bool refreshCache_ = true;
    std::unique_ptr<TGPBitmap> cache_;
    TCursor shownCursor_ = crDefault;
    bool onAnchor_ = false;
    TRect htmlRect_;
    std::unique_ptr<TAdvSmoothPanelCaption> caption_;
    TGDIPPictureContainer* container_ = nullptr;
    TCustomImageList* images_ = nullptr;
    std::unique_ptr<TGDIPFill> fill_;
    bool transparent_ = true;
    bool canMove_ = false;
    std::unique_ptr<TAdvHintInfo> officeHint_;
    bool resizable_ = false;
    bool resizeHandle_ = true;
    int resizeHandleSize_ = 17;
    TColor resizeHandleColor_ = clBlack;
    BYTE resizeHandleOpacity_ = 255;
};
