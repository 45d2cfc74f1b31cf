/*
 * Paints an analog value as a bar, a point or LED segments inside two nested bevels. The control's
 * Paint settles the layout, hands the rectangle, text, colour and sectors to its TBarSettings, and
 * lets PaintBar build the picture off screen and draw it in one go. Positions are in thousandths
 * of the bar's length. While the control is loading, painting is held back and the parts have no
 * handlers; Loaded binds them and then ends the update.
 */
#include "instruments/AbBar.h"

#include "instruments/AbFlashT.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"

#include <algorithm>

namespace {

// Bands along the bar: positions from the left (horizontal) or from the bottom (vertical).
class BarBands {
public:
    // The longer side sets the direction; a square bar counts as vertical.
    BarBands(TCanvas* canvas, int w, int h) : canvas_(canvas), w_(w), h_(h), horizontal_(h < w) {}

    int Length() const { return horizontal_ ? w_ : h_; }
    bool Horizontal() const { return horizontal_; }
    // Vertical positions are turned over, because canvas y grows downwards: with w 20 and h 100,
    // the band 0 to 30 becomes (0, 70, 20, 100).
    TRect Band(int from, int to) const {
        return horizontal_ ? TRect(from, 0, to, h_) : TRect(0, h_ - to, w_, h_ - from);
    }
    void Fill(int from, int to, TColor color) const {
        canvas_->Brush()->SetStyle(bsSolid);
        canvas_->Brush()->SetColor(color);
        // Sorting the ends lets a caller pass them either way round, as a bidirectional bar does
        // below its zero point.
        canvas_->FillRect(Band(std::min(from, to), std::max(from, to)));
    }

private:
    TCanvas* canvas_;
    int w_;
    int h_;
    bool horizontal_;
};

}  // namespace

TBarSettings::TBarSettings()
    : SectorSettings(std::make_unique<TSectorSettings>()),
      font_(std::make_unique<TFont>()),
      bevel_(std::make_unique<TAbSBevel>()) {
    font_->SetColor(clBtnHighlight);
    bevel_->SetStyle(bsLowered);
    bevel_->SetSpacing(0);
    bevel_->SetWidth(1);
    bevel_->SetColor(clBtnFace);
    // Bound only after the defaults above are set, so building the object reports no changes.
    const TNotifyEvent changed = [this](TObject* Sender) { ChangeObject(Sender); };
    font_->OnChange = changed;
    bevel_->OnChange = changed;
}

TBarSettings::~TBarSettings() {
    // Unhooked first, so that a part changing during teardown cannot call into an object that is
    // going away.
    font_->OnChange = nullptr;
    bevel_->OnChange = nullptr;
}

void TBarSettings::SetFont(TFont* Value) {
    font_->Assign(Value);
}

void TBarSettings::SetBevel(TAbSBevel* Value) {
    if (Value != bevel_.get()) {
        bevel_->Assign(Value);
    }
}

void TBarSettings::SetMinWidth(int Value) {
    // Zero and negative sizes are ignored and the old minimum stays. An accepted value is reported
    // even when it equals the old one.
    if (Value > 0) {
        minWidth_ = Value;
        Change();
    }
}

void TBarSettings::SetMinHeight(int Value) {
    if (Value > 0) {
        minHeight_ = Value;
        Change();
    }
}

int TBarSettings::LedSegmentCount(int L) {
    // Segments sit 4 pixels apart with one at both ends of the scale, hence the extra one: a
    // length of 40 gives 11. PaintBar's loop runs over the same count.
    return L < 4 ? 0 : L / 4 + 1;
}

// Paints the whole scale: the three sectors in their colours and the stretches between them in the
// background colour. Dimmed shifts each colour's brightness by bkBright_, after ColorToRGB has
// turned system colours into plain ones.
void TBarSettings::Paint(TCanvas* Canvas, const TRect& R, bool Dimmed) const {
    const BarBands bands(Canvas, R.Width(), R.Height());
    const int length = bands.Length();
    const auto color = [&](TColor c) {
        return Dimmed ? ColorBrightness(ColorToRGB(c), bkBright_) : c;
    };
    const auto band = [&](int a, int b, TColor c) {
        // For a length of 200, a sector from 250 to 500 covers pixels 50 to 100. Neighbouring
        // bands share a limit and round it alike, so no gap opens between them.
        TRect r = bands.Band(RoundToInt(double(a) * length / 1000),
                             RoundToInt(double(b) * length / 1000));
        OffsetRect(&r, R.Left, R.Top);
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(color(c));
        Canvas->FillRect(r);
    };
    const TSectorSettings& s = *SectorSettings;
    if (s.Sector1From() > 0) {
        band(0, s.Sector1From(), bkColor_);
    }
    band(s.Sector1From(), s.Sector1To(), s.Sector1Color());
    band(s.Sector1To(), s.Sector2From(), bkColor_);
    band(s.Sector2From(), s.Sector2To(), s.Sector2Color());
    band(s.Sector2To(), s.Sector3From(), bkColor_);
    band(s.Sector3From(), s.Sector3To(), s.Sector3Color());
    band(s.Sector3To(), 1000, bkColor_);
}

