// TGDIPFill: how a rectangular area of a smooth control is painted with GDI+ (gradient with
// an optional mirror half, rounded corners, border, shadow, glow, focus outline and two
// pictures), and the painter that does it. Also the rounded-rectangle path builder every
// smooth control uses for its own shapes.
#pragma once

#include "gdiplus/AdvGDIPPicture.h"
#include "gdiplus/AdvGDIPTypes.h"
#include "platform/core/Classes.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <memory>

class TGPGraphics;
class TGPGraphicsPath;
class TIniFile;
class TStream;

enum TFillRoundingType : std::uint8_t { rtNone, rtTop, rtBottom, rtBoth, rtLeft, rtRight };
enum TShadowType : std::uint8_t { stRightBottom, stBottom, stSurround };
enum TGlowMode : std::uint8_t { gmNone, gmGradient, gmRadial, gmRadialGradient };
enum TFillPicturePosition : std::uint8_t {
    ppTopLeft,
    ppTopCenter,
    ppTopRight,
    ppBottomLeft,
    ppBottomCenter,
    ppBottomRight,
    ppTiled,
    ppStretched,
    ppCenterLeft,
    ppCenterCenter,
    ppCenterRight,
    ppCustom,
};
enum TFillPictureSize : std::uint8_t { psOriginal, psCustom };
enum TFillPictureMode : std::uint8_t { pmInsideFill, pmOutsideFill };
enum TPictureMode : std::uint8_t { pmStretch, pmNormal };

class TGDIPFill : public TPersistent {
public:
    TGDIPFill();
    ~TGDIPFill() override;
    TGDIPFill(const TGDIPFill&) = delete;
    TGDIPFill& operator=(const TGDIPFill&) = delete;

    // Copies every published setting of another fill, then one Changed; Focus, FocusColor
    // and OnChange stay. Any other source is ignored.
    void Assign(TPersistent* Source) override;
    void BeginUpdate() { ++updateCount_; }
    // Raises no notification when the count reaches 0.
    void EndUpdate() {
        if (updateCount_ > 0)
            --updateCount_;
    }

    // Paints into R; an opacity of 255 stands for the property. Returns R less the shadow.
    TGPRectF Fill(TGPGraphics* Graphics, const TGPRectF& R, BYTE ABorderOpacity = 255,
                  BYTE AOpacity = 255, BYTE AOpacityTo = 255, BYTE AOpacityMirror = 255,
                  BYTE AOpacityMirrorTo = 255);
    void DrawGradientBackGround(TGPGraphics* Graphics, const TGPRectF& R, bool Mirror, BYTE oc,
                                BYTE octo, BYTE ocmr, BYTE ocmrto);
    void DrawGlow(TGPGraphics* Graphics, const TGPRectF& R);

    // The INI theme section; loading keeps ShadowType, Focus, FocusColor, the aspect settings
    // and the property PictureSize, and notifies once. A bad hexadecimal pair raises
    // EConvertError "No Hex-Number", keeping what was read before it.
    void SaveToFile(const String& FileName, const String& Section);
    void SaveToFile(TIniFile& ini, const String& Section);
    void LoadFromFile(const String& FileName, const String& Section);
    void LoadFromFile(const TIniFile& ini, const String& Section);
    // The "GDI+ Fill" block: every published property as key=value text, pictures in
    // hexadecimal. Loading assigns through the setters and skips keys it does not know.
    QByteArray SaveToBlock();
    void LoadFromBlock(const QByteArray& Block);
    // The clipboard under "GDI+ Fill"; loading without such a block changes nothing.
    void SaveToClipBoard();
    void LoadFromClipBoard();

