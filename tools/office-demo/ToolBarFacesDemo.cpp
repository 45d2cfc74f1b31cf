/*
 * Paints a fixed gallery of toolbar button faces, glyphs and captions on one custom control. Paint
 * clears the background and then runs one method for each group, and these take their places and
 * colours from ToolBarFacesLayout. The methods draw on the same canvas, so a brush or font setting
 * left by one can reach the next. The control's own font is used for the text throughout, and
 * nothing painted here reacts to the mouse: hot, focused and disabled looks are passed in as fixed
 * values.
 */
#include "tools/office-demo/ToolBarFacesDemo.h"

#include "office/toolbar/CaptionGlyphs.h"
#include "office/toolbar/ToolBarFaces.h"
#include "office/toolbar/ToolBarText.h"
#include "office/toolbar/VistaButtonFace.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Forms.h"
#include "tools/office-demo/OfficeDemos.h"

using FacesLayout = ToolBarFacesLayout;

namespace {

void FillFacesBox(TCanvas& Canvas, const TRect& Box, TColor Color) {
    // The style is set each time because PaintVerticalCaptions leaves the brush at bsClear, and a
    // clear brush would not fill the box.
    Canvas.Brush()->SetStyle(bsSolid);
    Canvas.Brush()->SetColor(Color);
    Canvas.FillRect(Box);
}

// A Vista face in the gallery's colours.
AdvToolBar::TVistaButtonFace GalleryVistaFace(TCanvas& Canvas, const TRect& R, const TFont& Font) {
    AdvToolBar::TVistaButtonFace face;
    // The face keeps pointers to the canvas and the font, so both must outlive it. The callers
    // here draw the face within the same method.
    face.Canvas = &Canvas;
    face.R = R;
    face.Color = FacesLayout::kFace;
    face.ColorTo = FacesLayout::kFaceTo;
    face.ColorMirror = FacesLayout::kMirror;
    face.ColorMirrorTo = FacesLayout::kMirrorTo;
    face.BorderColor = FacesLayout::kBorder;
    face.Gradient = ggVertical;
    face.GradientMirror = ggRadial;
    face.Font = &Font;
    return face;
}

}  // namespace

TToolBarFacesPreview::TToolBarFacesPreview(TComponent* AOwner) : TCustomControl(AOwner) {
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetSize(8);
    Font()->SetColor(clBlack);
}

void TToolBarFacesPreview::Paint() {
    // The background covers the whole client area, so it has to come before the groups.
    FillFacesBox(*Canvas(), ClientRect(), clBtnFace);
    PaintGradientFaces();
    PaintDropDowns();
    PaintSegments();
    PaintGlyphs();
    PaintCaptions();
    PaintVerticalCaptions();
}

void TToolBarFacesPreview::PaintGradientFaces() {
    using namespace AdvToolBar;
    TCanvas& canvas = *Canvas();
    const TFont& font = *Font();
    // With clNone for the other three face colours, kFlatColor is the single colour given for this
    // face.
    DrawGradientButtonText(canvas, FacesLayout::kFlat, FacesLayout::kFlatColor, clNone, clNone,
                           clNone, FacesLayout::kBorder, ggVertical, ggVertical,
                           QStringLiteral("Flat"), font, true, false, aaClearType, true);
    // Holds what differs between the gradient faces; the rest of the arguments are the same for
    // the four of them.
    struct Kind {
        TRect r;
        TGDIPGradient gradient;
        const char* caption;
        bool focused;
    };
    // Linear and Focused use the same ggVertical gradient, so the focus mark is what sets them
    // apart. The "&" marks the access key in each caption.
    for (const Kind& k : {Kind{FacesLayout::kRadial, ggRadial, "&Radial", false},
                          Kind{FacesLayout::kLinear, ggVertical, "&Linear", false},
                          Kind{FacesLayout::kDiagonal, ggDiagonalForward, "&Diagonal", false},
                          Kind{FacesLayout::kFocused, ggVertical, "&Focused", true}}) {
        DrawGradientButtonText(canvas, k.r, FacesLayout::kFace, FacesLayout::kFaceTo,
                               FacesLayout::kMirror, FacesLayout::kMirrorTo, FacesLayout::kBorder,
                               k.gradient, k.gradient, QString::fromLatin1(k.caption), font, true,
                               k.focused, aaClearType, true);
    }
}

void TToolBarFacesPreview::PaintDropDowns() {
    using namespace AdvToolBar;
    TCanvas& canvas = *Canvas();
    const TFont& font = *Font();
    DrawGradientButton(canvas, FacesLayout::kSplitRight, FacesLayout::kFace, FacesLayout::kFaceTo,
                       FacesLayout::kMirror, FacesLayout::kMirrorTo, FacesLayout::kBorder,
                       ggVertical, ggRadial, QStringLiteral("&Paste"), font, nullptr, -1, true,
                       AdvToolBar::gpLeft, true, true, true, false, false, nullptr, aaClearType,
                       true);
    // Apart from place and caption, this call differs from the one above in one flag, the last
    // before the second nullptr: false there, true here. The box is also taller, 56 by 48 instead
    // of 96 by 24.
    DrawGradientButton(canvas, FacesLayout::kSplitBottom, FacesLayout::kFace, FacesLayout::kFaceTo,
                       FacesLayout::kMirror, FacesLayout::kMirrorTo, FacesLayout::kBorder,
                       ggVertical, ggRadial, QStringLiteral("&Undo"), font, nullptr, -1, true,
                       AdvToolBar::gpLeft, true, true, true, false, true, nullptr, aaClearType,
                       true);
    TVistaButtonFace split = GalleryVistaFace(canvas, FacesLayout::kVistaSplit, font);
    split.Caption = QStringLiteral("&Find");
    split.DropDown = true;
    split.DropDownSplit = true;
    split.SplitState = 2;
    DrawVistaButtonFace(split);
    // This face has a drop-down but does not set DropDownSplit, so it shows the unsplit form as
    // well as the disabled look.
    TVistaButtonFace disabled = GalleryVistaFace(canvas, FacesLayout::kVistaDisabled, font);
    disabled.Caption = QStringLiteral("&Replace");
    disabled.DropDown = true;
    disabled.Enabled = false;
    DrawVistaButtonFace(disabled);
}

