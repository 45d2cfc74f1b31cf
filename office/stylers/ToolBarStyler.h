// The toolbar styler: one colour scheme for dock panels, toolbars and ribbon pagers. It owns
// every appearance object of the scheme and a private menu styler, keeps the list of controls
// that use it and tells each of them, by a setting code (StylerClients.h), what changed.
#pragma once

#include "gdiplus/AdvStyleIF.h"
#include "office/stylers/StylerClients.h"
#include "platform/core/Classes.h"
#include "platform/core/SettingChange.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/ControlTypes.h"

#include <memory>

class TBitmap;
class TCustomAdvMenuStyler;
class TCustomControl;
class TDbgList;
class TFont;
class TGlowButtonAppearance;

namespace AdvToolBar {

class IPagerStylerClient;
class TAppColor;
class TButtonAppearance;
class TCaptionAppearance;
class TContainerAppearance;
class TGradientBackground;
class TGroupAppearance;
class TQATAppearance;
class TTabAppearance;
class TVistaGradientBackground;
class TVistaPageBackground;
class TVistaTextBackground;

enum TDragGripStyle { dsDots, dsSingleLine, dsDoubleLine, dsFlatDots, dsNone };
enum TBackGroundDisplay { bdTile, bdCenter, bdStretch };

// A colour property that sends its setting code when the value changes.
#define QV_STYLER_PROPERTY(Type, Name, Field, Code) \
    Type Name() const {                             \
        return Field;                               \
    }                                               \
    void Set##Name(Type Value) {                    \
        ChangeAndSend(Field, Value, Code);          \
    }

class TCustomAdvToolBarStyler : public TComponent {
public:
    explicit TCustomAdvToolBarStyler(TComponent* AOwner);
    // Detaches the dock panels and pagers that use it, then frees what it owns.
    ~TCustomAdvToolBarStyler() override;

    // ---- registered controls ----
    // Appends the control (a control added twice stands twice); none is ignored.
    void AddControl(TCustomControl* AControl);
    // Deletes the first entry of the control; harmless once the styler is being destroyed.
    void RemoveControl(TCustomControl* AControl);
    // None while the styler is being destroyed.
    const TDbgList* ControlList() const { return controlList_.get(); }
    // Sends code 2 to every registered control.
    void UpdateStyle();
    // Sends the code to every registered named dock panel, toolbar and pager; a receiver that
    // fails stops none of the others.
    void BroadcastChange(int Code);
    // Records the style and sets the glass and scenic look of every registered pager.
    void ApplyStyleToPagers(TAdvStyle Style);
    // The first registered pager, or none.
    IPagerStylerClient* FindPager() const;

    // From another toolbar styler: its colours, background, font, grip, handle images,
    // floating window border, caption appearance, form border, button appearance, shadow and
    // 3D switches. Any other source raises the conversion error.
    void Assign(TPersistent* Source) override;

