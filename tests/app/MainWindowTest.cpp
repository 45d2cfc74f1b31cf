// The main form's frame against the window's description: the window, the phone book, the
// serial components, timers, dialogs and popup menus, the start state; and the frame driven
// headless (right clicks open the phone book's menus, a too small window scrolls).
#include "edits/AdvEdit.h"
#include "platform/graphics/Font.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Timer.h"
#include "serial/VaCapture.h"
#include "serial/VaComm.h"
#include "serial/VaConfigDialog.h"
#include "smooth/AdvSmoothButton.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

namespace {

using MainWindowTest = MainFormFixture;
using TPopupDriverScope = TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver>;

// Lists the captions of the menu's top level in their order; items of submenus are not descended
// into.
QStringList CaptionsOf(TPopupMenu* menu) {
    QStringList captions;
    for (int i = 0; i < menu->Items()->Count(); ++i) {
        captions << menu->Items()->Items(i)->Caption();
    }
    return captions;
}

TEST_F(MainWindowTest, WindowIsSizedCentredAndCaptionedWithTheSystemColourAndArial) {
    // The form is shown here because the client size and the scroll bars are checked as well as
    // the stored properties.
    TQV61umM& form = BuildForm({}, true);
    EXPECT_EQ(form.Widget()->windowTitle(),
              QStringLiteral("QV61K7u-M Configuration Tool - Quorvan Version: 3 July 2015"));
    EXPECT_EQ(form.Width(), 1024);
    EXPECT_EQ(form.Height(), 768);
    // The frame takes 16 pixels of the width and 38 of the height: 1024 - 16 = 1008 and 768 - 38 =
    // 730.
    EXPECT_EQ(form.ClientWidth(), 1008);
    EXPECT_EQ(form.ClientHeight(), 730);
    EXPECT_EQ(form.Position(), poScreenCenter);
    EXPECT_EQ(form.Color(), clBtnFace);
    EXPECT_EQ(form.Font()->Name(), QStringLiteral("Arial"));
    // A negative height counts the characters' height in pixels without the internal leading, in
    // the usual VCL manner; a positive one would mean the whole cell.
    EXPECT_EQ(form.Font()->Height(), -11);
    EXPECT_TRUE(form.AutoScroll());
    // Everything fits: no scroll bars at the designed size.
    EXPECT_FALSE(form.Scroller().HorzVisible());
    EXPECT_FALSE(form.Scroller().VertVisible());
    EXPECT_FALSE(form.Widget()->windowIcon().isNull());
}

TEST_F(MainWindowTest, PhoneBookHasSixteenNumbersAndNamesWithTheirMenusHintsAndPlaceholders) {
    TQV61umM& form = SharedForm();
    // A sample of the sixteen rows: the first and last, and rows 2 and 3, between which the edit
    // type changes. The tops follow the formula, so row 16 stands at 56 + 27 * 15 = 461.
    const struct {
        int n;
        int top;  // on the phone-book panel: 56 + 27 (n - 1)
        TAdvEditType type;
        const char* emptyNumber;
    } rows[] = {
        {1, 56, etValidChars, "GPRS Server/Cell 1"},
        {2, 83, etValidChars, "Cellphone 2"},
        {3, 110, etString, "Cellphone 3"},
        {16, 461, etString, "Cellphone 16"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.n);
        auto* number = form.Control<TAdvEdit>(QStringLiteral("CellNumber%1").arg(row.n));
        EXPECT_EQ(number->Parent(), form.CellphoneNumbersPanel);
        EXPECT_EQ(number->BoundsRect(), Bounds(40, row.top, 108, 21)) << "room for its placeholder";
        EXPECT_EQ(number->EditType(), row.type);
        // Expected on each sampled row, also on those whose type is etString.
        EXPECT_EQ(number->ValidChars(), QStringLiteral("+,1,2,3,4,5,6,7,8,9,0"));
        EXPECT_EQ(number->MaxLength(), 15);
        EXPECT_EQ(number->EmptyText(), QLatin1String(row.emptyNumber));
        EXPECT_EQ(number->Hint(), QStringLiteral("Right Click for Programming Menu"));
        EXPECT_EQ(number->FocusColor(), clYellow);
        EXPECT_EQ(number->LabelCaption(), QString::number(row.n));
        EXPECT_EQ(number->PopupMenu(), form.CellphoneNumbersPopup);

        auto* name = form.Control<TAdvEdit>(QStringLiteral("Cellname%1").arg(row.n));
        EXPECT_EQ(name->Parent(), form.CellphoneNumbersPanel);
        EXPECT_EQ(name->BoundsRect(), Bounds(184, row.top, 100, 21));
        EXPECT_EQ(name->EditType(), etString);
        EXPECT_EQ(name->MaxLength(), 15);
        EXPECT_EQ(name->EmptyText(), QStringLiteral("Name %1").arg(row.n));
        EXPECT_EQ(name->Hint(), QStringLiteral("Right Click for Names Programming Menu"));
        EXPECT_EQ(name->PopupMenu(), form.NamePopup);
        EXPECT_EQ(name->FocusColor(), clYellow);
    }
}

TEST_F(MainWindowTest, PhoneBookNumbersShowTheirNumberLabelsOnTheLeft) {
    TQV61umM& form = BuildForm({}, true);
    // The labels are placed relative to their fields, so a few rows from the top, middle and end
    // are enough to check the rule.
    for (const int n : {2, 7, 16}) {
        const auto* number = form.Control<TAdvEdit>(QStringLiteral("CellNumber%1").arg(n));
        const TEditLabel* label = number->EditLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Caption(), QString::number(n));
        EXPECT_TRUE(label->Visible());
        // The label has to end before the field begins. The two checks after it ask only that
        // label and field overlap in height, so a small change of font or centring does not break
        // the test.
        EXPECT_LT(label->Left() + label->Width(), number->Left()) << n;
        EXPECT_LT(label->Top(), number->Top() + number->Height()) << n;
        EXPECT_GT(label->Top() + label->Height(), number->Top()) << n;
    }
}

