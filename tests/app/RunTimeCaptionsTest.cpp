// Every text the program writes into the main window while it runs is seen whole at the
// window's design size: status-bar panel texts of the device link, the SD download's label with
// a large record count, the status line's displays, the port button and the computed labels.
// One table lists them, gathered from where comms/ and the handlers set them; each text is
// measured with the font its control paints it in, against the room its control gives it.
#include "app/handlers/ComputedLabels.h"
#include "comms/ChainRun.h"
#include "comms/ChainWatch.h"
#include "comms/PortControl.h"
#include "comms/PortWriter.h"
#include "comms/SdLogDownload.h"
#include "comms/SmsCodeTable.h"
#include "comms/SmsPageTexts.h"
#include "comms/SmsSender.h"
#include "device/PageTable.h"
#include "edits/AdvOfficeStatusBar.h"
#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPImage.h"
#include "gdiplus/AdvGDIPStringFormat.h"
#include "gdiplus/GDIPButton.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbNumSpin.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Label.h"
#include "smooth/AdvSmoothLabel.h"
#include "smooth/AdvSmoothToggleButton.h"
#include "tests/kit/MainFormFixture.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>

#include <functional>
#include <limits>

namespace {

using AdvOfficeStatusBar::TAdvOfficeStatusBar;

// --- The texts, as the program makes them ---

QStringList SentSmsTexts() {
    QStringList texts;
    for (const SmsCodeEntry& entry : SMSCodeTable()) {
        texts << entry.panelText << entry.panelText + kPortClosedSuffix;
    }
    return texts;
}

QStringList LinkStatusTexts(TQV61umM& form) {
    QStringList texts{kReadRunningText, kWriteRunningText, PortLostText(form), PortOpenText(form),
                      QStringLiteral("Set Serial Number") + kPortClosedSuffix};
    for (const PageEntry& page : PageTable()) {
        if (const std::optional<SmsPageTexts> sms = SmsPageTextsOf(page.address)) {
            texts << sms->programmed << sms->received;
        }
    }
    // A chain's end: complete, or stopped by a cause with the pages it moved.
    const String causes[] = {kPortClosedCause, kNoAnswerText, PortLostText(form),
                             QStringLiteral("Unknown page 10C0")};
    for (const PageChainKind kind : {PageChainKind::Read, PageChainKind::Write}) {
        texts << ChainCompleteText(kind, kChainPageCount);
        for (const String& cause : causes) {
            texts << cause + QStringLiteral(". ") + ChainStoppedText(kind, kChainPageCount - 1);
        }
    }
    // An SD log download's early end, with the most records the count can hold.
    for (const String& cause :
         {kPortClosedCause, kNoAnswerText, PortLostText(form), QStringLiteral("Restarted")}) {
        texts << cause + QStringLiteral(". ") +
                     SdDownloadStoppedText(std::numeric_limits<int>::max());
    }
    return texts;
}

// The status line's displays with the longest values their fields carry.
QStringList StatusDisplayTexts(const char* name) {
    const String display = QString::fromLatin1(name);
    if (display == u"RTC_Display") {
        return {QStringLiteral("31/12/26 23:59:59")};
    }
    if (display == u"SNDisplay") {
        // The serial number the service page sets: at most 32 characters.
        return {QStringLiteral("SN:QV61K7UM20150703QV61K7UM20150703")};
    }
    if (display == u"VersionDisplay") {
        return {QStringLiteral("V:10.25")};
    }
    if (display == u"SDCardDisplay") {
        return {QStringLiteral("SD Card In"), QStringLiteral("SD Card Out")};
    }
    if (display == u"SerialDisplay") {
        return {QStringLiteral("Mon:ModeN;"), QStringLiteral("Mon:ModeA;"),
                QStringLiteral("Mon:ModeB;")};
    }
    if (display == u"ChargingTime") {
        return {QStringLiteral("9999:59 Min-Sec")};
    }
    return {QStringLiteral("9999 Minutes")};
}

// The computed labels with the fields at the ends of their ranges (the default scales kept).
void SetExtremeFields(TQV61umM& form) {
    const auto set = [&form](const String& name, double value) {
        form.Control<TAbNumSpin>(name)->SetValue(value);
    };
    for (int n = 1; n <= handlers::kAnalogInputs; ++n) {
        for (const char* level : {"HA", "HW", "LW", "LA"}) {
            set(QStringLiteral("A%1%2Limit").arg(n).arg(QLatin1String(level)), -30000);
        }
        set(QStringLiteral("Analog%1Hysterese").arg(n), 30000);
        set(QStringLiteral("A%1_Change_Value").arg(n), 30000);
    }
    set(QStringLiteral("HybridVoltageLimit"), 30000);
    set(QStringLiteral("HybridCurrentLimit"), 30000);
    set(QStringLiteral("HM1Limit"), 1000000);
    set(QStringLiteral("BattFaultLevel"), 30000);
    handlers::ShowComputedValues(form);
}

QStringList ComputedLabelNames() {
    QStringList names{QStringLiteral("BatVoltText"), QStringLiteral("BatCurrentText"),
                      QStringLiteral("HM1LimitLabel"), QStringLiteral("VoltageLabel")};
    for (int n = 1; n <= handlers::kAnalogInputs; ++n) {
        for (const char* stem :
             {"HATrig", "HAReset", "HWTrig", "HWReset", "LWTrig", "LWReset", "LATrig", "LAReset"}) {
            names << QStringLiteral("A%1%2").arg(n).arg(QLatin1String(stem));
        }
        names << QStringLiteral("Analog%1Change").arg(n);
    }
    return names;
}

// --- The room each kind of control gives its text, and the text's width in its font ---

int PaintedWidth(const TFont* font, const String& text) {
    int widest = 0;
    for (const String& line : text.split(u'|')) {
        widest = std::max(widest, QFontMetrics(font->ToQFont()).horizontalAdvance(line));
    }
    return widest;
}

struct CaptionFit {
    int needs;
    int has;
};

// A status panel's text starts HTMLOffsetX and 2 pixels into the panel and ends 2 before its
// end, or before the size grip on the last panel.
// The text is written as the program writes it, so that the panels share the bar as they do
// then.
CaptionFit PanelFit(TAdvOfficeStatusBar* bar, int index, const String& text) {
    AdvOfficeStatusBar::TAdvOfficeStatusPanel* const panel = bar->Panels()->Items(index);
    panel->SetText(text);
    const TRect rect = bar->GetPaintRect(index);
    const bool last = index == bar->Panels()->Count() - 1;
    const int grip = last && bar->SizeGripVisible() ? 15 : 0;
    return {PaintedWidth(bar->Font(), text), rect.Width() - 4 - grip - panel->HTMLOffsetX()};
}

// The smooth label measures its caption with GDI+ in its area less one pixel.
CaptionFit SmoothLabelFit(TAdvSmoothLabel* label, const String& text) {
    const TFont* const font = label->Caption()->Font();
    TGPFontFamily family(font->Name());
    TGPFontFamily arial(QStringLiteral("Arial"));
    TGPFontFamily* const used = family.Status() == Ok ? &family : &arial;
    const TGPFont gpFont(used, REAL(font->Size()),
                         font->Style().Contains(fsBold) ? FontStyleBold : FontStyleRegular,
                         UnitPoint);
    const TGPStringFormat format(0x1000, 0);
    TGPBitmap surface(1, 1, PixelFormat32bppARGB);
    TGPGraphics g(&surface);
    TGPRectF box{};
    g.MeasureString(text, -1, &gpFont, MakeGPRectF(0, 0, 100000, 1000), &format, box);
    return {int(std::ceil(box.Width)), label->Width() - 1};
}

// A label's room: its own width, or for one that takes its text's width the free room to the
// next shown control on its row (else to its parent's edge).
CaptionFit LabelFit(TLabel* label, const String& text) {
    const int needs = PaintedWidth(label->Font(), text);
    if (!label->AutoSize()) {
        return {needs, label->Width()};
    }
    const TWinControl* const parent = label->Parent();
    int end = parent->ClientWidth();
    const TRect box = label->BoundsRect();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        const TControl* const other = parent->Controls(i);
        const TRect o = other->BoundsRect();
        if (other != label && other->Visible() && o.Left >= box.Left + 1 && o.Top < box.Bottom &&
            box.Top < o.Bottom) {
            end = std::min(end, o.Left);
        }
    }
    return {needs, end - label->Left()};
}