    // ---- the scheme; the object properties copy the given object into the owned one ----
    TAppColor* AppColor() const { return appColor_.get(); }
    void SetAppColor(TAppColor* Value);
    QV_STYLER_PROPERTY(bool, BackGroundTransparent, backGroundTransparent_,
                       kStylerBackGroundChanged)
    QV_STYLER_PROPERTY(TBackGroundDisplay, BackGroundDisplay, backGroundDisplay_,
                       kStylerBackGroundChanged)
    TBitmap* BackGround() const { return backGround_.get(); }
    void SetBackGround(TBitmap* Value);
    TVistaGradientBackground* Color() const { return color_.get(); }
    void SetColor(TVistaGradientBackground* Value);
    TGradientBackground* DockColor() const { return dockColor_.get(); }
    void SetDockColor(TGradientBackground* Value);
    // The external menu styler, or none.
    TCustomAdvMenuStyler* AdvMenuStyler() const { return advMenuStyler_; }
    void SetAdvMenuStyler(TCustomAdvMenuStyler* Value);
    // The external menu styler while one is set, else the internal one; never none.
    TCustomAdvMenuStyler* CurrentAdvMenuStyler() const { return currentAdvMenuStyler_; }
    QV_STYLER_PROPERTY(TDragGripStyle, DragGripStyle, dragGripStyle_, kStylerDragGripChanged)
    TBitmap* DragGripImage() const { return dragGripImage_.get(); }
    void SetDragGripImage(TBitmap* Value);
    TBitmap* RightHandleImage() const { return rightHandleImage_.get(); }
    void SetRightHandleImage(TBitmap* Value);
    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* Value);
    bool Transparent() const { return transparent_; }
    // Rounded corners of toolbars, pages and tabs; sends code 2 even for the same value.
    bool RoundEdges() const { return roundEdges_; }
    void SetRoundEdges(bool Value);
    QV_STYLER_PROPERTY(TColor, RightHandleColor, rightHandleColor_, kStylerGeneralChange)
    QV_STYLER_PROPERTY(TColor, RightHandleColorHot, rightHandleColorHot_, kStylerGeneralChange)
    QV_STYLER_PROPERTY(TColor, RightHandleColorTo, rightHandleColorTo_, kStylerGeneralChange)
    QV_STYLER_PROPERTY(TColor, RightHandleColorHotTo, rightHandleColorHotTo_, kStylerGeneralChange)
    QV_STYLER_PROPERTY(TColor, RightHandleColorDown, rightHandleColorDown_, kStylerGeneralChange)
    QV_STYLER_PROPERTY(TColor, RightHandleColorDownTo, rightHandleColorDownTo_,
                       kStylerGeneralChange)
    QV_STYLER_PROPERTY(int, FloatingWindowBorderWidth, floatingWindowBorderWidth_,
                       kStylerGeneralChange)
    QV_STYLER_PROPERTY(TColor, FloatingWindowBorderColor, floatingWindowBorderColor_,
                       kStylerGeneralChange)
    TButtonAppearance* ButtonAppearance() const { return buttonAppearance_.get(); }
    void SetButtonAppearance(TButtonAppearance* Value);
    bool AutoThemeAdapt() const { return autoThemeAdapt_; }
    // Here it only stores; the office styler follows the theme.
    virtual void SetAutoThemeAdapt(bool Value);
    QV_STYLER_PROPERTY(TBevelCut, Bevel, bevel_, kStylerGeneralChange)
    QV_STYLER_PROPERTY(bool, UseBevel, useBevel_, kStylerGeneralChange)
    QV_STYLER_PROPERTY(TColor, BorderColor, borderColor_, kStylerGeneralChange)
    QV_STYLER_PROPERTY(TColor, BorderColorHot, borderColorHot_, kStylerGeneralChange)
    // A toolbar's background under the mouse; Color clNone stops its hover glow.
    TVistaGradientBackground* ColorHot() const { return colorHot_.get(); }
    void SetColorHot(TVistaGradientBackground* Value);
    TFont* CaptionFont() const { return captionFont_.get(); }
    void SetCaptionFont(TFont* Value);
    // The library style in force.
    TAdvStyle AdvStyle() const { return advStyle_; }
    TContainerAppearance* ContainerAppearance() const { return containerAppearance_.get(); }
    void SetContainerAppearance(TContainerAppearance* Value);
    TGlowButtonAppearance* GlowButtonAppearance() const { return glowButtonAppearance_.get(); }
    void SetGlowButtonAppearance(TGlowButtonAppearance* Value);
    TVistaTextBackground* PagerCaption() const { return pagerCaption_.get(); }
    void SetPagerCaption(TVistaTextBackground* Value);
    TTabAppearance* TabAppearance() const { return tabAppearance_.get(); }
    void SetTabAppearance(TTabAppearance* Value);
    TVistaPageBackground* PageAppearance() const { return pageAppearance_.get(); }
    void SetPageAppearance(TVistaPageBackground* Value);
    TCaptionAppearance* CaptionAppearance() const { return captionAppearance_.get(); }
    void SetCaptionAppearance(TCaptionAppearance* Value);
    TGroupAppearance* GroupAppearance() const { return groupAppearance_.get(); }
    void SetGroupAppearance(TGroupAppearance* Value);
    TGlowButtonAppearance* CompactGlowButtonAppearance() const {
        return compactGlowButtonAppearance_.get();
    }
    void SetCompactGlowButtonAppearance(TGlowButtonAppearance* Value);
    TQATAppearance* QATAppearance() const { return qatAppearance_.get(); }
    void SetQATAppearance(TQATAppearance* Value);
    // Turning it on applies the system font to Font and names the caption font again.
    bool SystemFont() const { return systemFont_; }
    void SetSystemFont(bool Value);
    // The tighter concave end of the caption quick access toolbar.
    bool QatSharpCurve() const { return qatSharpCurve_; }
    TColor FormBorderColor() const { return formBorderColor_; }
    void SetFormBorderColor(TColor Value) { formBorderColor_ = Value; }
    QV_STYLER_PROPERTY(TColor, SysButtonColor, sysButtonColor_, kStylerPagerCaptionChanged)
    // The style last passed to ApplyStyleToPagers.
    TAdvStyle NewZUVStyle() const { return newZUVStyle_; }
    QV_STYLER_PROPERTY(bool, ShowShadow, showShadow_, kStylerGeneralChange)
    QV_STYLER_PROPERTY(bool, Show3D, show3D_, kStylerGeneralChange)

