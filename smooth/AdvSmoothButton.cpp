// TAdvSmoothButton: construction, settings, messages and the font rules.
#include "smooth/AdvSmoothButton.h"

#include "gdiplus/AdvGDIPImage.h"
#include "platform/ui/Timer.h"

// The callback keeps the owner's raw pointer, so the status must not outlive its button; the
// button owns it through status_.
TAdvSmoothButtonStatus::TAdvSmoothButtonStatus(TAdvSmoothButton* AOwner)
    : TSmoothBadge([AOwner] { AOwner->Changed(); }) {}

TAdvSmoothButtonActionLink::TAdvSmoothButtonActionLink(TAdvSmoothButton* AClient)
    : TControlActionLink(AClient) {}

TAdvSmoothButton::TAdvSmoothButton(TComponent* AOwner)
    : TSmoothButtonControl(AOwner),
      appearance_(std::make_unique<TGDIPButton>()),
      picture_(std::make_unique<TAdvGDIPPicture>()),
      status_(std::make_unique<TAdvSmoothButtonStatus>(this)),
      officeHint_(std::make_unique<TAdvHintInfo>()) {
    // The appearance and the picture can be edited directly through their getters; these handlers
    // make such edits reach the cached face.
    appearance_->OnChange = [this](TObject*) { Changed(); };
    FollowParentFont(*appearance_);
    picture_->OnChange = [this](TObject*) { Changed(); };
    // While this flag is set, SetBounds leaves the cache alone.
    disableCache_ = true;
    SetBounds(Left(), Top(), 120, 35);
    disableCache_ = false;
    SetTabStop(true);
    // Only the button raises its clicks (after the release, before the flash).
    SetControlStyle(ControlStyle() & ~csClickEvents);
}

TAdvSmoothButton::~TAdvSmoothButton() {
    *alive_ = false;
    // The timer exists only with AllowTimer set; deleting a null pointer does nothing.
    delete clickTimer_;
}

void TAdvSmoothButton::Changed() {
    validCache_ = false;
    Invalidate();
}

void TAdvSmoothButton::ChangedNow() {
    Changed();
    Repaint();
}

void TAdvSmoothButton::RecreateCache() {
    // Each side is at least 1, so a button of size 0 by 35 still gets a 1 by 35 bitmap. The new
    // bitmap holds no face yet, hence the cache is marked invalid.
    cache_ = std::make_unique<TGPBitmap>(std::max(Width(), 1), std::max(Height(), 1),
                                         PixelFormat32bppARGB);
    validCache_ = false;
}

// The cache of the old size goes; the next paint makes one of the new size (a button never
// shown never holds one).
void TAdvSmoothButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (HandleAllocated() && !disableCache_)
        DropCache();
}

void TAdvSmoothButton::Resize() {
    TCustomControl::Resize();
    if (HandleAllocated() && !disableCache_)
        DropCache();
}

void TAdvSmoothButton::DropCache() {
    cache_.reset();
    validCache_ = false;
}

// Copies the settings into the button's own object, so v stays with the caller and pointers from
// Appearance() remain valid. Passing that same object only refreshes the face.
void TAdvSmoothButton::SetAppearance(TGDIPButton* v) {
    if (v != appearance_.get())
        appearance_->Assign(v);
    Changed();
}

void TAdvSmoothButton::SetStatus(TAdvSmoothButtonStatus* v) {
    if (v != status_.get())
        status_->Assign(v);
    Changed();
}

void TAdvSmoothButton::SetPicture(TAdvGDIPPicture* v) {
    picture_->Assign(v);
    Changed();
}

void TAdvSmoothButton::SetAllowTimer(bool v) {
    // Without this return, setting true twice would create a second timer and lose the pointer to
    // the first.
    if (allowTimer_ == v)
        return;
    allowTimer_ = v;
    if (v) {
        clickTimer_ = new TTimer(this);
        // Creating the timer must not start the repeated clicks, so it begins disabled.
        clickTimer_->SetEnabled(false);
        clickTimer_->SetInterval(500);
        clickTimer_->OnTimer = [this](TObject*) { ClickTimerTick(); };
    } else {
        delete clickTimer_;
        // Cleared so that ClickTimer() reports no timer and the destructor does not delete it
        // again.
        clickTimer_ = nullptr;
    }
    Changed();
}

void TAdvSmoothButton::ActionChange(TObject* Sender, bool CheckDefaults) {
    TCustomControl::ActionChange(Sender, CheckDefaults);
    Changed();
}

std::unique_ptr<TControlActionLink> TAdvSmoothButton::CreateActionLink() {
    return std::make_unique<TAdvSmoothButtonActionLink>(this);
}

// The modal result is set before the click is raised, so a click handler can still replace it on
// the form.
void TAdvSmoothButton::DoClick() {
    if (TCustomForm* const form = GetParentForm(this))
        form->SetModalResult(modalResult_);
    TCustomControl::Click();
}

void TAdvSmoothButton::Loaded() {
    TCustomControl::Loaded();
    // Read after the inherited Loaded, when the stored properties are in place.
    defCursor_ = Cursor();
}

void TAdvSmoothButton::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    // Passed on so that the appearance can respond when a component it refers to is removed.
    appearance_->DoNotification(this, AComponent, Operation);
}

void TAdvSmoothButton::LookChanged() {
    Changed();
}

void TAdvSmoothButton::MouseLeft() {
    mouseInside_ = false;
    // Leaving also ends the pressed state, so the face is not left drawn as held down.
    down_ = false;
    Changed();
}
