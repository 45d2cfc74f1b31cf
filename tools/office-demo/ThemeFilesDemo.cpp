/*
 * Shows two office stylers side by side, each feeding its own preview panel. The left styler can
 * be saved to a file and the right one loaded from a file, so a scheme can be carried from one to
 * the other. A template builds both file buttons: it asks its dialog type for a name and passes
 * that name to the callback it was given. The form owns the stylers and the controls, and the
 * click handlers keep plain pointers to them.
 */
#include "tools/office-demo/ThemeFilesDemo.h"

#include "office/stylers/OfficeStyler.h"
#include "office/stylers/ToolBarAppearances.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Forms.h"
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/ToolBarStylerPresetsDemo.h"

#include <functional>

namespace {

using AdvToolBar::TAdvToolBarOfficeStyler;

constexpr int kThemePanelWidth = 220;
constexpr int kThemePanelHeight = 56;
constexpr int kThemePanelTop = 10;
// The hand-made toolbar colour that shows a saved file carries more than the preset.
constexpr TColor kHandPickedToolBarColor = 0x60C0F0;
const char* const kThemeFileFilter = "Theme files (*.theme)|*.theme|All files (*)|*";

TAdvToolBarOfficeStyler* AddThemeStyler(TForm* Form, const char* Name,
                                        AdvToolBar::TToolBarStyle Style) {
    auto* const styler = new TAdvToolBarOfficeStyler(Form);
    styler->SetName(QString::fromLatin1(Name));
    styler->SetStyle(Style);
    return styler;
}

void AddThemePreview(TForm* Form, TAdvToolBarOfficeStyler* Styler, const char* Name, int Left) {
    auto* const panel = new TStylerPreviewPanel(Form);
    panel->SetName(QString::fromLatin1(Name));
    panel->SetParent(Form);
    panel->SetBounds(Left, kThemePanelTop, kThemePanelWidth, kThemePanelHeight);
    panel->SetToolBarStyler(Styler);
}

// A button under a panel that asks a file dialog for a name and hands it to Use.
template <typename Dialog>
void AddThemeFileButton(TForm* Form, const char* Name, const char* Caption, int Left,
                        std::function<void(const String&)> Use) {
    auto* const button = new TButton(Form);
    button->SetName(QString::fromLatin1(Name));
    button->SetCaption(QString::fromLatin1(Caption));
    button->SetParent(Form);
    // The button starts at 10 + 56 + 10 = 76, ten pixels below the panel, and ends at 102.
    button->SetBounds(Left, kThemePanelTop + kThemePanelHeight + 10, 100, 26);
    // The callback is moved into the handler because this function has returned by the time of a
    // click. The dialog is a local object, made anew for each click and gone when the handler
    // ends.
    button->OnClick = [Form, Use = std::move(Use)](TObject*) {
        Dialog dialog(Form);
        dialog.SetFilter(QString::fromLatin1(kThemeFileFilter));
        dialog.SetDefaultExt(QStringLiteral("theme"));
        // A cancelled dialog gives false, so Use is not called and the styler stays as it was.
        if (dialog.Execute()) {
            Use(dialog.FileName());
        }
    };
}

}  // namespace

TForm* CreateThemeFilesDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Theme files"), 340, 80, 490, 180);
    TAdvToolBarOfficeStyler* const left =
        AddThemeStyler(form, "LeftStyler", AdvToolBar::bsOffice2010Blue);
    // The colour goes on after AddThemeStyler has set the style, so it changes the finished
    // preset.
    left->Color()->SetColor(kHandPickedToolBarColor);
    TAdvToolBarOfficeStyler* const right =
        AddThemeStyler(form, "RightStyler", AdvToolBar::bsOffice2007Obsidian);
    // The left panel covers 10 to 230, so the right one starts at 250 and leaves a gap of 20.
    const int rightLeft = 20 + kThemePanelWidth + 10;
    AddThemePreview(form, left, "LeftPreview", 10);
    AddThemePreview(form, right, "RightPreview", rightLeft);
    AddThemeFileButton<TSaveDialog>(form, "SaveLeft", "Save...", 10,
                                    [left](const String& Name) { left->SaveToFile(Name); });
    AddThemeFileButton<TOpenDialog>(form, "LoadRight", "Load...", rightLeft,
                                    [right](const String& Name) { right->LoadFromFile(Name); });
    auto* const follow = new TCheckBox(form);
    follow->SetName(QStringLiteral("FollowOffice"));
    follow->SetCaption(QStringLiteral("Follow Office theme"));
    follow->SetParent(form);
    follow->SetBounds(10, kThemePanelTop + kThemePanelHeight + 46, 200, 22);
    // The box is read at the time of the click and both stylers get the same state, so clearing it
    // turns the adapting off again for both.
    follow->OnClick = [follow, left, right](TObject*) {
        left->SetAutoThemeAdapt(follow->Checked());
        right->SetAutoThemeAdapt(follow->Checked());
    };
    return form;
}
