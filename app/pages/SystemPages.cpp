#include "app/pages/SystemPages.h"

#include "app/FormBuilder.h"
#include "app/QV61umM.h"
#include "app/pages/SystemPageTables.h"
#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothPanel.h"

namespace pages {

namespace {

constexpr int kSystemInset = 8;
constexpr int kSystemGap = 4;
constexpr int kSystemLabelWidth = 124;
constexpr int kSystemWideLabel = 200;
constexpr int kSystemOctetWidth = 30;
constexpr int kSystemLampBox = 22;  // a lamp without a caption
constexpr int kSystemWholeRow = 1 << 16;
constexpr int kSystemButtonRow = 34;

String SystemText(const char* text) {
    return QString::fromLatin1(text);
}

TRect SystemPanelBounds(const PanelBox& place) {
    return Bounds(place.left, place.top, place.width, place.height);
}

// Panels one under the other in a column of a page, each made as high as its rows once filled.
class PanelColumn {
public:
    PanelColumn(FormBuilder& builder, TWinControl* page, int left, int width = kColumnWidth)
        : builder_(builder), page_(page), left_(left), width_(width), top_(kColumnTop) {}

    PagePanel Open(const char* caption, const char* hint) const {
        return PagePanel(builder_, page_, SystemText(caption),
                         Bounds(left_, top_, width_, page_->ClientHeight() - top_),
                         hint != nullptr ? SystemText(hint) : String());
    }

