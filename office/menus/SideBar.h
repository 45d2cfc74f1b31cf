// The side bar of the popups: a gradient bar with a rotated caption, a picture and a
// splitter line towards the items.
#pragma once

#include "office/menus/AdvMenuTypes.h"
#include "office/menus/MenuLink.h"
#include "platform/core/Classes.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/Edit.h"

#include <memory>

class TBackground;
class TFont;

class TBarCaption : public TPersistent {
public:
    TBarCaption();
    ~TBarCaption() override;

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment Value) { alignment_ = Value; }
    const String& Caption() const { return caption_; }
    void SetCaption(const String& Value) { caption_ = Value; }
    // Copied in; rebuilds the caption's own menu, which the styler's binding never sets.
    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* Value);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor Value) { shadowColor_ = Value; }
    TColor HighlightColor() const { return highlightColor_; }
    void SetHighlightColor(TColor Value) { highlightColor_ = Value; }
    // How far the shadow and the highlight are offset from the caption.
    int Depth() const { return depth_; }
    void SetDepth(int Value) { depth_ = Value; }
    TDirection Direction() const { return direction_; }
    void SetDirection(TDirection Value) { direction_ = Value; }
    // Distance of the caption from the bar's end.
    int OffsetY() const { return offsetY_; }

    void Assign(TPersistent* Source) override;

private:
    String caption_;
    std::unique_ptr<TFont> font_;
    int offsetY_ = 6;
    TDirection direction_ = dDownToUp;
    TColor shadowColor_ = clNone;
    TColor highlightColor_ = clNone;
    int depth_ = 1;
    TAlignment alignment_ = taLeftJustify;
    TMenuLink captionMenu_;
};

class TSideBar : public TBarCaption, public TMenuLink {
public:
    TSideBar();
    ~TSideBar() override;

    bool Visible() const { return visible_; }
    // Rebuilds only a main menu whose window exists: other menus measure the bar when they
    // next open.
    void SetVisible(bool Value);
    TSideBarVisibleIn VisibleIn() const { return visibleIn_; }
    void SetVisibleIn(TSideBarVisibleIn Value) { visibleIn_ = Value; }
    // A picture drawn over the bar.
    TBackground* Image() const { return image_.get(); }
    void SetImage(TBackground* Value);
    // The bar's own gradient and picture.
    TBackground* Background() const { return background_.get(); }
    void SetBackground(TBackground* Value);
    // Not stored with the styler: only code and Assign place the bar at the right.
    TSideBarPosition Position() const { return position_; }
    void SetPosition(TSideBarPosition Value) { position_ = Value; }
    int Size() const { return size_; }
    void SetSize(int Value) { size_ = Value; }
    TColor SplitterColor() const { return splitterColor_; }
    void SetSplitterColor(TColor Value) { splitterColor_ = Value; }
    TColor SplitterColorTo() const { return splitterColorTo_; }
    void SetSplitterColorTo(TColor Value) { splitterColorTo_ = Value; }
    int SplitterWidth() const { return splitterWidth_; }
    void SetSplitterWidth(int Value) { splitterWidth_ = Value; }
    int SplitterMargin() const { return splitterMargin_; }
    void SetSplitterMargin(int Value) { splitterMargin_ = Value; }
    int SplitterGradientWidth() const { return splitterGradientWidth_; }
    void SetSplitterGradientWidth(int Value) { splitterGradientWidth_ = Value; }
    TGradientType SplitterGradientType() const { return splitterGradientType_; }
    void SetSplitterGradientType(TGradientType Value) { splitterGradientType_ = Value; }
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor Value) { borderColor_ = Value; }

    void Assign(TPersistent* Source) override;

private:
    bool visible_ = false;
    std::unique_ptr<TBackground> background_;
    std::unique_ptr<TBackground> image_;
    int splitterWidth_ = 1;
    TSideBarPosition position_ = spLeft;
    int size_ = 24;
    int splitterMargin_ = 0;
    int splitterGradientWidth_ = 0;
    TGradientType splitterGradientType_ = gtBoth;
    TColor borderColor_ = 0xA19D9D;
    TColor splitterColor_ = 0x808080;
    TColor splitterColorTo_ = clNone;
    TSideBarVisibleIn visibleIn_ = viFirstVisible;
};
