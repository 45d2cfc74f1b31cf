// The builders of the main form's frame (the window's parts outside the pager's pages), each
// reading its table of FrameTables.h. The status bar joins here once its class exists.
#pragma once

class FormBuilder;
class TAdvSmoothButton;
class TQV61umM;
class TWinControl;

namespace frame {

struct SmoothButtonRow;

// The serial port, its settings dialog and its line capture, as the protocols expect them.
void BuildSerial(FormBuilder& builder, TQV61umM& form);
void BuildTimers(FormBuilder& builder, TQV61umM& form);
void BuildDialogs(FormBuilder& builder, TQV61umM& form);
// The four popup menus with their items; every item's click bound to its handler.
void BuildPopupMenus(FormBuilder& builder, TQV61umM& form);
// The sixteen phone numbers and names on `holder`, the phone-book panel's coordinates moved
// by (dx, dy) (the panel's place while the fields stand on the form itself).
void BuildPhoneBook(FormBuilder& builder, TQV61umM& form, TWinControl* holder, int dx, int dy);

// The smooth controls (SmoothFrameBuild.cpp): the phone-book panel holding the phone book,
// the communications panel with its two buttons, the progress bar, the pager with its top
// pages, and the four buttons under the pager.
void BuildPhoneBookPanel(FormBuilder& builder, TQV61umM& form);
void BuildCommsPanel(FormBuilder& builder, TQV61umM& form);
void BuildProgressBar(FormBuilder& builder, TQV61umM& form);
void BuildPager(FormBuilder& builder, TQV61umM& form);
void BuildTransferButtons(FormBuilder& builder, TQV61umM& form);
// A push button of the window's look: silver with a navy bevel, bold Tahoma; its click runs its
// name + "Click".
TAdvSmoothButton* MakeSmoothButton(FormBuilder& builder, TWinControl* parent,
                                   const SmoothButtonRow& row);

// The status bar at the window's foot with its two HTML panels (StatusBarBuild.cpp).
void BuildStatusBar(FormBuilder& builder, TQV61umM& form);

}  // namespace frame
