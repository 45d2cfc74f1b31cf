// The "Office MDI" demo: an MDI frame whose main menu is a TAdvMainMenu. Its Window menu lists
// the documents in the Office look, and a maximised document shows its icon on the Office bar.
#pragma once

#include "platform/graphics/Colors.h"

class TAdvMainMenu;
class TComponent;
class TForm;

// The colour of the documents' icons (each a solid square).
inline constexpr TColor kOfficeMdiIconColor = TColor(0xC06020);

// The frame, owned by Owner; its children are "Report", "Budget" and "Agenda", the last
// active.
TForm* CreateOfficeMdiDemo(TComponent* Owner);
TAdvMainMenu* OfficeMdiMenuOf(TForm* Frame);
