/*
 * Holds the settings of single status bar panels and passes changes on to the bar that owns them.
 * Setters store a value and then notify through the collection, whose Update repaints, or call the
 * bar directly for layout, its tick timer or autosizing. The way to the bar leads from the item
 * through its collection, and a panel without one can still be changed: the helpers then skip the
 * bar.
 */
#include "edits/AdvOfficeStatusPanel.h"

#include "edits/AdvOfficeStatusBar.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/NumberParse.h"
#include "platform/core/SysLocale.h"

namespace AdvOfficeStatusBar {

TAdvOfficeStatusPanel::TAdvOfficeStatusPanel(TCollection* Collection)
    : TCollectionItem(Collection),
      timeFormat_(FormatSettings().LongTimeFormat),
      dateFormat_(FormatSettings().ShortDateFormat),
      progress_(std::make_unique<TProgressStyle>(this)),
      imageIndexes_(std::make_unique<TStringList>()),
      officeHint_(std::make_unique<TAdvHintInfo>()) {
    if (const TAdvOfficeStatusBar* const bar = StatusBar()) {
        // Writes the field directly, because SetBiDiMode would mark the mode as the panel's own
        // and cut it off from the bar's.
        biDiMode_ = bar->BiDiMode();
    }
}

TAdvOfficeStatusPanel::~TAdvOfficeStatusPanel() {
    Changed(true);
}

TAdvOfficeStatusPanels* TAdvOfficeStatusPanel::Panels() const {
    // The cast is unchecked, so a panel must be created with a TAdvOfficeStatusPanels collection
    // or none.
    return static_cast<TAdvOfficeStatusPanels*>(Collection());
}

TAdvOfficeStatusBar* TAdvOfficeStatusPanel::StatusBar() const {
    return Panels() != nullptr ? Panels()->StatusBar() : nullptr;
}

TRect TAdvOfficeStatusPanel::Rect() const {
    const TAdvOfficeStatusBar* const bar = StatusBar();
    return bar != nullptr ? bar->GetPanelRect(Index()) : TRect(-1, -1, -1, -1);
}

// Copies through the setters, so repainting, timer and sizing follow as for separate changes.
// Progress and hint are copied by content, and the two panels share no such object.
void TAdvOfficeStatusPanel::Assign(TPersistent* Source) {
    auto* const source = dynamic_cast<TAdvOfficeStatusPanel*>(Source);
    if (source == nullptr) {
        TCollectionItem::Assign(Source);
        return;
    }
    SetText(source->text_);
    SetWidth(source->width_);
    SetAlignment(source->alignment_);
    SetBevel(source->bevel_);
    SetStyle(source->style_);
    SetDateFormat(source->dateFormat_);
    SetTimeFormat(source->timeFormat_);
    SetProgress(source->Progress());
    SetOfficeHint(source->OfficeHint());
    SetAppearanceStyle(source->appearanceStyle_);
    SetAutoSize(source->autoSize_);
    SetMinWidth(source->minWidth_);
}

String TAdvOfficeStatusPanel::DisplayName() const {
    return text_.isEmpty() ? TCollectionItem::DisplayName() : text_;
}

// For changes that concern this panel alone; AllPanelsChanged is for those that can affect the
// others, such as a width that shifts its neighbours.
void TAdvOfficeStatusPanel::PanelChanged() {
    Changed(false);
    NotifyPanelsChange();
}

void TAdvOfficeStatusPanel::AllPanelsChanged() {
    Changed(true);
    NotifyPanelsChange();
}

void TAdvOfficeStatusPanel::NotifyPanelsChange() const {
    if (TAdvOfficeStatusBar* const bar = StatusBar()) {
        bar->PanelsChanged(Panels());
    }
}

void TAdvOfficeStatusPanel::TimingChanged() const {
    if (TAdvOfficeStatusBar* const bar = StatusBar()) {
        bar->UpdateTickTimer();
    }
}

void TAdvOfficeStatusPanel::RunAutoSize() const {
    if (TAdvOfficeStatusBar* const bar = StatusBar()) {
        bar->AutoSizePanels();
    }
}

void TAdvOfficeStatusPanel::SetText(const String& Value) {
    // Setting the same text again costs no repaint, timer check or autosizing.
    if (text_ == Value) {
        return;
    }
    text_ = Value;
    if (TAdvOfficeStatusBar* const bar = StatusBar()) {
        bar->Invalidate();
    }
    TimingChanged();
    if (autoSize_) {
        RunAutoSize();
    }
}

void TAdvOfficeStatusPanel::SetWidth(int Value) {
    if (width_ != Value) {
        width_ = Value;
        AllPanelsChanged();
    }
}

void TAdvOfficeStatusPanel::SetAlignment(TAlignment Value) {
    if (alignment_ != Value) {
        alignment_ = Value;
        PanelChanged();
    }
}

void TAdvOfficeStatusPanel::SetBiDiMode(TBiDiMode Value) {
    if (biDiMode_ != Value) {
        biDiMode_ = Value;
        // A mode set here counts as the panel's own, so later changes of the bar's mode no longer
        // reach it.
        parentBiDiMode_ = false;
        Changed(false);
    }
}

void TAdvOfficeStatusPanel::SetParentBiDiMode(bool Value) {
    if (parentBiDiMode_ != Value) {
        parentBiDiMode_ = Value;
        ParentBiDiModeChanged();
    }
}

void TAdvOfficeStatusPanel::ParentBiDiModeChanged() {
    const TAdvOfficeStatusBar* const bar = StatusBar();
    if (parentBiDiMode_ && bar != nullptr) {
        SetBiDiMode(bar->BiDiMode());
        // SetBiDiMode has just cleared the flag if the mode changed. Without this line the panel
        // would follow the bar once and then stop.
        parentBiDiMode_ = true;
    }
}

bool TAdvOfficeStatusPanel::UseRightToLeftReading() const {
    return SysLocale().MiddleEast && biDiMode_ != bdLeftToRight;
}

// Stricter than UseRightToLeftReading: a mode that is neither bdLeftToRight nor bdRightToLeft
// reads right to left but isn't aligned that way.
bool TAdvOfficeStatusPanel::UseRightToLeftAlignment() const {
    return SysLocale().MiddleEast && biDiMode_ == bdRightToLeft;
}

void TAdvOfficeStatusPanel::SetStyle(TAdvOfficeStatusPanelStyle Value) {
    if (style_ != Value) {
        style_ = Value;
        PanelChanged();
        TimingChanged();
    }
}

void TAdvOfficeStatusPanel::SetEnabled(bool Value) {
    if (enabled_ != Value) {
        enabled_ = Value;
        PanelChanged();
    }
}

void TAdvOfficeStatusPanel::SetAppearanceStyle(TPanelAppearanceStyle Value) {
    if (appearanceStyle_ != Value) {
        appearanceStyle_ = Value;
        AllPanelsChanged();
    }
}

void TAdvOfficeStatusPanel::SetButton(bool Value) {
    if (button_ != Value) {
        button_ = Value;
        AllPanelsChanged();
    }
}

void TAdvOfficeStatusPanel::SetTimeFormat(const String& Value) {
    timeFormat_ = Value;
    AllPanelsChanged();
}

void TAdvOfficeStatusPanel::SetDateFormat(const String& Value) {
    dateFormat_ = Value;
    AllPanelsChanged();
}

void TAdvOfficeStatusPanel::SetHTMLOffsetX(int Value) {
    htmlOffsetX_ = Value;
    AllPanelsChanged();
}

void TAdvOfficeStatusPanel::SetHTMLOffsetY(int Value) {
    htmlOffsetY_ = Value;
    AllPanelsChanged();
}

void TAdvOfficeStatusPanel::SetImageIndex(int Value) {
    imageIndex_ = Value;
    AllPanelsChanged();
}

void TAdvOfficeStatusPanel::SetProgress(TProgressStyle* Value) {
    // Copies into the panel's own object, so the caller keeps Value and pointers from Progress()
    // stay valid.
    progress_->Assign(Value);
    Changed(true);
}

void TAdvOfficeStatusPanel::SetAnimationImages(TImageList* Value) {
    // Keeps a reference to the caller's list, not a copy of its images.
    animationImages_ = Value;
    Changed(true);
    TimingChanged();
}

void TAdvOfficeStatusPanel::SetAnimated(bool Value) {
    animated_ = Value;
    Changed(true);
}

void TAdvOfficeStatusPanel::SetAnimationDelay(int Value) {
    // A negative delay is ignored and the old one kept; zero is accepted.
    if (Value >= 0) {
        animationDelay_ = Value;
    }
}

void TAdvOfficeStatusPanel::SetAutoSize(bool Value) {
    autoSize_ = Value;
    // Switching it off leaves the widths as they are.
    if (Value) {
        RunAutoSize();
    }
}

void TAdvOfficeStatusPanel::StepIt() {
    // Stops at Max, so further calls have no effect.
    if (progress_->Position() < progress_->Max()) {
        progress_->SetPosition(progress_->Position() + 1);
    }
}

int TAdvOfficeStatusPanel::GetImageIndexes(int Index) const {
    // An index past the end reads as -1, which DrawPanelImage leaves blank, so ImageCount may
    // exceed the entries stored. A negative index raises an error.
    if (Index >= imageIndexes_->Count()) {
        return -1;
    }
    if (Index < 0) {
        RaiseListIndexError(Index);
    }
    return StrToInt(imageIndexes_->Get(Index));
}

void TAdvOfficeStatusPanel::SetImageIndexes(int Index, int Value) {
    if (Index < 0) {
        RaiseListIndexError(Index);
    }
    // Fills the entries up to Index with -1. With one entry stored, setting index 3 adds three and
    // then overwrites the last.
    while (imageIndexes_->Count() <= Index) {
        imageIndexes_->Add(QStringLiteral("-1"));
    }
    imageIndexes_->Put(Index, IntToStr(Value));
}

// ---- TAdvOfficeStatusPanels ----

TAdvOfficeStatusPanels::TAdvOfficeStatusPanels(TAdvOfficeStatusBar* StatusBar)
    : TCollection([](TCollection* owner) { return new TAdvOfficeStatusPanel(owner); }, StatusBar),
      statusBar_(StatusBar) {}

TAdvOfficeStatusPanel* TAdvOfficeStatusPanels::GetItem(int Index) const {
    if (Index < 0 || Index >= Count()) {
        throw EArgumentOutOfRangeException(QStringLiteral("Argument out of range"));
    }
    return static_cast<TAdvOfficeStatusPanel*>(TCollection::Items(Index));
}

void TAdvOfficeStatusPanels::SetItem(int Index, TAdvOfficeStatusPanel* Value) {
    // Copies Value into the existing panel; the collection doesn't take Value over.
    GetItem(Index)->Assign(Value);
}

void TAdvOfficeStatusPanels::Update(TCollectionItem* Item) {
    if (statusBar_ != nullptr) {
        // A change to one panel updates that panel first; without an item there is just the update
        // of the whole bar.
        if (Item != nullptr) {
            statusBar_->UpdatePanel(Item->Index());
        }
        statusBar_->Update();
    }
    TCollection::Update(Item);
}

}  // namespace AdvOfficeStatusBar
