// The compaction settings of a ribbon toolbar (the compact button's caption, picture, image
// and close query), the large-button height rule, and the checks the page and the popup ask.
#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/RibbonHosts.h"
#include "platform/ui/Messages.h"

namespace AdvToolBar {

namespace {

// Depth-first search that stops at the first glow button found dropped down. A glow button is only
// asked for its own state and its children are not searched, while other windowed controls are
// descended into, so buttons inside nested containers count too.
bool AnyDroppedDown(const TWinControl& Parent) {
    for (int i = 0; i < Parent.ControlCount(); ++i) {
        TControl* const control = Parent.Controls(i);
        if (const auto* const button = dynamic_cast<const TAdvCustomGlowButton*>(control)) {
            if (button->DroppedDown()) {
                return true;
            }
        } else if (const auto* const inner = dynamic_cast<const TWinControl*>(control);
                   inner != nullptr && AnyDroppedDown(*inner)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Creates the picture on first request, even through a const toolbar, so callers in this file
// never get null. The toolbar keeps ownership, and changes inside the picture come back through
// CompactPictureChanged.
TGDIPPicture* TAdvCustomToolBar::CompactPicture() const {
    if (compactPicture_ == nullptr) {
        compactPicture_ = std::make_unique<TGDIPPicture>();
        auto* const self = const_cast<TAdvCustomToolBar*>(this);
        compactPicture_->OnChange = [self](TObject*) { self->CompactPictureChanged(); };
    }
    return compactPicture_.get();
}

void TAdvCustomToolBar::SetCompactPicture(TGDIPPicture* Value) {
    CompactPicture()->Assign(Value);
}

void TAdvCustomToolBar::CompactPictureChanged() {
    if (compact_ && compactBtn_ != nullptr) {
        compactBtn_->SetPicture(compactPicture_.get());
    }
    Invalidate();
}

void TAdvCustomToolBar::SetCompactCaption(const String& Value) {
    if (Value == compactCaption_) {
        return;
    }
    compactCaption_ = Value;
    if (compactBtn_ != nullptr && compactBtn_->Caption() != Value) {
        compactBtn_->SetCaption(Value);
    }
}

void TAdvCustomToolBar::SetCompactImageIndex(int Value) {
    if (Value == compactImageIndex_) {
        return;
    }
    compactImageIndex_ = Value;
    if (compact_ && compactBtn_ != nullptr && OnRibbonPage() && !Loading() &&
        !HasState(csDesigning)) {
        // A non-negative index reaches the button only when no compact picture is set and an image
        // list exists; otherwise it is just stored. A negative index such as -1 is passed on in
        // either case, so the button drops its old image index.
        if (!CompactPicture()->Empty() || images_ == nullptr || Value < 0) {
            if (Value < 0) {
                compactBtn_->SetImageIndex(Value);
            }
        } else {
            TakeCompactImage(*compactBtn_);
        }
    }
    Invalidate();
}

void TAdvCustomToolBar::SetOnCompactCloseQuery(TCompactCloseQueryEvent Value) {
    onCompactCloseQuery_ = std::move(Value);
    // The popup holds its own copy of the handler, so a change made while compact has to be handed
    // over again.
    if (compact_ && compactWindow_ != nullptr) {
        compactWindow_->OnCloseQuery = onCompactCloseQuery_;
    }
}

void TAdvCustomToolBar::GlowButtonSetSize(TObject* Sender, int&, int& Height) {
    const auto* const button = dynamic_cast<const TAdvCustomGlowButton*>(Sender);
    if (button == nullptr || button->ButtonSizeState() != bsLarge) {
        return;
    }
    // While compact, the saved oldAutoPosition_ also counts. With a toolbar height of 100 and a
    // captionHeight_ of 18, a large button gets 100 - (18 + 5) = 77.
    if (autoPositionControls_ || (oldAutoPosition_ && compact_)) {
        Height = this->Height() - (captionHeight_ + 5);
    }
}

bool TAdvCustomToolBar::HasDroppedDownButton() const {
    return AnyDroppedDown(*this);
}

void TAdvCustomToolBar::UpdateControlsVisibility() {
    // Runs only for a compacted toolbar on a ribbon page whose clone was shrunk to its smallest,
    // and not while either of the two is changing its compact state.
    if (internalControlPositioning_ || !compact_ || selfClone_ == nullptr || Loading() ||
        HasState(csDesigning) || !oldAutoPosition_ || !oldAutoSize_ || !OnRibbonPage() ||
        compactChanging_ || selfClone_->compactChanging_ || !compactSmallest_) {
        return;
    }
    // The sequence is rebuilt before automatic positioning and sizing are switched back on.
    // compactSmallest_ stays set, so ShowCompactWindow still grows the clone when the popup opens.
    selfClone_->BuildSequenceList(selfClone_->seqControlList_.get(), true);
    selfClone_->SetAutoPositionControls(oldAutoPosition_);
    selfClone_->SetAutoSize(oldAutoSize_);
    Parent()->Perform(WM_SIZE, 0, 0);
}

}  // namespace AdvToolBar
