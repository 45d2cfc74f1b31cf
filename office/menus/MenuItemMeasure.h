// The size of an owner-drawn item: room for the icon column, the caption and its shortcut,
// the notes lines, the sub-menu arrow and the side bar.
#pragma once

class TCanvas;
class TMenuItem;

// Width and Height arrive holding the platform's default measure of the item and leave holding
// the size to use. Items of a menu without the owner-drawn menu interface are left as they are.
void MeasureMenuItem(TMenuItem* Item, TCanvas* Canvas, int& Width, int& Height, bool SideBarShown);