    TColor Color() const { return color_; }
    void SetColor(TColor v) { Set(color_, v); }
    TColor ColorTo() const { return colorTo_; }
    void SetColorTo(TColor v) { Set(colorTo_, v); }
    TColor ColorMirror() const { return colorMirror_; }
    void SetColorMirror(TColor v) { Set(colorMirror_, v); }
    TColor ColorMirrorTo() const { return colorMirrorTo_; }
    void SetColorMirrorTo(TColor v) { Set(colorMirrorTo_, v); }
    TAdvGradientType GradientType() const { return gradientType_; }
    void SetGradientType(TAdvGradientType v) { Set(gradientType_, v); }
    TAdvGradientType GradientMirrorType() const { return gradientMirrorType_; }
    void SetGradientMirrorType(TAdvGradientType v) { Set(gradientMirrorType_, v); }
    ::HatchStyle HatchStyle() const { return hatchStyle_; }
    void SetHatchStyle(::HatchStyle v) { Set(hatchStyle_, v); }
    ::HatchStyle HatchStyleMirror() const { return hatchStyleMirror_; }
    void SetHatchStyleMirror(::HatchStyle v) { Set(hatchStyleMirror_, v); }
    BYTE Opacity() const { return opacity_; }
    void SetOpacity(BYTE v) { Set(opacity_, v); }
    BYTE OpacityTo() const { return opacityTo_; }
    void SetOpacityTo(BYTE v) { Set(opacityTo_, v); }
    BYTE OpacityMirror() const { return opacityMirror_; }
    void SetOpacityMirror(BYTE v) { Set(opacityMirror_, v); }
    BYTE OpacityMirrorTo() const { return opacityMirrorTo_; }
    void SetOpacityMirrorTo(BYTE v) { Set(opacityMirrorTo_, v); }
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor v) { Set(borderColor_, v); }
    BYTE BorderOpacity() const { return borderOpacity_; }
    void SetBorderOpacity(BYTE v) { Set(borderOpacity_, v); }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v) { Set(borderWidth_, v); }
    int Rounding() const { return rounding_; }
    void SetRounding(int v) { Set(rounding_, v); }
    TFillRoundingType RoundingType() const { return roundingType_; }
    void SetRoundingType(TFillRoundingType v) { Set(roundingType_, v); }
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor v) { Set(shadowColor_, v); }
    int ShadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(int v) { Set(shadowOffset_, v); }
    TShadowType ShadowType() const { return shadowType_; }
    void SetShadowType(TShadowType v) { Set(shadowType_, v); }
    int Angle() const { return angle_; }
    void SetAngle(int v) { Set(angle_, v); }
    TGlowMode Glow() const { return glow_; }
    void SetGlow(TGlowMode v) { Set(glow_, v); }
    TColor GlowGradientColor() const { return glowGradientColor_; }
    void SetGlowGradientColor(TColor v) { Set(glowGradientColor_, v); }
    TColor GlowRadialColor() const { return glowRadialColor_; }
    void SetGlowRadialColor(TColor v) { Set(glowRadialColor_, v); }

    TAdvGDIPPicture* BackGroundPicture() { return backGroundPicture_.get(); }
    void SetBackGroundPicture(TAdvGDIPPicture* v) { TakePicture(*backGroundPicture_, v); }
    TFillPictureMode BackGroundPictureMode() const { return backGroundPictureMode_; }
    void SetBackGroundPictureMode(TFillPictureMode v) { Set(backGroundPictureMode_, v); }
    TFillPicturePosition BackGroundPicturePosition() const { return backGroundPicturePosition_; }
    void SetBackGroundPicturePosition(TFillPicturePosition v) {
        Set(backGroundPicturePosition_, v);
    }
    int BackGroundPictureLeft() const { return backGroundPictureLeft_; }
    void SetBackGroundPictureLeft(int v) { Set(backGroundPictureLeft_, v); }
    int BackGroundPictureTop() const { return backGroundPictureTop_; }
    void SetBackGroundPictureTop(int v) { Set(backGroundPictureTop_, v); }
    bool BackGroundPictureAspectRatio() const { return backGroundPictureAspectRatio_; }
    void SetBackGroundPictureAspectRatio(bool v) { Set(backGroundPictureAspectRatio_, v); }
    TPictureMode BackGroundPictureAspectMode() const { return backGroundPictureAspectMode_; }
    void SetBackGroundPictureAspectMode(TPictureMode v) { Set(backGroundPictureAspectMode_, v); }

    TAdvGDIPPicture* Picture() { return picture_.get(); }
    void SetPicture(TAdvGDIPPicture* v) { TakePicture(*picture_, v); }
    TFillPicturePosition PicturePosition() const { return picturePosition_; }
    void SetPicturePosition(TFillPicturePosition v) { Set(picturePosition_, v); }
    int PictureLeft() const { return pictureLeft_; }
    void SetPictureLeft(int v) { Set(pictureLeft_, v); }
    int PictureTop() const { return pictureTop_; }
    void SetPictureTop(int v) { Set(pictureTop_, v); }
    TFillPictureSize PictureSize() const { return pictureSize_; }
    void SetPictureSize(TFillPictureSize v) { Set(pictureSize_, v); }
    int PictureWidth() const { return pictureWidth_; }
    void SetPictureWidth(int v) { Set(pictureWidth_, v); }
    int PictureHeight() const { return pictureHeight_; }
    void SetPictureHeight(int v) { Set(pictureHeight_, v); }
    bool PictureAspectRatio() const { return pictureAspectRatio_; }
    void SetPictureAspectRatio(bool v) { Set(pictureAspectRatio_, v); }
    TPictureMode PictureAspectMode() const { return pictureAspectMode_; }
    void SetPictureAspectMode(TPictureMode v) { Set(pictureAspectMode_, v); }

    // Public, not published: not copied by Assign.
    bool Focus = false;
    TColor FocusColor = 0;
    // The rectangle inside the border, as the last Fill computed it.
    const TGPRectF& FocusRect() const { return focusRect_; }

    TNotifyEvent OnChange;

protected:
    // OnChange with the fill as sender, unless inside an update bracket.
    void Changed();
    void PictureChanged() { Changed(); }