// An indicator's text is centred inside its bevel.
CaptionFit DisplayFit(TAbColBitBtn* display, const String& text) {
    return {PaintedWidth(display->Font(), text),
            display->Width() - 2 * display->ButtonBevel()->Width()};
}

constexpr int kToggleMargin = 4;

CaptionFit ToggleFit(TAdvSmoothToggleButton* button, const String& text) {
    return {PaintedWidth(button->Appearance()->Font(), text) + 2 * kToggleMargin, button->Width()};
}

// --- The table ---

struct RunTimeCaption {
    const char* control;  // the component that shows the texts
    int panel;            // the status bar's panel; -1 for other controls
    std::function<QStringList(TQV61umM&)> texts;
};

const std::vector<RunTimeCaption>& RunTimeCaptions() {
    static const std::vector<RunTimeCaption> table = [] {
        std::vector<RunTimeCaption> rows{
            {"StatusBar", 0, [](TQV61umM&) { return SentSmsTexts(); }},
            {"StatusBar", 1,
             [](TQV61umM& form) {
                 // The results show beside the widest SMS text.
                 auto* const bar = form.Control<TAdvOfficeStatusBar>(QStringLiteral("StatusBar"));
                 String widest;
                 for (const String& text : SentSmsTexts()) {
                     if (PaintedWidth(bar->Font(), text) > PaintedWidth(bar->Font(), widest)) {
                         widest = text;
                     }
                 }
                 bar->Panels()->Items(0)->SetText(widest);
                 return LinkStatusTexts(form);
             }},
            {"LogDownloadLabel", -1,
             [](TQV61umM&) {
                 return QStringList{
                     kDownloadCountText + QStringLiteral("0"),
                     kDownloadCountText + QString::number(std::numeric_limits<int>::max())};
             }},
            {"CommsOpenCloseButton", -1,
             [](TQV61umM&) {
                 return QStringList{QStringLiteral("Open Port"), QStringLiteral("Close Port")};
             }},
        };
        for (const char* display : {"RTC_Display", "SNDisplay", "VersionDisplay", "SDCardDisplay",
                                    "SerialDisplay", "ChargingTime", "Prev_ChargingTime"}) {
            rows.push_back(
                {display, -1, [display](TQV61umM&) { return StatusDisplayTexts(display); }});
        }
        static const QStringList labels = ComputedLabelNames();
        static std::vector<QByteArray> names;
        for (const String& name : labels) {
            names.push_back(name.toLatin1());
        }
        for (const QByteArray& name : names) {
            rows.push_back({name.constData(), -1, [&name](TQV61umM& form) {
                                SetExtremeFields(form);
                                return QStringList{
                                    form.Control<TLabel>(QString::fromLatin1(name))->Caption()};
                            }});
        }
        return rows;
    }();
    return table;
}

