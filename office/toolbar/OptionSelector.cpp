/*
 * Runs the drop-down panel that holds toolbar controls, up to two text entries below them, and the
 * check-list of the toolbar's controls that one entry opens. Controls come in through AddControl
 * and AddSeparator, and the control list decides what ArrangeControls places; that method also
 * sets the panel's size and the entries' rectangles. The check-list is created on its first
 * showing and refilled on each one. While it is open the option window must not hide on
 * deactivation, which the check-list's hide handler allows again.
 */
#include "office/toolbar/OptionSelector.h"

#include "office/glow/AdvGlowButton.h"
#include "office/menus/GradientBars.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/CheckListPopup.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarContainer.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/ui/SystemParameters.h"
#include "platform/ui/Timer.h"

#include <algorithm>

namespace AdvToolBar {

namespace {
constexpr int kEntryMinWidth = 130;
// Added to the measured caption width before it is compared with the minimum.
constexpr int kEntryTextPad = 15;

// What the check-list calls a toolbar item.
String CheckListCaption(const TControl& Control) {
    if (dynamic_cast<const TAdvCustomGlowButton*>(&Control) != nullptr ||
        dynamic_cast<const TAdvCustomToolBarButton*>(&Control) != nullptr) {
        return Control.Text();
    }
    if (const auto* const container = dynamic_cast<const TAdvToolBarContainer*>(&Control)) {
        return container->Caption();
    }
    // Other kinds of control are listed by their component name.
    return Control.Name();
}
}  // namespace

// Sets the font UpdateItemWidths measures with; text drawn in another font would not match the
// entry widths.
void TControlSelectorPanel::SelectEntryFont(TCanvas& Canvas) {
    Canvas.Font()->SetName(QStringLiteral("Tahoma"));
    Canvas.Font()->SetSize(8);
}

TOptionSelectorPanel::TOptionSelectorPanel(TComponent* AOwner) : TSelectorPanelBase(AOwner, 3) {}

TControlSelectorPanel::TControlSelectorPanel(TComponent* AOwner)
    : TOptionSelectorPanel(AOwner),
      controlList_(std::make_unique<TDbgList>()),
      separatorList_(std::make_unique<TDbgList>()),
      timer_(std::make_unique<TTimer>(nullptr)) {
    addAndRemoveBtn_.Caption = QStringLiteral("Add or Remove Buttons");
    addAndRemoveBtn_.Width = kEntryMinWidth;
    optionsBtn_.Caption = QStringLiteral("Options");
    optionsBtn_.Width = kEntryMinWidth;
    timer_->SetInterval(1);
    // Stays off until something enables it; the first tick then follows after about a millisecond.
    timer_->SetEnabled(false);
    timer_->OnTimer = [this](TObject*) { TimerTick(); };
}

TControlSelectorPanel::~TControlSelectorPanel() = default;

TOptionSelectorWindow* TControlSelectorPanel::OptionForm() const {
    // Null while the panel's parent is not an option window, so callers test the result.
    return dynamic_cast<TOptionSelectorWindow*>(Parent());
}

TControl* TControlSelectorPanel::ListedControl(int Index) const {
    return static_cast<TControl*>(controlList_->GetItemsEx(Index));
}

// Returns the control's place in the list, or -1 for null. Adding a listed control again keeps its
// place and makes no second entry.
int TControlSelectorPanel::AddControl(TControl* Control) {
    if (Control == nullptr) {
        return -1;
    }
    Control->SetParent(this);
    if (controlList_->IndexOf(Control) < 0) {
        controlList_->Add(Control);
    }
    return controlList_->IndexOf(Control);
}

// The source stays where it is and a copy is shown. The copy is also kept in separatorList_, so
// that WindowHide can free the copies without touching the real toolbar controls.
TAdvToolBarSeparator* TControlSelectorPanel::AddSeparator(TAdvToolBarSeparator* Source) {
    auto* const separator = new TAdvToolBarSeparator(this);
    separator->Assign(Source);
    separatorList_->Add(separator);
    AddControl(separator);
    return separator;
}

void TControlSelectorPanel::RemoveControl(TControl* Control) {
    // Asked first, because the base call may already take the control off the list through
    // ControlChanged.
    const bool listed = controlList_->IndexOf(Control) >= 0;
    TOptionSelectorPanel::RemoveControl(Control);
    controlList_->Remove(Control);
    if (listed) {
        ArrangeControls();
    }
}

void TControlSelectorPanel::ArrangeControls() {
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* const child = Controls(i);
        if (controlList_->IndexOf(child) < 0) {
            // Children that are not listed are parked above the top edge, out of sight: one 20
            // high goes to -22.
            child->SetBounds(child->Left(), -child->Height() - 2, child->Width(), child->Height());
        }
    }
    const int listed = controlList_->Count();
    // Both entries share one width, so this one stands for the options entry as well.
    int width = addAndRemoveBtn_.Width;
    for (int i = 0; i < listed; ++i) {
        width = std::max(width, ListedControl(i)->Width());
    }
    int x = MarginX();
    int y = MarginY();
    int lineHeight = 0;
    for (int i = 0; i < listed; ++i) {
        TControl* const control = ListedControl(i);
        // Starts a new line when the control does not fit in what is left. With a width of 130 and
        // a margin of 2, two controls of 60 end at 122; a third finds 8 left and wraps. A first
        // control as wide as the line wraps too, but with lineHeight still 0 it stays at the top.
        if (width - x < control->Width()) {
            y += lineHeight;
            x = MarginX();
            lineHeight = 0;
        }
        control->SetBounds(x, y, control->Width(), control->Height());
        lineHeight = std::max(lineHeight, control->Height());
        x += control->Width();
    }
    int bottom = y + lineHeight;
    if (showAddAndRemoveBtn_) {
        bottom += addAndRemoveBtn_.Height;
    }
    if (ShowOptionsBtn()) {
        bottom += optionsBtn_.Height;
    }
    // The gap parts controls from entries, so it is added only when there are both.
    if (listed > 0 && (showAddAndRemoveBtn_ || ShowOptionsBtn())) {
        bottom += separatorSize_;
    }
    // Must come before the entry rectangles, which are measured from the panel's new width and
    // height.
    SetBounds(Left(), Top(), width + 2 * MarginX(), bottom + MarginY());

