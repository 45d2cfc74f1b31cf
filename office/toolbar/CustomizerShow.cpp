// How the customizer shows its dialog: made and prepared for this showing, placed below the
// toolbar's right end on the work area, shown modally, and freed whatever the answer.
#include "office/customizer/CustomizeDialog.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "platform/ui/SystemParameters.h"

namespace AdvToolBar {

namespace {

// Frees the dialog and forgets it when the showing ends, also through an exception.
class TCustomizeDialogShowing {
public:
    explicit TCustomizeDialogShowing(ROdeVavaZirUrezivedez* Customizer) {
        TCustomizerForm*& dialog = CustomizeDialogInstance();
        if (dialog == nullptr) {
            dialog = new TCustomizerForm(Customizer);
        }
    }
    ~TCustomizeDialogShowing() {
        TCustomizerForm*& dialog = CustomizeDialogInstance();
        delete dialog;
        dialog = nullptr;
    }
    TCustomizeDialogShowing(const TCustomizeDialogShowing&) = delete;
    TCustomizeDialogShowing& operator=(const TCustomizeDialogShowing&) = delete;

    TCustomizerForm& Dialog() const { return *CustomizeDialogInstance(); }
};

// Below the toolbar's right end; lifted off the work area's bottom; a toolbar docked at the
// right gets it on its left, any other one against the work area's right edge.
TPoint CustomizeDialogPoint(const TAdvCustomToolBar& ToolBar, const TCustomForm& Dialog) {
    const TPoint below(ToolBar.Left() + ToolBar.Width() - 12, ToolBar.Top() + ToolBar.Height() + 1);
    const TWinControl* const parent = ToolBar.Parent();
    TPoint at = parent != nullptr ? parent->ClientToScreen(below) : below;
    TRect workArea;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    if (at.Y + Dialog.Height() + 2 > workArea.Bottom) {
        at.Y = workArea.Bottom - Dialog.Height() - 2;
    }
    if (at.X + Dialog.Width() > workArea.Right) {
        if (ToolBar.Position() == daRight) {
            const TPoint left(ToolBar.Left(), ToolBar.Top());
            at.X = (parent != nullptr ? parent->ClientToScreen(left) : left).X - Dialog.Width();
        } else {
            at.X = workArea.Right - Dialog.Width();
        }
    }
    return at;
}

}  // namespace

void ROdeVavaZirUrezivedez::ShowCustomizeDialog() {
    if (advToolBar_ == nullptr) {
        return;
    }
    const TCustomizeDialogShowing showing(this);
    TCustomizerForm& dialog = showing.Dialog();
    dialog.Prepare(this);
    TPoint at = CustomizeDialogPoint(*advToolBar_, dialog);
    bool canShow = true;
    if (OnCanShow) {
        OnCanShow(this, at.X, at.Y, canShow);
    }
    if (!canShow) {
        return;
    }
    dialog.SetBounds(at.X, at.Y, dialog.Width(), dialog.Height());
    if (OnBeforeDisplay) {
        OnBeforeDisplay(this);
    }
    const TModalResult result = dialog.ShowModal();
    if (result == mrOk && dialog.Modified()) {
        // The dialog wrote the layout file when OK was pressed.
        LoadToolBarLayout();
        if (OnAfterPost) {
            OnAfterPost(this);
        }
    } else if (result == mrNoToAll) {
        RestoreInitialLayout();
    }
}

}  // namespace AdvToolBar
