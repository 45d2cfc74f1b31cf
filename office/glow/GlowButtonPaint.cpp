// TAdvCustomGlowButton's paint: the state normalised, the colours chosen for it and the face
// background drawn.
#include "office/glow/AdvGlowButton.h"

#include "office/glow/GlowDrawing.h"
#include "office/glow/GlowFaceColors.h"
#include "office/glow/GlowFacePaint.h"
#include "office/glow/GlowPictures.h"
#include "platform/core/StringList.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/ParentUnder.h"

#include <utility>
#include <vector>

namespace {

// The one-pixel outer corners a rounded border leaves, by group position.
std::vector<TPoint> OuterCorners(TButtonPosition Position, int W, int H) {
    // Pixel coordinates, hence the - 1: a standalone 80 by 22 button gives (0, 0), (79, 0), (0,
    // 21) and (79, 21).
    const TPoint topLeft(0, 0), bottomLeft(0, H - 1), topRight(W - 1, 0), bottomRight(W - 1, H - 1);
    switch (Position) {
        case bpStandalone:
            return {topLeft, topRight, bottomLeft, bottomRight};
        case bpLeft:
            return {topLeft, bottomLeft};
        case bpRight:
            return {topRight, bottomRight};
        // A middle button has neighbours on both sides and no rounded corner; the empty list makes
        // Paint's corner loop do nothing.
        case bpMiddle:
            break;
    }
    return {};
}

}  // namespace

// Gathers what the painter needs from the button's fields, for PrepareFace in the current size
// state and for CalcGlowButtonSize in a requested one. The result holds plain pointers to
// CaptionFont, GlyphBitmap and the button's own objects, so the caller's font and bitmap must
// outlive it. Though const, the method rewrites CaptionFont and may draw into GlyphBitmap.
TGlowFaceParams TAdvCustomGlowButton::FaceParams(const TGlowFaceColors& Face, TFont& CaptionFont,
                                                 TButtonSizeState SizeState, TBitmap* GlyphBitmap,
                                                 bool PictureIntoGlyph) const {
    TGlowFaceParams params;
    params.R = ClientRect();
    params.Colors = Face.Set;
    params.Layout = layout_;
    params.Rounded = rounded_;
    params.DropDownButton = dropDownButton_;
    params.DropDownPosition = dropDownPosition_;
    params.DropDownSplit = dropDownSplit_;
    params.DownState = Face.DownState;
    params.DropDownHot = Face.DropDownHot;
    // A static button at rest, and a transparent one the pointer is not on, show what lies
    // under them.
    params.NoBackground = staticButton_ || (transparent_ && !mouseInControl_);
    params.DownChecked = downChecked_;
    params.DroppedDown = droppedDown_;
    params.TranspHover = transparent_ && appearance_->TranspHover();
    params.BorderColorFocused = appearance_->BorderColorFocused();
    params.Position = position_;
    params.DropDownDirection = dropDownDirection_;
    params.HasBorder = HasBorder();
    params.NoBorderDefault = appearance_->NoBorderDefault();
    // The painter's MouseEnter is fed from hot_, not from the field mouseEnter_.
    params.MouseEnter = hot_;
    params.FocusBorder = ShowFocusBorder();
    params.Enabled = Enabled();
    params.IsOnGlassQAT = internalIsOnGlassQAT_;
    params.OnQuickAccessToolBar =
        Parent() != nullptr && Parent()->ClassName() == QStringLiteral("TAdvQuickAccessToolBar");
    // The caption font: the button's, coloured for the state; the system's face by request.
    CaptionFont.Assign(Font());
    // The colour and the face name come after Assign, which would overwrite them.
    CaptionFont.SetColor(Face.FontColor);
    if (appearance_->SystemFont()) {
        CaptionFont.SetName(isVista_ ? QStringLiteral("Segoe UI") : QStringLiteral("Tahoma"));
    }
    // The small size states of an auto-sized button show a 16 x 16 glyph and, below the
    // label state, no caption.
    const bool small = autoSize_ && SizeState < bsLarge;
    // When this is skipped both captions stay empty, so the painter lays out the glyph alone. An
    // auto-sized button keeps its caption in the label state and loses it at bsGlyph.
    if (showCaption_ && !(small && SizeState == bsGlyph)) {
        params.Caption = Caption();
        params.WideCaption = wideCaption_;
    }
    // GlyphSource chooses the picture and the list but leaves the bitmap to its caller.
    TGlyphSource source = GlyphSource(SizeState);
    source.bitmap = GlyphBitmap;
    if (small) {
        // The picture now lives in the glyph bitmap, so the source gives it up; otherwise the
        // painter would receive the same image twice.
        if (PictureIntoGlyph) {
            DrawPictureIntoGlyphBitmap(GlyphBitmap, source.picture);
            source.picture = nullptr;
        }
        // A list image takes the picture's place at the small size.
        if (source.list != nullptr && source.imageIndex >= 0) {
            source.picture = nullptr;
        }
    }
    // Asked after the substitutions above, so that the size is that of the image really handed
    // over.
    const TPoint glyph = GlyphSize(source, small);
    params.GlyphWidth = glyph.X;
    params.GlyphHeight = glyph.Y;
    params.ForcedGlyphSize = small;
    params.GlyphBitmap = GlyphBitmap;
    params.Picture = source.picture;
    params.Icon = icon_.get();
    params.Images = source.list;
    params.DisabledImages = disabledImages_;
    params.ImageIndex = source.imageIndex;
    params.EnabledImage = source.enabledImage;
    params.DefaultPicDrawing = defaultPicDrawing_;
    params.Notes = notes_->Text();
    params.Font = &CaptionFont;
    params.NotesFont = notesFont_.get();
    params.AntiAlias = antiAlias_;
    params.Trimming = trimming_;
    params.Spacing = spacing_;
    params.MarginHorz = marginHorz_;
    params.DefaultCaptionDrawing = defaultCaptionDrawing_;
    params.WordWrap = wordWrap_;
    params.ShowPrefix = alwaysShowAccel_ || HidePrefixFlag(this) == 0;
    params.OverlappedText = overlappedText_;
    return params;
}