    // A hidden entry keeps this empty rectangle and so takes up no area.
    addAndRemoveBtn_.BRect = TRect(0, 0, 0, 0);
    optionsBtn_.BRect = TRect(0, 0, 0, 0);
    const int entriesRight = Width() - MarginX();
    // Entries are stacked from the bottom up. With a height of 100, a margin of 2 and entries 20
    // high, the add-and-remove entry takes 78 to 98 and the options entry 58 to 78.
    int entriesBottom = Height() - MarginY();
    if (showAddAndRemoveBtn_) {
        addAndRemoveBtn_.BRect =
            TRect(MarginX(), entriesBottom - addAndRemoveBtn_.Height, entriesRight, entriesBottom);
        entriesBottom = addAndRemoveBtn_.BRect.Top;
    }
    if (ShowOptionsBtn()) {
        optionsBtn_.BRect =
            TRect(MarginX(), entriesBottom - optionsBtn_.Height, entriesRight, entriesBottom);
    }
}

bool TControlSelectorPanel::IsEmpty() const {
    return controlList_->Count() == 0 && !showAddAndRemoveBtn_ && !ShowOptionsBtn();
}

void TControlSelectorPanel::SetTextAutoOptionMenu(const String& Value) {
    addAndRemoveBtn_.Caption = Value;
    UpdateItemWidths();
}

void TControlSelectorPanel::SetTextOptionMenu(const String& Value) {
    if (Value != optionsBtn_.Caption) {
        optionsBtn_.Caption = Value;
        UpdateItemWidths();
    }
}