protected:
    // A freed registered control leaves the list with every entry; a freed external menu
    // styler gives the internal one back.
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The presets set these.
    void SetTransparent(bool Value) { transparent_ = Value; }
    void SetAdvStyle(TAdvStyle Value) { advStyle_ = Value; }
    void SetQatSharpCurve(bool Value) { qatSharpCurve_ = Value; }

private:
    template <typename T>
    void ChangeAndSend(T& Field, const T& Value, int Code) {
        if (StoreChanged(Field, Value)) {
            BroadcastChange(Code);
        }
    }
    // A new appearance whose OnChange broadcasts Code.
    template <typename T>
    std::unique_ptr<T> MakeBound(int Code);
    void ApplyStylerSystemFont();
    void SendToEntry(int Index, int Code);
    void DetachUsers();
    void RemoveEveryEntry(const TComponent* AComponent);

    std::unique_ptr<TAppColor> appColor_;
    std::unique_ptr<TDbgList> controlList_;
    std::unique_ptr<TBitmap> backGround_;
    bool backGroundTransparent_ = true;
    TBackGroundDisplay backGroundDisplay_ = bdTile;
    std::unique_ptr<TFont> font_;
    TDragGripStyle dragGripStyle_ = dsDots;
    std::unique_ptr<TBitmap> dragGripImage_;
    std::unique_ptr<TBitmap> rightHandleImage_;
    bool transparent_ = false;
    bool roundEdges_ = true;
    TColor rightHandleColor_ = 0x9E9E9E;
    TColor rightHandleColorHot_ = 0xD2BDB6;
    TColor rightHandleColorTo_ = 0;
    TColor rightHandleColorHotTo_ = 0;
    TColor rightHandleColorDown_ = 0x76C1FF;
    TColor rightHandleColorDownTo_ = 0x2DA0FF;
    TColor floatingWindowBorderColor_ = 0x6D6D6D;
    int floatingWindowBorderWidth_ = 2;
    std::unique_ptr<TCaptionAppearance> captionAppearance_;
    TBevelCut bevel_ = bvNone;
    std::unique_ptr<TVistaGradientBackground> color_;
    std::unique_ptr<TGradientBackground> dockColor_;
    std::unique_ptr<TButtonAppearance> buttonAppearance_;
    // Owned as a component, named "InternalMenuStyler".
    TCustomAdvMenuStyler* internalAdvMenuStyler_ = nullptr;
    TCustomAdvMenuStyler* advMenuStyler_ = nullptr;
    TCustomAdvMenuStyler* currentAdvMenuStyler_ = nullptr;
    TColor borderColor_ = clNone;
    TColor borderColorHot_ = clNone;
    std::unique_ptr<TVistaGradientBackground> colorHot_;
    std::unique_ptr<TFont> captionFont_;
    std::unique_ptr<TContainerAppearance> containerAppearance_;
    std::unique_ptr<TGlowButtonAppearance> glowButtonAppearance_;
    std::unique_ptr<TGlowButtonAppearance> compactGlowButtonAppearance_;
    std::unique_ptr<TVistaTextBackground> pagerCaption_;
    std::unique_ptr<TTabAppearance> tabAppearance_;
    std::unique_ptr<TVistaPageBackground> pageAppearance_;
    std::unique_ptr<TGroupAppearance> groupAppearance_;
    std::unique_ptr<TQATAppearance> qatAppearance_;
    TColor formBorderColor_ = 0x808080;
    bool showShadow_ = true;
    bool show3D_ = true;
    bool systemFont_ = true;
    bool autoThemeAdapt_ = false;
    bool useBevel_ = false;
    TAdvStyle advStyle_ = tsOffice2003Blue;
    bool qatSharpCurve_ = false;
    TColor sysButtonColor_ = 0;
    TAdvStyle newZUVStyle_ = tsOffice2003Blue;
};

#undef QV_STYLER_PROPERTY

}  // namespace AdvToolBar