TEST_F(MainWindowTest, SerialPortCaptureAndSettingsDialogAreSetAsTheProtocolsExpect) {
    TQV61umM& form = SharedForm();
    TVaComm* const port = form.ModemComPort;
    // The device name is a pattern that takes the port number, so with PortNum 1 it stands for
    // COM1.
    EXPECT_EQ(port->DeviceName(), QStringLiteral("COM%d"));
    EXPECT_EQ(port->PortNum(), 1);
    EXPECT_EQ(port->Baudrate(), br9600);
    EXPECT_EQ(port->Databits(), db8);
    EXPECT_EQ(port->Parity(), paNone);
    EXPECT_EQ(port->Stopbits(), sb1);
    const TVaFlowControl* flow = port->FlowControl();
    // The flags are joined into one check: a single one that is on fails it, though the message
    // will not tell which.
    EXPECT_FALSE(flow->OutCtsFlow() || flow->OutDsrFlow() || flow->XonXoffOut() ||
                 flow->XonXoffIn() || flow->DsrSensitivity() || flow->TxContinueOnXoff());
    EXPECT_EQ(flow->ControlDtr(), dtrDisabled);
    // RTS is held on as a plain line level; it takes no part in flow control, which is off in both
    // directions above.
    EXPECT_EQ(flow->ControlRts(), rtsEnabled);
    // Compared as a whole set, so an additional event fails just as a missing one does.
    EXPECT_EQ(port->MonitorEvents(),
              (TVaCommEvents{ceError, ceRxChar, ceTxEmpty, ceRxFlag, ceRx80Full}));
    EXPECT_EQ(port->Buffers()->WriteTimeout(), 500);
    EXPECT_TRUE(port->DirectWrite());
    EXPECT_FALSE(port->AutoOpen());
    EXPECT_FALSE(port->Active());

    EXPECT_EQ(form.MessageCaptureModule->Comm(), port);
    // The capture is active from the start although its port is still closed.
    EXPECT_TRUE(form.MessageCaptureModule->Active());
    EXPECT_EQ(form.MessageCaptureModule->DataStart(), "");
    EXPECT_EQ(form.MessageCaptureModule->MaxMsgLen(), 999);
    EXPECT_EQ(form.ModemComPortConfigDialog->Comm(), port);
}

