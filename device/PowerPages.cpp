/*
 * Describes the fields of the two power pages as chains of builder calls, each field given by its
 * kind, its name and, for text, its width. PowerLayout picks a chain by page number and builds the
 * layout anew on each call, so no state is kept between calls. The order of the Add and Zero calls
 * is part of the description, so keep it when editing a chain.
 */
#include "device/PowerPages.h"

namespace {

using K = PageFieldKind;

// One width for the three message texts, although they are spread over both pages.
constexpr int kPowerMessageWidth = 32;

PageLayout PowerMessagesLayout() {
    return PageLayoutBuilder()
        .Add(K::AdvText, QStringLiteral("ACOnMessage"), kPowerMessageWidth)
        .Add(K::AdvText, QStringLiteral("ACOffMessage"), kPowerMessageWidth)
        .Build();
}

PageLayout PowerEventsLayout() {
    return PageLayoutBuilder()
        .Add(K::AdvText, QStringLiteral("BatteryFaultyMessage"), kPowerMessageWidth)
        .Add(K::Status, QStringLiteral("Enable_AC_ON"))
        .Add(K::Status, QStringLiteral("Enable_AC_Off"))
        .Add(K::Status, QStringLiteral("Enable_Battery_Faulty"))
        .Add(K::Status, QStringLiteral("AC_On_Config"))
        .Add(K::Status, QStringLiteral("AC_Off_Config"))
        .Add(K::Status, QStringLiteral("BattFaultConfig"))
        .Add(K::Unsigned16, QStringLiteral("AC_On_Timer"))
        .Add(K::Unsigned16, QStringLiteral("AC_Off_Timer"))
        .Add(K::Unsigned16, QStringLiteral("BattFaultLevel"))
        .Add(K::Status, QStringLiteral("AC_On_SMS_Matrix_1"))
        .Add(K::Status, QStringLiteral("AC_On_SMS_Matrix_2"))
        .Add(K::Status, QStringLiteral("AC_Off_SMS_Matrix_1"))
        .Add(K::Status, QStringLiteral("AC_Off_SMS_Matrix_2"))
        .Add(K::Status, QStringLiteral("BattFaulty_SMS_Matrix_1"))
        .Add(K::Status, QStringLiteral("BattFaulty_SMS_Matrix_2"))
        .Zero(8)
        .Add(K::Status, QStringLiteral("MonitorModeSecurity"))
        .Add(K::Status, QStringLiteral("MonitormodeMatrix1"))
        .Add(K::Status, QStringLiteral("MonitormodeMatrix2"))
        .Zero(3)
        .Build();
}

}  // namespace

// Page isn't range-checked: 1 gives the messages, and every other value, not just 2, gives the
// events.
PageLayout PowerLayout(int Page) {
    return Page == 1 ? PowerMessagesLayout() : PowerEventsLayout();
}
