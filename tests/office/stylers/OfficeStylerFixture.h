// An office styler with a registered dock panel, optionally a pager that records the Office
// tones it is given, and a way to set every colour, step count and gradient kind of the
// scheme to a sentinel no preset uses.
#pragma once

#include "tests/office/stylers/StylerDoubles.h"

#include "office/stylers/OfficeStyler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AdvToolBar {

inline constexpr TColor kPresetSentinelColor = 0x123456;
inline constexpr int kPresetSentinelSteps = 7;

// A pager that keeps the tone calls it receives, in order.
class TTonesPagerDouble : public TPagerDouble {
public:
    using TPagerDouble::TPagerDouble;

    void ClearOfficeTones() override { toneCalls.emplace_back("ClearOfficeTones"); }
    void SetOfficeTones(const TOfficeTones& ATones, TGroupStyle GroupStyle) override {
        toneCalls.emplace_back("SetOfficeTones");
        tones = ATones;
        groupStyle = GroupStyle;
    }

    std::vector<std::string> toneCalls;
    std::optional<TOfficeTones> tones;
    TGroupStyle groupStyle = gsClassic;
};

// Every colour, step count and gradient kind the presets may write, field by field; the font
// names too, so that a renamed font shows.
void FillWithPresetSentinels(TAdvToolBarOfficeStyler& Styler);

class OfficeStylerFixture : public ::testing::Test {
protected:
    OfficeStylerFixture() { panel.SetToolBarStyler(&styler); }

    // Registers the recording pager after the dock panel.
    void AddPager() { pager.SetToolBarStyler(&styler); }

    TStylerReceipts receipts;
    TAdvToolBarOfficeStyler styler{nullptr};
    TDockPanelDouble panel{receipts, "Panel"};
    TTonesPagerDouble pager{receipts, "Pager"};
};

}  // namespace AdvToolBar
