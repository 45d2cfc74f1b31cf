// The "Glow buttons I" demo: a segmented group of three exclusive glow buttons, a check button
// and a split drop-down button with its menu, an edit, and the form's OK and Cancel buttons. All
// take the focus by Tab and have accelerators; a label names the button clicked last.
#pragma once

#include "office/glow/AdvGlowButton.h"

class TComponent;
class TForm;
class TPopupMenu;

// The drop-down menu of the split button, owned by Owner.
TPopupMenu* CreateGlowDemoMenu(TComponent* Owner);

// The demo form, owned by Owner. Its buttons are named "AlignLeft", "AlignCenter",
// "AlignRight" (group 1), "WordWrap" (check), "Paste" (split drop-down), "OK" (Default) and
// "Cancel" (Cancel); the edit is "Note" and the label "Clicked".
TForm* CreateGlowButtonDemo(TComponent* Owner);
// A button of a form made by CreateGlowButtonDemo.
TAdvGlowButton* GlowDemoButton(TForm* Form, const String& Name);