// Expects PPT within 0 to 1000, and BarRect, Value, ValueUnit, SectorCol, ppt0 and the sectors
// already set by the owner.
void TBarSettings::PaintBar(TCanvas* Canvas, int PPT) const {
    const int w = BarRect.Width();
    const int h = BarRect.Height();
    if (w < 1 || h < 1) {
        return;
    }
    const TRect whole(0, 0, w, h);
    TBitmap bar(w, h);
    TCanvas* const c = bar.Canvas();
    c->Brush()->SetColor(bkColor_);
    c->FillRect(whole);
    // The LED style is left out because it dims its unlit segments one by one.
    if (bkAuto_ && style_ != bsLED_Bar) {
        Paint(c, whole, true);
    }
    const TColor barColor = (options_ & opUseSectorCol) ? SectorCol : color_;
    c->Pen()->SetColor(barColor);
    const BarBands bands(c, w, h);
    const int length = bands.Length();
    switch (style_) {
        case bsBar: {
            const double scale = length / 1000.0;
            // A bidirectional bar starts at the place of the value 0. With length 200, ppt0 500
            // and PPT 300 it runs between pixels 100 and 60.
            const int from = (options_ & opBidir) ? RoundToInt(ppt0 * scale) : 0;
            bands.Fill(from, RoundToInt(PPT * scale), barColor);
            break;
        }
        case bsMultiColor: {
            // The full scale is painted aside and only the stretch up to the value is copied, so
            // the sector colours keep their places however long the bar is.
            TBitmap sectors(w, h);
            Paint(sectors.Canvas(), whole, false);
            const TRect part = bands.Band(0, RoundToInt(double(PPT) * length / 1000));
            c->CopyRect(part, sectors.Canvas(), part);
            break;
        }
        case bsPoint: {
            // Three pixels are kept back for the marker itself: at length 103 and PPT 1000 it
            // covers 100 to 103 and still fits.
            const int at = RoundToInt(PPT * ((length - 3) / 1000.0));
            bands.Fill(at, at + 3, barColor);
            break;
        }
        case bsLED_Bar: {
            // Below 4 pixels no segment fits: nothing is drawn rather than dividing by zero.
            const int n = length / 4;
            for (int i = 0; n > 0 && i <= n; ++i) {
                // Each segment stands for a level: with length 40, n is 10 and segment 5 stands
                // for 500, filling pixels 21 to 23 and leaving one free before the next. Segment 0
                // has level 0 and is lit even at PPT 0.
                const int q = RoundToInt(double(i) / n * 1000);
                TColor segment = bkColor_;
                SectorSettings->CheckSectorColor(q, segment);
                // A segment is lit once the value has reached its level.
                if (PPT < q) {
                    segment = bkAuto_ ? ColorBrightness(ColorToRGB(segment), bkBright_) : bkColor_;
                }
                bands.Fill(4 * i + 1, 4 * i + 4, segment);
            }
            break;
        }
    }
    if (options_ & opValue) {
        TBitmap text(w, h);
        TCanvas* const t = text.Canvas();
        // Black changes nothing when the text bitmap is combined by exclusive-or, so only the
        // letters alter the bar. They invert what lies beneath and stay readable on both the
        // filled and the empty part.
        t->Brush()->SetColor(clBlack);
        t->FillRect(whole);
        t->SetFont(font_.get());
        t->Font()->SetColor(clBtnHighlight);
        t->Brush()->SetStyle(bsClear);
        const bool unit = (options_ & opUnit) != 0;
        if (bands.Horizontal() || !unit) {
            TextOutAligned(t, w / 2, h / 2, 4, unit ? Value + " " + ValueUnit : Value);
        } else {
            // An upright bar is usually too narrow for value and unit side by side, so they are
            // written as two separate texts.
            TextOutAligned(t, w / 2, h / 2, 7, Value);
            TextOutAligned(t, w / 2, h / 2, 1, ValueUnit);
        }
        c->SetCopyMode(cmSrcInvert);
        c->CopyRect(whole, t, whole);
        // Puts the usual copy mode back, so that later copies on this canvas do not invert.
        c->SetCopyMode(cmSrcCopy);
    }
    Canvas->Draw(BarRect.Left, BarRect.Top, &bar);
}

