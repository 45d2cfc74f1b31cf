// The builders of the main form's frame (the window's parts outside the pager's pages), each
// reading its table of FrameTables.h. The smooth controls (panels, pager, buttons, toggle,
// progress bar) and the status bar join here as their libraries arrive.
#pragma once

class FormBuilder;
class TQV61umM;
class TWinControl;

namespace frame {

// The serial port, its settings dialog and its line capture, as the protocols expect them.
void BuildSerial(FormBuilder& builder, TQV61umM& form);
void BuildTimers(FormBuilder& builder, TQV61umM& form);
void BuildDialogs(FormBuilder& builder, TQV61umM& form);
// The four popup menus with their items; every item's click bound to its handler.
void BuildPopupMenus(FormBuilder& builder, TQV61umM& form);
// The sixteen phone numbers and names on `holder`, the phone-book panel's coordinates moved
// by (dx, dy) (the panel's place while the fields stand on the form itself).
void BuildPhoneBook(FormBuilder& builder, TQV61umM& form, TWinControl* holder, int dx, int dy);

}  // namespace frame