TEST_F(MainWindowTest, TimersAreStoppedWithTheirIntervals) {
    TQV61umM& form = SharedForm();
    // Intervals are in milliseconds. Each timer is reached through its form member and checked for
    // its name too, so the member and the named component cannot drift apart.
    const struct {
        TTimer* timer;
        const char* name;
        unsigned interval;
    } timers[] = {
        {form.Timer1, "Timer1", 1000},
        {form.Timer2, "Timer2", 2000},
        {form.SendSMSTimer, "SendSMSTimer", 250},
    };
    for (const auto& t : timers) {
        EXPECT_EQ(t.timer->Name(), QLatin1String(t.name));
        EXPECT_FALSE(t.timer->Enabled()) << t.name;
        EXPECT_EQ(t.timer->Interval(), t.interval) << t.name;
    }
}

TEST_F(MainWindowTest, FileDialogsHaveTheirExtensionsFiltersTitlesAndOptions) {
    TQV61umM& form = SharedForm();
    // The three dialogs are held as TOpenDialog pointers, so the save flag tells the kinds apart.
    // OpenLogFileDialog is a save dialog despite its name.
    const struct {
        TOpenDialog* dialog;
        bool save;
        const char* ext;
        const char* filter;
        const char* title;
        const char* fileName;
        TOpenOptions options;
    } dialogs[] = {
        {form.OpenDialog1, false, "qxd", "qxd|*.qxd",
         "Load QV61K7u-M Logger configuration file:", "", DefaultOpenOptions},
        {form.SaveDialog1, true, "qxd", "QuorvanDataFile|*.qxd",
         "Save Configuration File QV61K7u-M Logger", "",
         ofOverwritePrompt | ofHideReadOnly | ofPathMustExist | ofEnableSizing},
        {form.OpenLogFileDialog, true, "txt", "Comma Delimited Text file|*.txt",
         "Save SD Log to Filename?", "SDLogYYYYMMDD.txt",
         DefaultOpenOptions | ofOverwritePrompt},  // asks before replacing a log
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.title);
        EXPECT_EQ(d.dialog->IsSaveDialog(), d.save);
        EXPECT_EQ(d.dialog->DefaultExt(), QLatin1String(d.ext));
        EXPECT_EQ(d.dialog->Filter(), QLatin1String(d.filter));
        EXPECT_EQ(d.dialog->Title(), QLatin1String(d.title));
        EXPECT_EQ(d.dialog->FileName(), QLatin1String(d.fileName));
        // Options are compared exactly. SaveDialog1 spells out its whole set, while the log dialog
        // adds the overwrite prompt to the defaults.
        EXPECT_EQ(d.dialog->Options(), d.options);
    }
}