    void Fit(PagePanel& panel) {
        const int height = panel.Layout().Bottom() + kSystemInset;
        panel.Panel()->SetHeight(height);
        top_ += height + kSystemInset;
    }

private:
    FormBuilder& builder_;
    TWinControl* page_;
    int left_;
    int width_;
    int top_;
};

int SystemInnerWidth(const PagePanel& panel) {
    return panel.Panel()->Width() - 2 * kSystemInset;
}

// One lamp of `group` in the next cell `width` wide, unnamed when `name` is empty, with `hint`
// (a lamp may stand on another page's panel than its group's head).
TAbLED* SystemLamp(PagePanel& panel, const char* name, int group, const LampRow& row, TMode mode,
                   int width, const String& hint) {
    TAbLED* const lamp = PlaceLamp(panel, SystemText(name), group, row.bit, SystemText(row.caption),
                                   mode, panel.Layout().Next(width));
    lamp->SetHint(hint);
    return lamp;
}

// Where a label stands on its row: at the row's top, as the labels over and before the fields, or
// centred on the row's height, level with the lamp without a caption that it names.
enum class LabelOnRow { Top, Centred };

// A label in the next cell `width` wide of the current row.
void RowLabel(PagePanel& panel, const char* caption, int width,
              LabelOnRow place = LabelOnRow::Top) {
    if (place == LabelOnRow::Centred) {
        AddLabelCell(panel, String(), width, SystemText(caption));
    } else {
        PlaceLabel(panel.Builder(), panel.Panel(), SystemText(caption), panel.Layout().Next(width));
    }
}

// A group of one lamp, its caption the whole row wide.
void SingleLampGroup(PagePanel& panel, const char* head, int group, const LampRow& lamp) {
    panel.Layout().Break();
    SystemLamp(panel, head, group, lamp, mSwitch, kSystemWholeRow, panel.Hint());
    panel.Layout().Break();
}

// Page buttons one to a row: their captions are long.
void ButtonsOnePerRow(PagePanel& panel, std::span<const FixedButton> buttons) {
    panel.Layout().Break();
    PlaceButtons(panel.Builder(), panel.Panel(), panel.Layout(), buttons, kSystemWholeRow);
    panel.Layout().Break();
}

// An enhanced text field `width` wide under its label; the form's member where it has one.
TAdvEdit* AdvTextUnderLabel(PagePanel& panel, TQV61umM& form, const TextRow& row, int width) {
    FlowLayout& layout = panel.Layout();
    layout.Break();
    RowLabel(panel, row.label, kSystemWholeRow);
    layout.Break();
    auto* const edit =
        panel.Builder().Place<TAdvEdit>(panel.Panel(), SystemText(row.name), layout.Next(width));
    edit->SetMaxLength(row.maxLength);
    edit->SetText(SystemText(row.text));
    edit->SetHint(panel.Hint());
    layout.Break();
    if (row.member != nullptr) {
        form.*row.member = edit;
    }
    return edit;
}

// A plain text field on one row behind its label; the field takes the rest of the row.
TEdit* PlainTextRow(PagePanel& panel, const TextRow& row) {
    FlowLayout& layout = panel.Layout();
    layout.Break();
    if (*row.label != '\0') {
        RowLabel(panel, row.label, kSystemLabelWidth);
    }
    auto* const edit = panel.Builder().Place<TEdit>(panel.Panel(), SystemText(row.name),
                                                    layout.Next(kSystemWholeRow));
    edit->SetMaxLength(row.maxLength);
    edit->SetText(SystemText(row.text));
    edit->SetHint(panel.Hint());
    layout.Break();
    return edit;
}

// An address's four octet edits behind its label (`labelWidth` wide) on the current row. With
// `keyHandlers` each octet's key press runs its own handler (name + "KeyPress").
void AddressOctets(PagePanel& panel, const AddressRow& row, int labelWidth, bool keyHandlers,
                   LabelOnRow labelPlace = LabelOnRow::Top) {
    FlowLayout& layout = panel.Layout();
    RowLabel(panel, row.label, labelWidth, labelPlace);
    for (int octet = 1; octet <= 4; ++octet) {
        const String name = SystemText(row.stem) + QString::number(octet);
        auto* const edit =
            panel.Builder().Place<TEdit>(panel.Panel(), name, layout.Next(kSystemOctetWidth));
        edit->SetMaxLength(3);
        edit->SetNumbersOnly(octet != row.loose);
        edit->SetText(QString::number(row.octets[octet - 1]));
        edit->SetHint(panel.Hint());
        if (keyHandlers) {
            panel.Builder().Bind(name, "OnKeyPress", name + QStringLiteral("KeyPress"));
        }
    }
    layout.Break();
}

void BuildSystemPanel(FormBuilder& builder, TQV61umM& form, TWinControl* page) {
    PanelColumn column(builder, page, kSystemPanel.left);
    PagePanel panel = column.Open(kSystemPanel.caption, kSystemPageHint);
    const int width = SystemInnerWidth(panel);
    AdvTextUnderLabel(panel, form, kSitenameRow, width)->SetHint(SystemText(kSitenameHint));
    for (const TextRow& row : kPasswordRows) {
        AdvTextUnderLabel(panel, form, row, kSystemLabelWidth);
    }
    SingleLampGroup(panel, "PinEnableBit", kPinEnableGroup, kPinEnableLamp);
    AdvTextUnderLabel(panel, form, kCountryCodeRow, kSystemLabelWidth);
    column.Fit(panel);
    PagePanel sms(builder, page, SystemText(kSystemSmsPanel.caption),
                  SystemPanelBounds(kSystemSmsPanel), String());
    ButtonsOnePerRow(sms, kSystemButtons);
    builder.QueueGroupWord(QStringLiteral("PinEnableBit"), 0);
}

void BuildDatacallPanel(FormBuilder& builder, TQV61umM& form, TWinControl* page) {
    PagePanel panel(builder, page, SystemText(kDatacallPanel.caption),
                    SystemPanelBounds(kDatacallPanel), String());
    const int width = SystemInnerWidth(panel);
    TAdvEdit* const number = AdvTextUnderLabel(panel, form, kRemoteNumberRow, width);
    number->SetEditType(etValidChars);
    number->SetValidChars(SystemText(kPhoneNumberChars));
    number->SetEmptyText(SystemText(kRemoteNumberEmptyText));
    builder.Bind(number->Name(), "OnChange", number->Name() + QStringLiteral("Change"));
    AdvTextUnderLabel(panel, form, kCommandTextRow, width);

    FlowLayout buttons(kSystemInset, panel.Layout().Bottom() + kSystemGap, kSystemInset + width,
                       kSystemButtonRow);
    for (const SmoothButtonEntry& entry : kModemButtons) {
        form.*entry.member = AddSmoothButton(panel, SystemText(entry.name), entry.caption,
                                             buttons.Next((width - kSystemGap) / 2));
    }
    const int top = buttons.Bottom() + kSystemGap;
    auto* const memo = builder.Place<TMemo>(
        panel.Panel(), QStringLiteral("DatacallMemo"),
        Bounds(kSystemInset, top, width, panel.Panel()->Height() - kSystemInset - top));
    memo->SetScrollBars(ssVertical);
    memo->Lines()->Add(String());
    form.DatacallMemo = memo;
}

void BuildSystemParameters(FormBuilder& builder, TQV61umM& form) {
    auto* const page = form.Control<TWinControl>(QStringLiteral("SystemsParameters_Tab"));
    BuildSystemPanel(builder, form, page);
    BuildDatacallPanel(builder, form, page);
}

// GPRS page 1: the controller's number, the switches, the server's address, the name servers
// and the access point. The address lamp belongs to page 4's group and carries its hint.
void BuildGprsConnection(PanelColumn& column, TQV61umM& form) {
    PagePanel panel = column.Open(kGprsPanelCaptions[0], kGprsPageHints[0]);
    FormBuilder& builder = panel.Builder();
    TEdit* const number = PlainTextRow(panel, kOwnNumberRow);
    builder.Bind(number->Name(), "OnChange", number->Name() + QStringLiteral("Change"));
    form.GPRS_Cellnumber_Edit = number;
    SingleLampGroup(panel, "GPRS_Enable_Status", kGprsEnableGroup, kGprsEnableLamp);
    AddLampGroup(panel, QStringLiteral("GPRS_Connection_Type"), kGprsConnectionTypeGroup,
                 kGprsConnectionTypeLamps, Naming{0}, mRadioButton);
    AddLampGroup(panel, QStringLiteral("GPRS_Server_Ack_State"), kGprsAckGroup, kGprsAckLamps,
                 Naming{0}, mRadioButton);
    SingleLampGroup(panel, "Clr_SMS_If_GPRS_TX_Status", kGprsClearSmsGroup, kGprsClearSmsLamp);
    SystemLamp(panel, kServerByAddress, kGprsIpOrDomainGroup, {0, ""}, mRadioButton, kSystemLampBox,
               SystemText(kGprsPageHints[3]));
    AddressOctets(panel, kServerAddressRow, kSystemLabelWidth, false, LabelOnRow::Centred);
    for (const AddressRow& row : kNameServerRows) {
        AddressOctets(panel, row, kSystemLampBox + kSystemGap + kSystemLabelWidth, false);
    }
    PlainTextRow(panel, kApnRow);
    ButtonsOnePerRow(panel, kGprsPageButtons[0]);
    column.Fit(panel);
}

// A GPRS page of texts alone (page 2's access point login, page 4's login and port).
void BuildGprsTexts(PanelColumn& column, int page, std::span<const TextRow> rows) {
    PagePanel panel = column.Open(kGprsPanelCaptions[page], kGprsPageHints[page]);
    for (const TextRow& row : rows) {
        PlainTextRow(panel, row);
    }
    ButtonsOnePerRow(panel, kGprsPageButtons[page]);
    column.Fit(panel);
}

// GPRS page 3: the domain name, with the lamp that chooses it (page 4's group and hint).
void BuildGprsDomain(PanelColumn& column) {
    PagePanel panel = column.Open(kGprsPanelCaptions[2], kGprsPageHints[2]);
    SystemLamp(panel, kServerByDomain, kGprsIpOrDomainGroup, {1, ""}, mRadioButton, kSystemLampBox,
               SystemText(kGprsPageHints[3]));
    RowLabel(panel, kServerDomainLabel, kSystemWideLabel, LabelOnRow::Centred);
    PlainTextRow(panel, kDomainRow);
    ButtonsOnePerRow(panel, kGprsPageButtons[2]);
    column.Fit(panel);
}

void BuildGprsCommands(PanelColumn& column) {
    PagePanel panel = column.Open(kGprsCommandCaption, nullptr);
    ButtonsOnePerRow(panel, kGprsCommandButtons);
    column.Fit(panel);
}

void BuildGprsSetup(FormBuilder& builder, TQV61umM& form) {
    auto* const page = form.Control<TWinControl>(QStringLiteral("GPRSSetup_Tab"));
    PanelColumn left(builder, page, kLeftColumn, kGprsLeftWidth);
    PanelColumn right(builder, page, kGprsRightColumn, kGprsRightWidth);
    BuildGprsConnection(left, form);
    BuildGprsCommands(left);
    BuildGprsTexts(right, 1, kApnAccessRows);
    BuildGprsDomain(right);
    BuildGprsTexts(right, 3, kLoginRows);
    const GroupWord words[] = {
        {"GPRS_Enable_Status", 0},    {"GPRS_Connection_Type", 1},      {kServerByAddress, 1},
        {"GPRS_Server_Ack_State", 1}, {"Clr_SMS_If_GPRS_TX_Status", 1},
    };
    QueueGroupWords(builder, words, Naming{0});
}

void BuildEthernet(FormBuilder& builder, TQV61umM& form) {
    auto* const page = form.Control<TWinControl>(QStringLiteral("AdvSmoothTabPage2"));
    PanelColumn column(builder, page, kEthernetPanel.left);
    PagePanel panel = column.Open(kEthernetPanel.caption, kEthernetHint);
    SystemLamp(panel, kEthernetHead, kEthernetGroup, kEthernetLamps[0], mSwitch, kSystemWholeRow,
               panel.Hint());
    SystemLamp(panel, kDhcpLamp, kEthernetGroup, kEthernetLamps[1], mSwitch, kSystemWholeRow,
               panel.Hint());
    for (const AddressRow& row : kEthernetRows) {
        AddressOctets(panel, row, kSystemLabelWidth, true);
    }
    column.Fit(panel);
    builder.QueueGroupWord(SystemText(kEthernetHead), kEthernetDefault);
}

}  // namespace

void BuildSystemPages(FormBuilder& builder, TQV61umM& form) {
    BuildSystemParameters(builder, form);
    BuildGprsSetup(builder, form);
    BuildEthernet(builder, form);
}

}  // namespace pages
