/*
 * Fills the LCD tab with four screen panels, two by two, each with six drop-down lists and two
 * switches below them. Screens and lines count from 1 because the numbers go into names and
 * captions; table lookups subtract 1. No group words are queued here: each list is given its start
 * entry as soon as it is filled.
 */
#include "app/FormBuilder.h"
#include "app/QV61umM.h"
#include "app/pages/FunctionPages.h"
#include "app/pages/LcdPageTables.h"
#include "app/pages/PageParts.h"
#include "instruments/AbSwitch.h"
#include "platform/ui/ComboBox.h"
#include "smooth/AdvSmoothPanel.h"

namespace pages {

namespace {

// Screen 4 is column 1, row 1: left 8 + 318 = 326, top 8 + 234 = 242.
TRect LcdScreenPlace(int screen) {
    const int column = (screen - 1) % 2;
    const int row = (screen - 1) / 2;
    const int left = kLcdScreenGap + column * (kLcdScreenWidth + kLcdScreenGap);
    const int top = kLcdScreenGap + row * (kLcdScreenHeight + kLcdScreenGap);
    return TRect(left, top, left + kLcdScreenWidth, top + kLcdScreenHeight);
}

void PlaceLcdLine(FormBuilder& builder, TWinControl* panel, int screen, int line) {
    const int top = kLcdFirstLineTop + (line - 1) * kLcdLinePitch;
    PlaceLabel(builder, panel, QString::fromLatin1(kLcdLineCaption).arg(line),
               TRect(8, top + 4, 8 + kLcdLabelWidth, top + 17));
    auto* const list =
        builder.Place<TComboBox>(panel, QString::fromLatin1(kLcdListPattern).arg(screen).arg(line),
                                 TRect(kLcdListLeft, top, kLcdListLeft + kLcdListWidth, top + 22));
    list->SetStyle(csDropDownList);
    for (const char* entry : kLcdEntries) {
        list->Items()->Add(QString::fromLatin1(entry));
    }
    list->SetItemIndex(kLcdFirstEntries[screen - 1] + line - 1);
    list->SetHint(QString::fromLatin1(kLcdHint));
}

// The two switches under the lines, each with its label before it; unnamed.
void PlaceLcdLinks(FormBuilder& builder, TWinControl* panel) {
    // One pitch below the sixth line: 32 + 6 * 26 = 188.
    const int top = kLcdFirstLineTop + kLcdLinesPerScreen * kLcdLinePitch;
    int left = 8;
    for (const char* caption : kLcdLinkCaptions) {
        PlaceLabel(builder, panel, QString::fromLatin1(caption),
                   TRect(left, top + 3, left + 40, top + 16));
        auto* const link = builder.Place<TAbToggleSwitch>(
            panel, String(),
            TRect(left + 44, top, left + 44 + kLcdLinkWidth, top + kLcdLinkHeight));
        link->SetOrientation(boHorizontal);
        left += kLcdLinkPitch;
    }
}

}  // namespace

void BuildLcdPage(FormBuilder& builder, TQV61umM& form) {
    auto* const page = form.Control<TWinControl>(QStringLiteral("LCD_Display_Tab"));
    for (int screen = 1; screen <= kLcdScreens; ++screen) {
        PagePanel panel(builder, page, QString::fromLatin1(kLcdScreenCaption).arg(screen),
                        LcdScreenPlace(screen), QString::fromLatin1(kLcdHint));
        for (int line = 1; line <= kLcdLinesPerScreen; ++line) {
            PlaceLcdLine(builder, panel.Panel(), screen, line);
        }
        PlaceLcdLinks(builder, panel.Panel());
    }
}

}  // namespace pages