// Gives both entries the width of the wider visible caption, never under the minimum. A text of
// 140 makes 155; one of 100 makes 115 and is raised to 130. The panel itself follows only at the
// next ArrangeControls.
void TControlSelectorPanel::UpdateItemWidths() {
    TCanvas& canvas = *Canvas();
    SelectEntryFont(canvas);
    int width = kEntryMinWidth;
    if (showAddAndRemoveBtn_) {
        width =
            std::max(kEntryMinWidth, canvas.TextWidth(addAndRemoveBtn_.Caption) + kEntryTextPad);
    }
    if (ShowOptionsBtn()) {
        width = std::max(width, canvas.TextWidth(optionsBtn_.Caption) + kEntryTextPad);
    }
    addAndRemoveBtn_.Width = width;
    optionsBtn_.Width = width;
}

void TControlSelectorPanel::WindowHide() {
    // Each copy leaves the control list as it goes.
    while (separatorList_->Count() > 0) {
        auto* const separator = static_cast<TControl*>(separatorList_->Last());
        // Taken off this list before it is freed, so the list never holds a freed separator.
        separatorList_->Delete(separatorList_->Count() - 1);
        delete separator;
    }
}

// ---- the check-list ----

void TControlSelectorPanel::CreateAddAndRemovePopup() {
    addAndRemovePopup_ = new TATBPopupWindow(this, 0);
    SetUpDropDownForm(*addAndRemovePopup_);
    addAndRemovePopup_->CreateItems();
    if (const TOptionSelectorWindow* const form = OptionForm()) {
        addAndRemovePopup_->SetAdvCustomToolBar(form->AdvCustomToolBar());
    }
    // Runs when the check-list hides: the option window may hide on deactivation again, and the
    // entry no longer looks pressed.
    addAndRemovePopup_->OnHide = [this](TObject*) {
        if (TOptionSelectorWindow* const form = OptionForm()) {
            form->SetHideOnDeActivate(true);
        }
        addAndRemoveBtnDown_ = false;
        Invalidate();
    };
    // When the check-list goes because activation went elsewhere, the option window is hidden with
    // it.
    addAndRemovePopup_->OnDeActivateHide = [this](TObject*) {
        if (TOptionSelectorWindow* const form = OptionForm()) {
            form->Hide();
        }
        addAndRemoveBtnHot_ = false;
        addAndRemoveBtnDown_ = false;
    };
}

void TControlSelectorPanel::FillAddAndRemovePopup() {
    TATBMenuItem* const tree = addAndRemovePopup_->Items();
    // Rebuilt from nothing at each showing, so the marks match the controls' present visibility
    // and no item refers to a control that has since gone.
    tree->Clear();
    TATBPopupPanel* const panel = addAndRemovePopup_->PopupPanel();
    panel->SetShowIconBar(true);
    TAdvCustomToolBar* const toolBar = AdvToolBar();
    if (toolBar == nullptr) {
        return;
    }
    const TCustomAdvToolBarStyler* const styler = toolBar->CurrentToolBarStyler();
    panel->SetAdvMenuStyler(styler != nullptr ? styler->CurrentAdvMenuStyler() : nullptr);
    TATBMenuItem* const root = tree->Add();
    root->Caption = toolBar->Caption();
    for (int i = 0; i < toolBar->ToolBarControlCount(); ++i) {
        TControl* const control = toolBar->ToolBarControls(i);
        if (dynamic_cast<TAdvToolBarSeparator*>(control) != nullptr) {
            continue;
        }
        TATBMenuItem* const item = root->Add();
        item->AutoCheck = true;
        item->Checked = control->Visible();
        // Ties the item to its control, so that a changed check mark can be traced back to it.
        item->Objects = control;
        item->Caption = CheckListCaption(*control);
    }
}

