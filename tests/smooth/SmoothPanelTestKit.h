// Shared parts of the smooth panel tests: a shown form holding one panel that counts its
// renders, GDI+ started, and the drawing calls a render records.
#pragma once

#include "platform/gdip/Recorder.h"
#include "platform/ui/Forms.h"
#include "smooth/AdvSmoothPanel.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class CountingPanel : public TAdvSmoothPanel {
public:
    using TAdvSmoothPanel::TAdvSmoothPanel;
    void DrawPanel(TGPGraphics* Graphics) override {
        ++renders;
        TAdvSmoothPanel::DrawPanel(Graphics);
    }
    int renders = 0;
};

class SmoothPanelTest : public ::testing::Test {
protected:
    SmoothPanelTest() : form_(std::make_unique<TForm>(nullptr)) {
        form_->SetBounds(0, 0, 420, 320);
        form_->SetColor(0xC0FFC0);
        panel_ = new CountingPanel(form_.get());
        panel_->SetParent(form_.get());
        panel_->SetBounds(20, 20, 256, 128);
        UiInput::ShowForm(form_.get());
    }

    // Renders the panel afresh and returns the drawing calls of that render.
    std::vector<GdipRecord> RecordRender() {
        const ScopedGdipRecorder recorder;
        panel_->PanelChanged();
        UiPixels::Render(panel_);
        return recorder.Records();
    }
    // A plain fill of one colour without shadow, border or rounding.
    void PlainFill(TColor Color) {
        TGDIPFill* fill = panel_->Fill();
        fill->SetColor(Color);
        fill->SetColorTo(Color);
        fill->SetGradientType(gtSolid);
        fill->SetShadowColor(clNone);
        fill->SetShadowOffset(0);
        fill->SetRounding(0);
        fill->SetBorderColor(clNone);
    }

    GdiplusSession gdiplus_;
    std::unique_ptr<TForm> form_;
    CountingPanel* panel_ = nullptr;
};

// The first record of an operation whose text is Text (any text when empty).
inline const GdipRecord* FindRecord(const std::vector<GdipRecord>& Records, const char* Operation,
                                    const QString& Text = QString()) {
    for (const GdipRecord& record : Records) {
        if (record.operation == Operation && (Text.isEmpty() || record.text == Text)) {
            return &record;
        }
    }
    return nullptr;
}