// A copy of the state the colours depend on. It reads state_ as it stands, so Paint must have
// normalised the state before PrepareFace calls this.
TGlowFaceInput TAdvCustomGlowButton::FaceInput() const {
    TGlowFaceInput in;
    in.State = state_;
    in.Style = style_;
    in.Position = position_;
    in.FocusType = focusType_;
    in.ComponentStyle = compStyle_;
    in.GroupIndex = groupIndex_;
    in.StepHover = stepHover_;
    in.StepPush = stepPush_;
    in.FontColor = Font()->Color();
    in.Enabled = Enabled();
    in.ShowDisabled = showDisabled_;
    in.DownChecked = downChecked_;
    in.Down = down_;
    in.KeepDown = keepDown_;
    in.Hot = hot_;
    in.MouseInControl = mouseInControl_;
    in.MouseDown = mouseDown_;
    in.InButton = inButton_;
    in.DropDownButton = dropDownButton_;
    in.Transparent = transparent_;
    in.Focused = hasFocus_;
    // The timer's existence counts as running; whether it is enabled is not asked.
    in.GlowTimerRunning = glowTimer_ != nullptr;
    return in;
}

// Unlike FaceParams this changes the button: it stores the image index and selects the picture.
// The index is stored first because FaceParams calls GlyphSource again, which starts from
// imageIndex_.
TGlowFaceParams TAdvCustomGlowButton::PrepareFace(TFont& CaptionFont, TBitmap* GlyphBitmap) {
    // The button shows the image its action's list supplies.
    const TGlyphSource source = GlyphSource(buttonSizeState_);
    imageIndex_ = source.imageIndex;
    GlyphBitmap->SetSize(1, 1);
    PrepareGlyphBitmap(GlyphBitmap);
    SelectPicture(source.picture);
    const TGlowFaceColors face = GlowFaceColors(*appearance_, FaceInput());
    return FaceParams(face, CaptionFont, buttonSizeState_, GlyphBitmap);
}

