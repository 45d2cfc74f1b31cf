// What a top-level window tells the window manager about itself: its flags, its kind and the
// window it belongs to. Changed in place: QWidget::setWindowFlags hides a window it re-flags,
// and a window withdrawn and mapped again at once can be lost by a window manager (it forgets
// the window on the withdrawal and never sees the second map).
#pragma once

#include <QtCore/qnamespace.h>

class QWidget;

// The kind of window a window manager treats apart from the flags' type: a drop-down opened
// from a control. Other kinds follow from the flags (Qt::Dialog, Qt::Tool).
enum class TWindowKind { Plain, DropDown };

// Gives the top-level widget the flags without hiding it when it is shown.
void SetTopLevelFlags(QWidget* Window, Qt::WindowFlags Flags);
// Makes a top-level widget whose native window is not made yet one that passes over the forms
// (a hint, a level of a menu): no frame, left alone by the window manager, shown without taking
// the activation. Given before the window is first shown: shown plain, it would be mapped once as
// a window of the window manager's, which gives it the activation.
void MakePassingWindow(QWidget* Window);
// Makes the window's native window (not shown) and tells its kind.
void SetWindowKind(QWidget* Window, TWindowKind Kind);
// The window belongs to Owner's window (nullptr: to none); the window manager keeps it above
// that window and minimises it with it. Qt writes WM_TRANSIENT_FOR only for its dialog, tool
// and popup types, and takes it off any other window as it maps it: for those the owner is
// written here, and ShowTopLevel has Qt write it as it maps the window. Also told here, what the
// flags mean that Qt does not say: a tool window (Qt::Tool) that belongs to a form has no
// taskbar button of its own, and a window that does not accept the focus
// (Qt::WindowDoesNotAcceptFocus) is never focused by the window manager nor an Alt+Tab target.
// Told again before each show: a window manager may drop a window's state as it withdraws it.
void SetTransientOwner(QWidget* Window, QWidget* Owner);
// The window has just been mapped: it belongs to its owner again.
void OwnerMapped(QWidget* Window);
// Shows a top-level window. One that belongs to a window, of a type Qt takes WM_TRANSIENT_FOR off
// as it maps it, is mapped with its owner: a window manager that reads a window's owner only as
// it maps the window (fluxbox) would otherwise, on a loaded machine, take it for a window of its
// own, and leave it on the screen when its owner is minimised. Qt takes it for a dialog (whose
// owner it writes before the map) until it is hidden, while the window manager reads it as of its
// own kind; the server is not held, so the handlers that run as it comes up (for a modal form,
// the leave of the control under the pointer) leave the display free for the other programs.
void ShowTopLevel(QWidget* Window);