TEST_F(MainWindowTest, PopupMenusHoldTheirItemsInOrder) {
    TQV61umM& form = SharedForm();
    // The order matters beyond looks: the right-click test below chooses items by their index in
    // these lists.
    EXPECT_EQ(CaptionsOf(form.CellphoneNumbersPopup),
              (QStringList{"SMS Cell Numbers 1-4", "SMS Cell Numbers 5-8", "SMS Cell Numbers 9-12",
                           "SMS Cell Numbers 13-16", "Request Cell Numbers 1-4",
                           "Request Cell Numbers 5-8", "Request Cell Numbers 9-12",
                           "Request Cell Numbers 13-16"}));
    // The two blanks in the Request captions belong to the expected text.
    EXPECT_EQ(CaptionsOf(form.NamePopup),
              (QStringList{"SMS Names 1-4", "SMS Names 5-8", "SMS Names 9-12", "SMS Names 13-16",
                           "Request  Names 1-4", "Request  Names 5-8", "Request  Names 9-12",
                           "Request  Names 13-16"}));
    EXPECT_EQ(CaptionsOf(form.SDIntervalPopup),
              (QStringList{"1 Minute", "5 Minutes", "10 Minutes", "15 Minutes", "30 Minutes",
                           "1 Hour", "2 Hours", "6 Hours", "12 Hours"}));
    const QStringList commands = CaptionsOf(form.CommandList);
    // Asserted, not expected, because the lines below index up to 42, the last of 43 items.
    ASSERT_EQ(commands.size(), 43);
    EXPECT_EQ(commands[0], QStringLiteral("AN - Output 1 On"));
    EXPECT_EQ(commands[21], QStringLiteral("HN - Output 8 On"));
    // An item's name cannot be derived from its caption: the entry for output 8 is named
    // GPOutput7Pulse2. Work by name when changing this menu.
    EXPECT_EQ(form.CommandList->Items()->Items(21)->Name(), QStringLiteral("GPOutput7Pulse2"));
    EXPECT_EQ(commands[31], QStringLiteral("Sh - SMS Hourmeters 5-8"));
    EXPECT_EQ(commands[42], QStringLiteral("RA - Request Airtime USSD"));
    // The phone-book items are named as their launchers expect.
    EXPECT_EQ(form.CellphoneNumbersPopup->Items()->Items(4)->Name(),
              QStringLiteral("RequeistCellNumbers141"));
    EXPECT_EQ(form.NamePopup->Items()->Items(2)->Name(), QStringLiteral("SMSNames9121"));
}

// A right click on a phone-book field opens its menu with the field as the popup component,
// and the item chosen there runs the handler its binding names.
QStringList launched;

// Registers recorders under the names of two launchers, so that choosing an item notes which
// handler ran and for which sender. Capturing the bare pointer is enough, as it points to a string
// literal that lives as long as the program.
void RecordingLaunchers(HandlerTable& table) {
    for (const char* handler : {"SMSCellNumbers581Click", "RequestNames141Click"}) {
        table.Add<TNotifyEvent>(QLatin1String(handler), [handler](TObject* sender) {
            launched << QLatin1String(handler) + u' ' + static_cast<TComponent*>(sender)->Name();
        });
    }
}

TEST_F(MainWindowTest, RightClickOnThePhoneBookOpensItsMenuOnTheField) {
    // The list is global and outlives a test, so entries from an earlier run in the same process
    // must go first.
    launched.clear();
    TQV61umM& form = BuildForm({RecordingLaunchers}, true);
    struct Opened {
        TPopupMenu* menu;
        TComponent* on;
    };
    std::vector<Opened> opened;
    int choose = 0;
    // The driver answers the popup in place of a user. It captures choose by reference, so the
    // index set just before each click is the one it uses.
    const TPopupDriverScope driver([&](QMenu& menu) {
        for (TPopupMenu* popup : {form.CellphoneNumbersPopup, form.NamePopup}) {
            // The QMenu is traced back to its popup by item count and first caption. Both menus
            // hold eight items, so it is the caption that tells them apart. PopupComponent is
            // noted while the menu is open.
            if (menu.actions().size() == popup->Items()->Count() &&
                menu.actions()[0]->text() == popup->Items()->Items(0)->Caption()) {
                opened.push_back({popup, popup->PopupComponent()});
            }
        }
        // Stands for the user's choice; it comes after the recording, so the popup component is
        // noted before any handler runs.
        menu.actions()[choose]->trigger();
    });
    // Index 1 is "SMS Cell Numbers 5-8"; index 4, set for the second click, is "Request  Names
    // 1-4". These are the two items whose handlers are recorded.
    choose = 1;
    UiInput::Click(form.Control<TAdvEdit>(QStringLiteral("CellNumber7")), 10, 10, mbRight);
    choose = 4;
    UiInput::Click(form.Control<TAdvEdit>(QStringLiteral("Cellname3")), 10, 10, mbRight);
    UiInput::ProcessEvents();
    // Exactly one menu per click; the assertion also protects the indexing below.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].menu, form.CellphoneNumbersPopup);
    EXPECT_EQ(opened[0].on->Name(), QStringLiteral("CellNumber7"));
    EXPECT_EQ(opened[1].menu, form.NamePopup);
    EXPECT_EQ(opened[1].on->Name(), QStringLiteral("Cellname3"));
    // The sender is the menu item, not the field that was clicked. A handler that needs the field
    // has to ask the menu for its PopupComponent.
    EXPECT_EQ(launched, (QStringList{"SMSCellNumbers581Click SMSCellNumbers581",
                                     "RequestNames141Click RequestNames141"}));
}