private:
    template <typename T>
    void Set(T& field, T value) {
        if (field == value)
            return;
        field = value;
        Changed();
    }
    void TakePicture(TAdvGDIPPicture& own, TAdvGDIPPicture* value);
    void PaintShadow(TGPGraphics* Graphics, TGPRectF& R) const;
    void PaintBackground(TGPGraphics* Graphics, const TGPRectF& R, BYTE oc, BYTE octo, BYTE ocmr,
                         BYTE ocmrto);
    void PaintBackGroundPicture(TGPGraphics* Graphics, const TGPRectF& R, bool clipped);
    void PaintFocus(TGPGraphics* Graphics, BYTE opacity) const;
    void PaintPicture(TGPGraphics* Graphics, const TGPRectF& R);

    TColor color_ = clSilver;
    TColor colorTo_ = clGray;
    TColor colorMirror_ = clNone;
    TColor colorMirrorTo_ = clNone;
    TAdvGradientType gradientType_ = gtVertical;
    TAdvGradientType gradientMirrorType_ = gtSolid;
    ::HatchStyle hatchStyle_ = ::HatchStyle(0);
    ::HatchStyle hatchStyleMirror_ = ::HatchStyle(0);
    BYTE opacity_ = 255;
    BYTE opacityTo_ = 255;
    BYTE opacityMirror_ = 255;
    BYTE opacityMirrorTo_ = 255;
    TColor borderColor_ = clNone;
    BYTE borderOpacity_ = 255;
    int borderWidth_ = 1;
    int rounding_ = 0;
    TFillRoundingType roundingType_ = rtBoth;
    TColor shadowColor_ = clGray;
    int shadowOffset_ = 0;
    TShadowType shadowType_ = stRightBottom;
    int angle_ = 0;
    TGlowMode glow_ = gmNone;
    TColor glowGradientColor_ = clWhite;
    TColor glowRadialColor_ = clWhite;
    std::unique_ptr<TAdvGDIPPicture> backGroundPicture_;
    TFillPictureMode backGroundPictureMode_ = pmOutsideFill;
    TFillPicturePosition backGroundPicturePosition_ = ppTopLeft;
    int backGroundPictureLeft_ = 0;
    int backGroundPictureTop_ = 0;
    bool backGroundPictureAspectRatio_ = false;
    TPictureMode backGroundPictureAspectMode_ = pmStretch;
    std::unique_ptr<TAdvGDIPPicture> picture_;
    TFillPicturePosition picturePosition_ = ppTopLeft;
    int pictureLeft_ = 0;
    int pictureTop_ = 0;
    TFillPictureSize pictureSize_ = psOriginal;
    int pictureWidth_ = 50;
    int pictureHeight_ = 50;
    bool pictureAspectRatio_ = false;
    TPictureMode pictureAspectMode_ = pmStretch;
    int updateCount_ = 0;
    TGPRectF focusRect_{};
};

// A closed path of R with rounded corners; the last argument is not used.
std::unique_ptr<TGPGraphicsPath> CreateRoundedRectPath(const TGPRectF& R, int Radius,
                                                       TFillRoundingType RoundingType,
                                                       bool unused = false);
// Appends the outline without closing it; an unknown rounding type adds nothing.
void AddRoundedRectPath(TFillRoundingType RoundingType, TGPGraphicsPath& Path, double X, double Y,
                        double Width, double Height, double Diameter, double Radius);
void FillRadialGradient(TGPGraphics* Graphics, const TGPRectF& R, TColor Color1,
                        TFillRoundingType RoundingType, int Radius, bool AtTop, BYTE Opacity2,
                        BYTE Opacity1, TColor Color2);
void DrawFillPicture(TGPGraphics* Graphics, bool AspectRatio, TPictureMode AspectMode,
                     TAdvGDIPPicture* Picture, TFillPicturePosition Position, int PictureWidth,
                     int PictureHeight, const TRect& Rect, int Left, int Top);
// The size of a picture fitted into a box keeping its aspect ratio; 0 x 0 for any size <= 0.
void AspectFitSize(double& W, double& H, TPictureMode Mode, double PictureWidth,
                   double PictureHeight, double BoxWidth, double BoxHeight);

// Every byte of the stream, from its start, as two upper-case hexadecimal digits.
String StreamToHexText(TStream& Stream);
// Clears the stream and writes the text's pairs; a last single digit is ignored.
void HexTextToStream(const String& Text, TStream& Stream);
// Raises EConvertError "No Hex-Number" for a character outside 0-9, A-F, a-f.
BYTE HexPairToByte(const String& Pair);

// The carrier of a fill on the clipboard.
class TSaver : public TComponent {
public:
    explicit TSaver(TComponent* AOwner) : TComponent(AOwner) {}
    TPersistent* SaveObject = nullptr;
};
// The number of the "GDI+ Fill" clipboard format; registered at start-up.
unsigned FillClipboardFormat();
// Raise EAssertionFailed (source GDIPFill) for no object.
void SaveObjectToStream(TStream* Stream, TPersistent* Object);
void LoadObjectFromStream(TStream* Stream, TPersistent* Object);
