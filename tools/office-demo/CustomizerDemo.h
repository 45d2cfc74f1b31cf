// The "Customizer" demo: a docked "Edit" toolbar with a customizer and four icons the
// commands' buttons may take. Its option drop-down offers "Customize Edit"; the customizer
// keeps the layout the user made, and a snapshot of the designed one, in "CustomizerDemo.ini"
// in the configuration folder. The offered commands report on the form's status label when a
// button made for them is clicked.
#pragma once

class TComponent;
class TForm;
class TLabel;

namespace AdvToolBar {
class TAdvToolBar;
class ROdeVavaZirUrezivedez;
}  // namespace AdvToolBar

struct CustomizerDemoLayout {
    static constexpr const char* kLayoutFile = "CustomizerDemo.ini";
    static constexpr int kFormWidth = 360;
    static constexpr int kFormHeight = 160;
};

// The demo form, owned by Owner: the toolbar "EditToolBar" (buttons "CutButton",
// "CopyButton", "PasteButton", separator "EditSeparator", button "UndoButton"), the customizer
// "EditCustomizer" with the commands "Select All" and "Find Text" (icons 0 and 1 of the
// toolbar's "EditImages"), and the label "StatusLabel".
TForm* CreateCustomizerDemo(TComponent* Owner);
AdvToolBar::TAdvToolBar* CustomizerDemoToolBar(TForm* Form);
AdvToolBar::ROdeVavaZirUrezivedez* CustomizerDemoCustomizer(TForm* Form);
TLabel* CustomizerDemoStatus(TForm* Form);