CaptionFit FitOf(TQV61umM& form, const RunTimeCaption& row, const String& text) {
    TComponent* const control = form.FindComponent(QString::fromLatin1(row.control));
    if (auto* const bar = dynamic_cast<TAdvOfficeStatusBar*>(control)) {
        return PanelFit(bar, row.panel, text);
    }
    if (auto* const label = dynamic_cast<TAdvSmoothLabel*>(control)) {
        return SmoothLabelFit(label, text);
    }
    if (auto* const label = dynamic_cast<TLabel*>(control)) {
        return LabelFit(label, text);
    }
    if (auto* const display = dynamic_cast<TAbColBitBtn*>(control)) {
        return DisplayFit(display, text);
    }
    if (auto* const toggle = dynamic_cast<TAdvSmoothToggleButton*>(control)) {
        return ToggleFit(toggle, text);
    }
    ADD_FAILURE() << row.control << ": no measure for its class";
    return {0, 0};
}

using RunTimeCaptionsTest = MainFormFixture;

TEST_F(RunTimeCaptionsTest, EveryTextTheProgramWritesFitsItsControlAtTheDesignSize) {
    TQV61umM& form = BuildForm({}, true);
    ASSERT_EQ(form.Width(), 1024);
    for (const RunTimeCaption& row : RunTimeCaptions()) {
        for (const String& text : row.texts(form)) {
            const CaptionFit fit = FitOf(form, row, text);
            EXPECT_LE(fit.needs, fit.has)
                << row.control << (row.panel >= 0 ? "[" + std::to_string(row.panel) + "]" : "")
                << ": \"" << text.toStdString() << "\"";
        }
    }
}

}  // namespace
