/*
 * Maps the numeric type of a message box to Qt buttons and an icon, runs the box modally and maps
 * the pressed button back to an ID. An installed hook is asked first and, when there is one, no Qt
 * box is made. The hook lives in one static shared by MessageBox and SetMessageBoxHook.
 */
#include "platform/ui/MessageBox.h"

#include "platform/ui/ModalQtDialog.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <utility>
#include <vector>

namespace {

TMessageBoxHook& MessageBoxHook() {
    static TMessageBoxHook hook;
    return hook;
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int id;
};

// The order of each list matters beyond looks, since the default button is picked by its position.
// An unknown value gives a lone OK button.
std::vector<ButtonSpec> ButtonsOf(std::uint32_t type) {
    switch (type & 0xF) {
        case MB_OKCANCEL:
            return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        case MB_ABORTRETRYIGNORE:
            return {{QMessageBox::Abort, IDABORT},
                    {QMessageBox::Retry, IDRETRY},
                    {QMessageBox::Ignore, IDIGNORE}};
        case MB_YESNOCANCEL:
            return {{QMessageBox::Yes, IDYES},
                    {QMessageBox::No, IDNO},
                    {QMessageBox::Cancel, IDCANCEL}};
        case MB_YESNO:
            return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        case MB_RETRYCANCEL:
            return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
        default:
            return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(std::uint32_t type) {
    // Bits 4 to 7 hold the icon, apart from the buttons: 0x24 splits into 0x20, a question icon,
    // and 0x4, Yes and No.
    switch (type & 0xF0) {
        case MB_ICONHAND:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONASTERISK:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// The answer when the box is closed without a button.
int CloseAnswer(const std::vector<ButtonSpec>& buttons) {
    for (const ButtonSpec& spec : buttons) {
        if (spec.id == IDCANCEL) {
            return IDCANCEL;
        }
    }
    return buttons.size() == 1 ? IDOK : IDNO;
}

int ShowQtBox(const String& text, const String& caption, std::uint32_t type) {
    const std::vector<ButtonSpec> buttons = ButtonsOf(type);
    TModalQtDialog<QMessageBox> box(IconOf(type), caption, text, QMessageBox::NoButton,
                                    QApplication::activeWindow());
    for (const ButtonSpec& spec : buttons) {
        box.addButton(spec.button);
    }
    // Bits 8 to 11 hold a zero-based position: for 0x104 the index is 1, which makes No the
    // default of a Yes/No box. An index past the last button sets no default.
    const auto defaultIndex = std::size_t((type >> 8) & 0xF);
    if (defaultIndex < buttons.size()) {
        box.setDefaultButton(buttons[defaultIndex].button);
    }
    const auto chosen = QMessageBox::StandardButton(box.Run());
    for (const ButtonSpec& spec : buttons) {
        if (spec.button == chosen) {
            return spec.id;
        }
    }
    // Reached when the result matches none of the buttons added above.
    return CloseAnswer(buttons);
}

}  // namespace

int MessageBox(const String& Text, const String& Caption, std::uint32_t Type) {
    // Copied, so that a hook replacing itself while it runs stays alive.
    const TMessageBoxHook hook = MessageBoxHook();
    return hook ? hook(Text, Caption, Type) : ShowQtBox(Text, Caption, Type);
}

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook Hook) {
    return std::exchange(::MessageBoxHook(), std::move(Hook));
}