// Runs the same preparation and sizing as Paint for a button that has not been drawn, measuring on
// the canvas of a 1 by 1 bitmap in place of its own. It leaves firstPaint_ and doAutoSize_ alone,
// so a first paint still does its own pass.
void TAdvCustomGlowButton::AutoSizeUnpainted() {
    TBitmap glyphBitmap;
    TFont font;
    const TGlowFaceParams params = PrepareFace(font, &glyphBitmap);
    TBitmap measuring;
    measuring.SetSize(1, 1);
    AutoSizeTo(MeasureContent(measuring.Canvas(), params));
}

// Normalises the state, prepares and if need be sizes the face, then draws it in layers: parent,
// face, handlers, corners. The painting_ flag turns away a nested call, which the resize or a
// handler could cause.
void TAdvCustomGlowButton::Paint() {
    if (painting_) {
        return;
    }
    painting_ = true;
    // The destructor clears the flag on an exception too; otherwise one failed paint would block
    // all later ones.
    struct ReleaseGuard {
        bool& flag;
        ~ReleaseGuard() { flag = false; }
    } const release{painting_};
    const HDC dc = Canvas()->Handle();
    // Goes under the face, so it comes first. It is left out for a transparent button under the
    // pointer that is neither static nor transparent on hover, since that face has a background of
    // its own.
    if (transparent_ && (appearance_->TranspHover() || !mouseInControl_ || staticButton_)) {
        PaintParentUnder(*this, dc, ClientRect());
    }
    // The order of these four steps decides which state wins. A button enabled again drops
    // absDisabled, a disabled one takes it and loses its drag, and then a checked check button and
    // finally keepDown_ force absDown even over absDisabled.
    if (Enabled() && state_ == absDisabled) {
        state_ = groupIndex_ != 0 && downChecked_ ? absExclusive : absUp;
    }
    if (!Enabled()) {
        state_ = absDisabled;
        dragging_ = false;
    }
    if (style_ == bsCheck && downChecked_) {
        state_ = absDown;
    }
    if (keepDown_) {
        state_ = absDown;
        down_ = true;
    }
    // Declared before params, which points at both, so they are destroyed after it.
    TBitmap glyphBitmap;
    TFont font;
    TGlowFaceParams params = PrepareFace(font, &glyphBitmap);
    // MeasureContent works on a copy of params, so the drawing below is not left in measuring
    // mode.
    if (doAutoSize_ || (firstPaint_ && autoSize_)) {
        AutoSizeTo(MeasureContent(Canvas(), params));
        firstPaint_ = false;
        doAutoSize_ = false;
    }
    DrawGlowButtonFace(Canvas(), params);
    AfterPaint();
    if (OnDrawButton) {
        // The handler is told of a press before hover; a state other than absDown, disabled
        // included, shows as hot or normal.
        const TGlowButtonState drawn = state_ == absDown ? gsDown : hot_ ? gsHot : gsNormal;
        OnDrawButton(this, Canvas(), ClientRect(), drawn);
    }
    // Last, so that what the handlers drew keeps the rounded shape.
    if (Parent() != nullptr && rounded_ && (!transparent_ || mouseEnter_ || down_ || hot_)) {
        // Right and bottom of a TRect are exclusive, so corner + 1 covers exactly one pixel.
        for (const TPoint& corner : OuterCorners(position_, Width(), Height())) {
            PaintParentUnder(*this, dc, TRect(corner.X, corner.Y, corner.X + 1, corner.Y + 1));
        }
    }
}
