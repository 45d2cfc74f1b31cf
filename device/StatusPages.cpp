/*
 * Builds the layouts of the system page and of the three status pages. Most field names come from
 * patterns filled in by loops, so the loop order decides the field order. SystemLayout also works
 * out a default item for each LCD line, while StatusLayout only chooses between one contents
 * layout and two uses of the same input-text layout.
 */
#include "device/StatusPages.h"

namespace {

using K = PageFieldKind;

constexpr int kLcdScreens = 4;
constexpr int kLcdLines = 6;
constexpr int kPasswordWidth = 10;
constexpr int kStatusTitleWidth = 10;
constexpr int kInputTextWidth = 8;

// Screens 1 and 2 show items 0 to 11 in line order, screens 3 and 4 items 30 to 41.
int DefaultLcdItem(int Screen, int Line) {
    const int first = Screen <= 2 ? 0 : 30;
    return first + kLcdLines * ((Screen - 1) % 2) + Line - 1;
}

PageLayout StatusContentsLayout() {
    PageLayoutBuilder layout;
    for (int title = 1; title <= 4; ++title) {
        layout.Add(K::AdvText, QStringLiteral("StatusText%1").arg(title), kStatusTitleWidth);
    }
    // Adds one field, such as StatusAddConfigEnableB3 for status B and row 3.
    const auto contents = [&layout](QChar Status, int Row) {
        layout.Add(K::Status, QStringLiteral("StatusAddConfigEnable%1%2").arg(Status).arg(Row));
    };
    for (const QChar status : {u'A', u'B', u'C', u'D'}) {
        for (int row = 1; row <= 4; ++row) {
            contents(status, row);
        }
    }
    // Row 5 of each status comes after rows 1 to 4 of all four, so this loop can't be folded into
    // the one above without changing the field order.
    for (const QChar status : {u'A', u'B', u'C', u'D'}) {
        contents(status, 5);
    }
    return layout.Zero(4).Build();
}

// The pattern's %1 takes the input number, 1 to 8.
PageLayout InputTextsLayout(const char16_t* Pattern) {
    PageLayoutBuilder layout;
    for (int i = 1; i <= 8; ++i) {
        layout.Add(K::EditText, QString::fromUtf16(Pattern).arg(i), kInputTextWidth);
    }
    return layout.Build();
}

}  // namespace

PageLayout SystemLayout(int) {
    PageLayoutBuilder layout;
    layout.Add(K::AdvText, QStringLiteral("ProgPassword"), kPasswordWidth)
        .Add(K::AdvText, QStringLiteral("CommandPassword"), kPasswordWidth);
    for (int s = 1; s <= kLcdScreens; ++s) {
        for (int l = 1; l <= kLcdLines; ++l) {
            layout.List(QStringLiteral("LCDScreen%1_L%2").arg(s).arg(l), DefaultLcdItem(s, l),
                        kLcdItemCount);
        }
    }
    return layout.Add(K::Status, QStringLiteral("HighSpeedCounterEnable"))
        .Add(K::SpinInt8, QStringLiteral("CuttFrequency"))
        .Add(K::Status, QStringLiteral("PinEnableBit"))
        .Add(K::AdvText, QStringLiteral("SimCardPin"), 10)
        .Add(K::AdvText, QStringLiteral("CountryCode"), 7)
        .Build();
}

PageLayout StatusLayout(int Page) {
    switch (Page) {
        case 1:
            return StatusContentsLayout();
        case 2:
            return InputTextsLayout(u"I%1OnText");
        // Page 3, and also any number outside 1 to 3.
        default:
            return InputTextsLayout(u"I%1OffText");
    }
}