void TBarSettings::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TBarSettings*>(Source)) {
        color_ = other->color_;
        bkColor_ = other->bkColor_;
        font_->Assign(other->font_.get());
        options_ = other->options_;
        style_ = other->style_;
        // Value, BarRect, ppt0 and the sectors are not copied: the owning control supplies those
        // itself.
        bevel_->Assign(other->bevel_.get());
        minWidth_ = other->minWidth_;
        minHeight_ = other->minHeight_;
        bkAuto_ = other->bkAuto_;
        bkBright_ = other->bkBright_;
        Change();
        return;
    }
    TAbPersistent::Assign(Source);
}

TAbBar::TAbBar(TComponent* AOwner)
    : TAbAnalogGControl(AOwner),
      barSettings_(std::make_unique<TBarSettings>()),
      bevelOuter_(std::make_unique<TAbSBevel>()) {
    SetBounds(Left(), Top(), 164, 28);
    barSettings_->SetMinWidth(25);
    barSettings_->SetMinHeight(12);
    barSettings_->SetOptions(opValue | opUnit);
    barSettings_->SetBkBrightness(40);
    // While loading, the handlers stay unbound and an update is opened, which Loaded closes; the
    // two calls must stay paired.
    if (HasState(csLoading)) {
        BeginUpdate();
    } else {
        BindParts();
    }
}

TAbBar::~TAbBar() {
    // The handlers capture this control, so they go first; the flash list must not keep a pointer
    // to it either.
    barSettings_->OnChange = nullptr;
    bevelOuter_->OnChange = nullptr;
    RemoveFlashClient(this);
}

void TAbBar::BindParts() {
    // A change of the outer bevel shifts the layout and takes the full settings path, while a
    // change in the bar settings takes the value path.
    bevelOuter_->OnChange = [this](TObject* Sender) { SettingsChanged(Sender); };
    barSettings_->OnChange = [this](TObject*) { ValueChanged(); };
}

void TAbBar::Loaded() {
    TAbAnalogGControl::Loaded();
    BindParts();
    // Comes last, so that the first paint finds the handlers bound and the loaded settings in
    // place.
    EndUpdate();
}

void TAbBar::SettingsChanged(TObject* Sender) {
    // Set ahead of the inherited call, so that whatever that call sets off already sees the new
    // zero point.
    barSettings_->ppt0 = SignalSettings()->GetPPT(0);
    TAbAnalogGControl::SettingsChanged(Sender);
    Invalidate();
}

void TAbBar::PrepareBar() {
    TBarSettings& bar = *barSettings_;
    bar.Value = ValueStr();
    const bool inSector = InSector(1) || InSector(2) || InSector(3);
    // The sector colour needs both the option and a value inside a sector; otherwise the bar keeps
    // its own colour.
    bar.SectorCol = (bar.Options() & opUseSectorCol) && inSector ? ActSectorCol() : bar.Color();
    bar.SectorSettings->Assign(SectorSettings());
}

void TAbBar::ValueChanged() {
    TAbAnalogGControl::ValueChanged();
    if (Visible()) {
        // Only the bar's area is marked for repainting, since the bevels do not depend on the
        // value. The rectangle is the one stored by the last Paint.
        InvalidatePart(this, barSettings_->BarRect);
    }
}

void TAbBar::Paint() {
    if (UpdateCount() != 0) {
        return;
    }
    TBarSettings& bar = *barSettings_;
    bar.ValueUnit = SignalSettings()->ValueUnit();
    const int to = bevelOuter_->TotalWidth();
    const int tb = bar.Bevel()->TotalWidth();
    const int w = std::max(Width(), 2 * to + bar.MinWidth());
    const int h = std::max(Height(), 2 * tb + 2 * to + bar.MinHeight());
    // A control too small for its bevels and the minimum bar is enlarged here, before ClientRect
    // is read for the layout.
    if (w != Width() || h != Height()) {
        SetBounds(Left(), Top(), w, h);
    }
    TRect r = ClientRect();
    bar.ClientRect = r;
    // The outer bevel goes first and the inner one works on what it leaves; the rest of r becomes
    // BarRect.
    bevelOuter_->PaintFilledBevel(Canvas(), r);
    bar.Bevel()->PaintFilledBevel(Canvas(), r);
    bar.BarRect = r;
    PrepareBar();
    // A value outside the measuring range is shown as an empty or a full bar, which keeps PaintBar
    // within its limits.
    bar.PaintBar(Canvas(), std::clamp(PPT(), 0, 1000));
}