TEST_F(MainWindowTest, StartsWithThePortClosedAndNothingTimed) {
    TQV61umM& form = BuildForm({}, true);
    EXPECT_FALSE(form.ModemComPort->Active());
    for (TTimer* timer : {form.Timer1, form.Timer2, form.SendSMSTimer}) {
        EXPECT_FALSE(timer->Enabled()) << timer->Name().toStdString();
    }
    // The window is drawn in the button-face colour where no control stands.
    const QImage image = UiPixels::Render(&form);
    // The point lies inside the 1008 by 730 client area, at a place where the form is expected to
    // be bare; a control moved there would break this check.
    EXPECT_TRUE(UiPixels::PixelIs(image, 600, 700, clBtnFace));
}

// A window smaller than its content scrolls it: bars appear, moving them moves the controls,
// and growing the window back takes the bars away with the controls at their places.
TEST_F(MainWindowTest, TooSmallWindowScrollsItsControls) {
    TQV61umM& form = BuildForm({}, true);
    // The lowest and rightmost of the form's own controls.
    TControl* last = form.Program_Button;
    // Taken before the window shrinks, since scrolling changes BoundsRect itself.
    const TRect designed = last->BoundsRect();
    // Too small in both directions, so both bars are needed. Events are then processed before the
    // scroller is read.
    form.SetBounds(form.Left(), form.Top(), 250, 300);
    UiInput::ProcessEvents();
    TFormScroller& scroller = form.Scroller();
    ASSERT_TRUE(scroller.VertVisible());
    ASSERT_TRUE(scroller.HorzVisible());
    // The range ends exactly at the right and bottom edges of the last control, with no margin
    // added.
    EXPECT_EQ(scroller.Range(), TPoint(designed.Right, designed.Bottom));
    // The vertical bar takes 17 pixels from the client width, and the view is what remains.
    EXPECT_EQ(scroller.ViewRect().Width(), form.ClientWidth() - 17);

    // Scrolling moves the controls the opposite way: with the view at (30, 200) the button stands
    // 30 further left and 200 higher, its size unchanged.
    scroller.ScrollTo(TPoint(30, 200));
    EXPECT_EQ(last->BoundsRect(),
              Bounds(designed.Left - 30, designed.Top - 200, designed.Width(), designed.Height()));
    // Past the end it stops where the last control's edge meets the view's.
    scroller.ScrollTo(TPoint(0, 10000));
    // A target of 10000 is cut back to the largest useful offset, so the view never runs past the
    // content.
    EXPECT_EQ(last->Top() + last->Height(), scroller.ViewRect().Bottom);

    // The window grows while still scrolled to the end, so the final check on the button's bounds
    // also proves that the offset went back to zero.
    form.SetBounds(form.Left(), form.Top(), 1024, 768);
    UiInput::ProcessEvents();
    EXPECT_FALSE(scroller.VertVisible());
    EXPECT_FALSE(scroller.HorzVisible());
    EXPECT_EQ(last->BoundsRect(), designed);
}

}  // namespace