void TToolBarFacesPreview::PaintSegments() {
    using namespace AdvToolBar;
    // The positions tell each face which end of the group it forms. The boxes share their edges at
    // 68, 128 and 188, so the four faces of 60 pixels read as one bar from 8 to 248.
    const TButtonPosition positions[4] = {bpLeft, bpMiddle, bpMiddle, bpRight};
    const char* const captions[4] = {"Left", "Centre", "Hot", "Right"};
    for (int i = 0; i < 4; ++i) {
        TVistaButtonFace face = GalleryVistaFace(*Canvas(), FacesLayout::kSegments[i], *Font());
        face.Caption = QString::fromLatin1(captions[i]);
        face.ButtonPosition = positions[i];
        // Index 2 is the second middle segment, the one captioned "Hot".
        face.Hot = i == 2;
        DrawVistaButtonFace(face);
    }
}

void TToolBarFacesPreview::PaintGlyphs() {
    using namespace AdvToolBar;
    TCanvas& canvas = *Canvas();
    // The paper goes down first and the glyphs on top. Their boxes are 18 pixels square and start
    // 20 apart, from 268 to 328, so they stay inside the paper's 264 to 352.
    FillFacesBox(canvas, FacesLayout::kGlyphs, FacesLayout::kPaper);
    DrawCloseGlyph(canvas, FacesLayout::kCloseGlyph, FacesLayout::kGlyphColor, 8, 2);
    DrawRestoreGlyph(canvas, FacesLayout::kRestoreGlyph, FacesLayout::kGlyphColor, true);
    DrawMaximizeGlyph(canvas, FacesLayout::kMaximizeGlyph, FacesLayout::kGlyphColor, true);
    DrawMinimizeGlyph(canvas, FacesLayout::kMinimizeGlyph, FacesLayout::kGlyphColor, true);
}

void TToolBarFacesPreview::PaintCaptions() {
    using namespace AdvToolBar;
    TCanvas& canvas = *Canvas();
    // The same text is drawn in three boxes 80 pixels wide, so the difference lies in how it is
    // shortened. The wrapped box is 36 high instead of 20 to give room for a further line.
    const String caption = QStringLiteral("Paragraph formatting");
    struct Shortened {
        TRect r;
        bool ellipsis;
        bool wordWrap;
    };
    for (const Shortened& s : {Shortened{FacesLayout::kEllipsis, true, false},
                               Shortened{FacesLayout::kCut, false, false},
                               Shortened{FacesLayout::kWrapped, false, true}}) {
        FillFacesBox(canvas, s.r, FacesLayout::kPaper);
        TRect textRect;
        DrawCaptionText(&canvas, taLeftJustify, 0, s.r, caption, *Font(), true, true, aaClearType,
                        s.ellipsis, s.wordWrap, textRect);
    }
}

void TToolBarFacesPreview::PaintVerticalCaptions() {
    using namespace AdvToolBar;
    TCanvas& canvas = *Canvas();
    FillFacesBox(canvas, FacesLayout::kVerticals, FacesLayout::kPaper);
    // A clear brush keeps the text from filling its own background over the paper.
    canvas.Brush()->SetStyle(bsClear);
    // The canvas gets a copy of the control's font, so turning it leaves the control's own font
    // upright for the other methods.
    canvas.Font()->Assign(Font());
    // Orientation counts in tenths of a degree, counter-clockwise. So -900 is a quarter turn
    // clockwise and reads down, and 900 reads up.
    canvas.Font()->SetOrientation(-900);
    DrawVerticalText(&canvas, QStringLiteral("Ca&ption"), FacesLayout::kDownward);
    canvas.Font()->SetOrientation(900);
    DrawVerticalText(&canvas, QStringLiteral("Ca&ption"), FacesLayout::kUpward);
    // The canvas font is set upright again so that later text drawn with it is not turned.
    canvas.Font()->SetOrientation(0);
}

TForm* CreateToolBarFacesDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Toolbar faces"), 300, 60, 470, 260);
    auto* preview = new TToolBarFacesPreview(form);
    preview->SetName(QStringLiteral("Preview"));
    preview->SetParent(form);
    // The gallery's boxes reach 440 to the right and 200 down, so 450 by 210 leaves a margin of
    // 10. A box placed further out needs a larger control here.
    preview->SetBounds(4, 4, 450, 210);
    return form;
}

// Gives null when "Preview" is a component of another type; Form must not be null.
TToolBarFacesPreview* ToolBarFacesPreviewOf(TForm* Form) {
    return dynamic_cast<TToolBarFacesPreview*>(Form->FindComponent(QStringLiteral("Preview")));
}
