// The "Theme files" sheet: two office stylers, each with its preview panel side by side. The
// left one's scheme is saved to a theme file and the right one loads a theme file, both
// through file dialogs; a check box makes both follow the Office theme.
#pragma once

class TComponent;
class TForm;

// The demo form, owned by Owner: the stylers "LeftStyler" (bsOffice2010Blue with its toolbar
// colour changed by hand) and "RightStyler" (bsOffice2007Obsidian), the panels "LeftPreview"
// and "RightPreview", the buttons "SaveLeft" and "LoadRight", the check box "FollowOffice".
TForm* CreateThemeFilesDemo(TComponent* Owner);
