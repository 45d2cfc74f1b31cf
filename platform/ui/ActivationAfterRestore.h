// When the user brings back one form of a minimised program, the program brings back the others
// with it (TApplication::Restore). A window manager may give the activation to each of those as it
// maps it, after the program has asked for the user's form; so the user's form asks again once
// every form brought back with it is on the screen.
#pragma once

#include <QtWidgets/QWidget>

#include <vector>

// Form: the form the user brought back; BroughtBack: the forms the program brought back with it.
// Asks for Form's activation once each of them has been exposed, within a few seconds and only if
// Form is still shown and not minimised; a later call takes the place of an earlier one.
void ActivateOnceBroughtBack(QWidget* Form, const std::vector<QWidget*>& BroughtBack);
