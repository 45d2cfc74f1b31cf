/*
 * Builds the 64-byte layouts of the output settings by naming the controls of outputs 1 to 8 in
 * the order their bytes lie in the page. The layout functions append through a builder whose Build
 * raises unless the widths add up to 64, so a row added or dropped here must be balanced by
 * another field. Reordering the calls moves the bytes.
 */
#include "device/OutputPages.h"

namespace {

using K = PageFieldKind;

constexpr int kOutputCount = 8;
constexpr int kCommandWidth = 10;
constexpr int kMonitorTextWidth = 10;

String OutputControl(const char16_t* Pattern, int Output) {
    return QString::fromUtf16(Pattern).arg(Output);
}

// One status byte a output, outputs 1 to 8 in turn.
void AddOutputRow(PageLayoutBuilder& Layout, const char16_t* Pattern) {
    for (int k = 1; k <= kOutputCount; ++k) {
        Layout.Add(K::Status, OutputControl(Pattern, k));
    }
}

// Takes 2 + 3 × 10 = 32 bytes, half a page, so two outputs fill one.
void AddOutputCommands(PageLayoutBuilder& Layout, int k) {
    Layout.Add(K::Unsigned16, OutputControl(u"Timer_O%1", k))
        .Add(K::AdvText, OutputControl(u"OnMessage_O%1", k), kCommandWidth)
        .Add(K::AdvText, OutputControl(u"OffMessage_O%1", k), kCommandWidth)
        .Add(K::AdvText, OutputControl(u"PulseMessage_O%1", k), kCommandWidth);
}

}  // namespace

// Pair 3 gives outputs 5 and 6.
PageLayout OutputPairLayout(int Pair) {
    PageLayoutBuilder layout;
    AddOutputCommands(layout, 2 * Pair - 1);
    AddOutputCommands(layout, 2 * Pair);
    return layout.Build();
}

PageLayout OutputFunctionLayout(int) {
    PageLayoutBuilder layout;
    AddOutputRow(layout, u"SelectFunction_O%1");
    AddOutputRow(layout, u"EnableSMSControl_O%1");
    AddOutputRow(layout, u"CallType_O%1");
    AddOutputRow(layout, u"CallFunction_O%1");
    AddOutputRow(layout, u"SecuritySelection_O%1");
    // The two mask bytes of one output are adjacent.
    for (int k = 1; k <= kOutputCount; ++k) {
        layout.Add(K::Status, OutputControl(u"ControlMatrix_1_O%1", k))
            .Add(K::Status, OutputControl(u"ControlMatrix_2_O%1", k));
    }
    // Five rows of 8, 16 mask bytes and this row of 8 make 64.
    AddOutputRow(layout, u"StatusControlSelection_O%1");
    return layout.Build();
}

PageLayout OutputModeLayout(int) {
    PageLayoutBuilder layout;
    AddOutputRow(layout, u"FollowType_O%1");
    AddOutputRow(layout, u"ModeNIOFollow_O%1");
    AddOutputRow(layout, u"ModeAIOFollow_O%1");
    AddOutputRow(layout, u"ModeBIOFollow_O%1");
    // The four rows above take 32 bytes; the three texts, the selected mode and one zero byte add
    // 30 + 1 + 1.
    layout.Add(K::AdvText, QStringLiteral("MonitorModeNText"), kMonitorTextWidth)
        .Add(K::AdvText, QStringLiteral("MonitorModeAText"), kMonitorTextWidth)
        .Add(K::AdvText, QStringLiteral("MonitorModeBText"), kMonitorTextWidth)
        .Add(K::Status, QStringLiteral("ModeSelection"))
        .Zero(1);
    return layout.Build();
}