void TControlSelectorPanel::ShowAddAndRemovePopup() {
    if (!showAddAndRemoveBtn_ || (addAndRemovePopup_ != nullptr && addAndRemovePopup_->Visible())) {
        return;
    }
    if (addAndRemovePopup_ == nullptr) {
        CreateAddAndRemovePopup();
    }
    FillAddAndRemovePopup();
    // The order matters: the items are laid out first, then the window takes its size from them,
    // and only then can its position be worked out.
    addAndRemovePopup_->PopupPanel()->ArrangeItems();
    addAndRemovePopup_->SetWindowSize();
    if (TOptionSelectorWindow* const form = OptionForm()) {
        // Showing the check-list takes activation from the option window, which would otherwise
        // hide beneath it.
        form->SetHideOnDeActivate(false);
    }
    const TRect& entry = addAndRemoveBtn_.BRect;
    const int width = addAndRemovePopup_->Width();
    const int height = addAndRemovePopup_->Height();
    TPoint at = ClientToScreen(TPoint(entry.Right, entry.Top));
    TRect workArea;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    // Moves the list up to end 2 above the work area's bottom. With a bottom of 1000 and a height
    // of 300, a top of 800 becomes 698.
    if (at.Y + height + 2 > workArea.Bottom) {
        at.Y = workArea.Bottom - height - 2;
    }
    // Without room on the right, the list opens to the left, its right edge at the entry's left
    // edge.
    if (at.X + width > workArea.Right) {
        at.X = ClientToScreen(TPoint(entry.Left, entry.Top)).X - width;
    }
    addAndRemovePopup_->SetBounds(at.X, at.Y, width, height);
    addAndRemovePopup_->Show();
}

void TControlSelectorPanel::HideAddAndRemovePopup() {
    if (addAndRemovePopup_ != nullptr && addAndRemovePopup_->Visible()) {
        addAndRemovePopup_->Hide();
    }
}

// ---- notifications ----

void TControlSelectorPanel::ControlChanged(TControl* Control, bool Inserting) {
    // The platform's removal does not come through RemoveControl above; a control re-parented
    // elsewhere or freed must not stay listed.
    if (!Inserting) {
        controlList_->Remove(Control);
    }
    if (IQuickAccessToolBar* const quickAccess = AdvQuickAccessToolBar()) {
        quickAccess->CleanHiddenCtrlList();
    }
}

void TControlSelectorPanel::WndProc(TMessage& Message) {
    // The base class handles the message first, so the work below sees the state it leaves.
    TOptionSelectorPanel::WndProc(Message);
    if (Message.Msg == CM_CONTROLCHANGE) {
        // WParam carries the control; a nonzero LParam means it was inserted, zero that it was
        // removed.
        ControlChanged(reinterpret_cast<TControl*>(Message.WParam), Message.LParam != 0);
    } else if (Message.Msg == CM_MOUSELEAVE) {
        MouseLeft();
    }
}

// Takes the colours from a menu's root item, index 0 starting each gradient and index 1 ending it.
// The other overload fills the same fields from a button's look, so the later call wins.
void TControlSelectorPanel::TakeItemColors(const TRootItem& Root) {
    ItemColorHot = Root.GetHoverColor(0);
    ItemColorHotTo = Root.GetHoverColor(1);
    ItemColorDown = Root.GetSelectedColor(0);
    ItemColorDownTo = Root.GetSelectedColor(1);
    ItemTextColor = Root.Font()->Color();
    ItemTextColorHot = Root.HoverTextColor();
    ItemTextColorDown = Root.SelectedTextColor();
}

void TControlSelectorPanel::TakeItemColors(const TButtonAppearance& Look) {
    ItemColorHot = Look.ColorHot();
    ItemColorHotTo = Look.ColorHotTo();
    ItemColorDown = Look.ColorDown();
    ItemColorDownTo = Look.ColorDownTo();
    ItemTextColor = Look.CaptionTextColor();
    ItemTextColorHot = Look.CaptionTextColorHot();
    ItemTextColorDown = Look.CaptionTextColorDown();
}

}  // namespace AdvToolBar
