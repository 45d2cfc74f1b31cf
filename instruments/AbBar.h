// TAbBar: the value as a horizontal or vertical bar (solid, LED segments, a marker or the
// sector colours) with the value text laid over it by XOR, so it stays readable on both.
#pragma once

#include "instruments/_GClassAnalog.h"
#include "instruments/_GClassBevel.h"

#include <memory>

class TFont;

enum TBarStyle { bsBar, bsLED_Bar, bsPoint, bsMultiColor };
// opValue, opUnit, opUseSectorCol, opBidir (_GClassAnalog.h).
using TBarOptions = unsigned;

class TBarSettings : public TAbPersistent {
public:
    TBarSettings();
    ~TBarSettings() override;

    TColor Color() const { return color_; }
    TColor BkColor() const { return bkColor_; }
    TFont* Font() const { return font_.get(); }
    TBarOptions Options() const { return options_; }
    TBarStyle Style() const { return style_; }
    TAbSBevel* Bevel() const { return bevel_.get(); }
    int MinWidth() const { return minWidth_; }
    int MinHeight() const { return minHeight_; }
    bool BkAuto() const { return bkAuto_; }
    float BkBrightness() const { return bkBright_; }
    void SetColor(TColor Value) { StoreAndChange(*this, color_, Value); }
    void SetBkColor(TColor Value) { StoreAndChange(*this, bkColor_, Value); }
    void SetFont(TFont* Value);
    void SetOptions(TBarOptions Value) { StoreAndChange(*this, options_, Value); }
    void SetStyle(TBarStyle Value) { StoreAndChange(*this, style_, Value); }
    void SetBevel(TAbSBevel* Value);
    // Above 0 only.
    void SetMinWidth(int Value);
    void SetMinHeight(int Value);
    void SetBkAuto(bool Value) { StoreAndChange(*this, bkAuto_, Value); }
    void SetBkBrightness(float Value) { StoreAndChange(*this, bkBright_, Value); }

    // Segments of an LED bar of length L (0 below 4 pixels, where none fits).
    static int LedSegmentCount(int L);
    // The bar into BarRect (horizontal when wider than high), at position PPT.
    void PaintBar(TCanvas* Canvas, int PPT) const;
    // The sector background into R, dimmed to BkBrightness percent or not.
    void Paint(TCanvas* Canvas, const TRect& R, bool Dimmed) const;

    void Assign(TPersistent* Source) override;

    TRect ClientRect;
    TRect BarRect;
    String ValueUnit;
    String Value;
    TColor SectorCol = clLime;
    int ppt0 = 0;
    std::unique_ptr<TSectorSettings> SectorSettings;

private:
    TColor color_ = clLime;
    TColor bkColor_ = clBlack;
    std::unique_ptr<TFont> font_;
    TBarOptions options_ = 0;
    TBarStyle style_ = bsBar;
    std::unique_ptr<TAbSBevel> bevel_;
    int minWidth_ = 5;
    int minHeight_ = 5;
    bool bkAuto_ = false;
    float bkBright_ = 0;
};

class TAbBar : public TAbAnalogGControl {
public:
    explicit TAbBar(TComponent* AOwner);
    ~TAbBar() override;

    TBarSettings* BarSettings() const { return barSettings_.get(); }
    TAbSBevel* BevelOuter() const { return bevelOuter_.get(); }

protected:
    void Paint() override;
    void SettingsChanged(TObject* Sender) override;
    void ValueChanged() override;
    void Loaded() override;

private:
    void BindParts();
    // Value text, bar colour and sectors for the bar settings.
    void PrepareBar();

    std::unique_ptr<TBarSettings> barSettings_;
    std::unique_ptr<TAbSBevel> bevelOuter_;
};
