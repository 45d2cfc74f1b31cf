/*
 * Creates the form's serial parts, timers, file dialogs and popup menus, and the phone-book
 * fields. Each function adds components through the builder, sets their starting state, binds
 * events to handlers by name, and stores the pointers in the form for other code to use, except
 * that the menu items and phone-book fields are not stored here. Most values come from the tables
 * in FrameTables.h, while the serial settings are written out in place. BuildPopupMenus has to run
 * before BuildPhoneBook, which reads two of the menus back from the form.
 */
#include "app/frame/FrameBuild.h"

#include "app/FormBuilder.h"
#include "app/QV61umM.h"
#include "app/frame/FrameTables.h"
#include "edits/AdvEdit.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Timer.h"
#include "serial/VaCapture.h"
#include "serial/VaComm.h"
#include "serial/VaConfigDialog.h"

namespace frame {

namespace {

String Text(const char* latin) {
    return QString::fromLatin1(latin);
}

// Serves both the open and the save dialog classes, so their common properties are set in one
// place from a DialogRow.
template <class Dialog>
Dialog* MakeDialog(FormBuilder& builder, const DialogRow& row) {
    Dialog* const dialog = builder.Add<Dialog>(Text(row.name));
    dialog->SetDefaultExt(Text(row.defaultExt));
    dialog->SetFilter(Text(row.filter));
    dialog->SetTitle(Text(row.title));
    dialog->SetFileName(Text(row.fileName));
    // saveOptions wins if both flags are set. With neither, as for kOpenConfigDialog, the options
    // stay as the component made them.
    if (row.saveOptions) {
        // This replaces the whole option set, whereas the other branch keeps the defaults and adds
        // the prompt.
        dialog->SetOptions(ofOverwritePrompt | ofHideReadOnly | ofPathMustExist | ofEnableSizing);
    } else if (row.overwritePrompt) {
        dialog->SetOptions(DefaultOpenOptions | ofOverwritePrompt);
    }
    return dialog;
}

}  // namespace

// The port is created first because the dialog and the capture are both pointed at it. Its own
// Active is not set here and AutoOpen is switched off, so opening it is left to other code.
void BuildSerial(FormBuilder& builder, TQV61umM& form) {
    TVaComm* const port = builder.Add<TVaComm>(QStringLiteral("ModemComPort"));
    // The "%d" is stored as it stands; the port number is set separately on the next line.
    port->SetDeviceName(QStringLiteral("COM%d"));
    port->SetPortNum(1);
    port->SetBaudrate(br9600);
    TVaFlowControl* const flow = port->FlowControl();
    // Neither hardware nor XON/XOFF handshaking controls the flow: DTR stays off and RTS is simply
    // held on.
    flow->SetOutCtsFlow(false);
    flow->SetOutDsrFlow(false);
    flow->SetControlDtr(dtrDisabled);
    flow->SetControlRts(rtsEnabled);
    flow->SetXonXoffOut(false);
    flow->SetXonXoffIn(false);
    flow->SetDsrSensitivity(false);
    flow->SetTxContinueOnXoff(false);
    port->SetMonitorEvents({ceError, ceRxChar, ceTxEmpty, ceRxFlag, ceRx80Full});
    port->Buffers()->SetWriteTimeout(500);
    port->SetDirectWrite(true);
    port->SetAutoOpen(false);
    // Both the component and the handler are given as text, so the compiler cannot catch a
    // misspelling or a renamed handler.
    builder.Bind(port->Name(), "OnError", QStringLiteral("ModemComPortError"));
    form.ModemComPort = port;

    auto* const dialog = builder.Add<TVaConfigDialog>(QStringLiteral("ModemComPortConfigDialog"));
    dialog->SetComm(port);
    form.ModemComPortConfigDialog = dialog;

    // The message terminator is FormCreate's to set.
    auto* const capture = builder.Add<TVaCapture>(QStringLiteral("MessageCaptureModule"));
    capture->SetComm(port);
    capture->SetActive(true);
    capture->SetMaxMsgLen(999);
    builder.Bind(capture->Name(), "OnMessage", QStringLiteral("MessageCaptureModuleMessage"));
    form.MessageCaptureModule = capture;
}

void BuildTimers(FormBuilder& builder, TQV61umM& form) {
    // Entry i must be the member for row i of kTimers. The assertion compares the counts alone, so
    // swapping two rows would compile and put the wrong timer in a member.
    TTimer** const members[] = {&form.Timer1, &form.Timer2, &form.SendSMSTimer};
    static_assert(std::size(members) == kTimers.size());
    for (std::size_t i = 0; i < kTimers.size(); ++i) {
        TTimer* const timer = builder.Add<TTimer>(Text(kTimers[i].name));
        timer->SetEnabled(false);
        timer->SetInterval(kTimers[i].interval);
        builder.Bind(timer->Name(), "OnTimer", Text(kTimers[i].handler));
        *members[i] = timer;
    }
}

void BuildDialogs(FormBuilder& builder, TQV61umM& form) {
    form.OpenDialog1 = MakeDialog<TOpenDialog>(builder, kOpenConfigDialog);
    form.SaveDialog1 = MakeDialog<TSaveDialog>(builder, kSaveConfigDialog);
    // A save dialog despite the member's name, since the log is written to the file chosen here.
    form.OpenLogFileDialog = MakeDialog<TSaveDialog>(builder, kSaveLogDialog);
}

void BuildPopupMenus(FormBuilder& builder, TQV61umM& form) {
    TPopupMenu** const members[] = {&form.CommandList, &form.SDIntervalPopup,
                                    &form.CellphoneNumbersPopup, &form.NamePopup};
    static_assert(std::size(members) == kPopups.size());
    for (std::size_t i = 0; i < kPopups.size(); ++i) {
        TPopupMenu* const menu = builder.Add<TPopupMenu>(Text(kPopups[i].name));
        for (const MenuItemRow& row : kPopups[i].items) {
            TMenuItem* const item = builder.Add<TMenuItem>(Text(row.name));
            item->SetCaption(Text(row.caption));
            menu->Items()->Add(item);
            // The handler name is built from the item's name, "RA" giving "RAClick", so renaming a
            // table row also changes the handler it needs.
            builder.Bind(item->Name(), "OnClick", item->Name() + QStringLiteral("Click"));
        }
        *members[i] = menu;
    }
}

void BuildPhoneBook(FormBuilder& builder, TQV61umM& form, TWinControl* holder, int dx, int dy) {
    const PhoneBookLayout& book = kPhoneBook;
    // Rows count from 1. With dy 0 the first field's top is 56 and the sixteenth's is 56 + 27 * 15
    // = 461; at height 21 it ends at 482, within the panel's 513.
    const auto field = [&](const String& name, int left, int width, int n) {
        TAdvEdit* const edit =
            builder.Place<TAdvEdit>(holder, name,
                                    Bounds(dx + left, dy + book.firstTop + book.rowPitch * (n - 1),
                                           width, book.fieldHeight));
        edit->SetMaxLength(book.maxLength);
        edit->SetShowHint(true);
        edit->SetFocusColor(clYellow);
        edit->SetFocusLabel(true);
        return edit;
    };
    for (int n = 1; n <= book.entries; ++n) {
        TAdvEdit* const number =
            field(QStringLiteral("CellNumber%1").arg(n), book.numberLeft, book.numberWidth, n);
        number->SetValidChars(Text(kPhoneChars));
        // Every number field receives the character list, but just entries 1 and 2 are switched to
        // the edit type that applies it.
        if (n <= book.validOnlyEntries) {
            number->SetEditType(etValidChars);
        }
        number->SetEmptyText(n == 1 ? Text(kFirstNumberEmptyText)
                                    : QStringLiteral("Cellphone %1").arg(n));
        number->SetHint(Text(kNumberHint));
        number->SetLabelPosition(lpLeftCenter);
        number->SetLabelCaption(QString::number(n));
        number->SetPopupMenu(form.CellphoneNumbersPopup);
        // The number fields report changes, for example to "CellNumber1Change"; the name fields
        // get no such binding.
        builder.Bind(number->Name(), "OnChange", number->Name() + QStringLiteral("Change"));

        TAdvEdit* const name =
            field(QStringLiteral("Cellname%1").arg(n), book.nameLeft, book.nameWidth, n);
        name->SetEmptyText(QStringLiteral("Name %1").arg(n));
        name->SetHint(Text(kNameHint));
        name->SetPopupMenu(form.NamePopup);
    }
}

}  // namespace frame
