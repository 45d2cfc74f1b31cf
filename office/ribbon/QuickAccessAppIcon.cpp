// The application icon at the left of the quick access toolbar: the form's small icon, and the
// behaviour of a window icon: one click opens the system menu below it, a second click soon
// after closes the form.
#include "gdiplus/AdvStyleIF.h"
#include "gdiplus/GDIPicture.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/QuickAccessToolBar.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/core/Clock.h"
#include "platform/graphics/IconHandles.h"
#include "platform/graphics/ImageGraphic.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/WindowApi.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

namespace AdvToolBar {

namespace {

// A double click on a window icon closes the window; the same span counts here.
constexpr std::uint32_t kAppIconDoubleClickMs = 300;

// The icon as PNG bytes, which the button's picture and icon both load.
QByteArray AppIconBytes(HICON Icon) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    IconImage(Icon).save(&buffer, "PNG");
    return bytes;
}

}  // namespace

void TAdvCustomQuickAccessToolBar::UpdateAppIcon() {
    if (app_ == nullptr) {
        app_ = new TAppIconGlowButton(this);
        app_->SetStaticButton(true);
        app_->SetBounds(app_->Left(), 5, 16, 16);
        app_->SetParent(this);
        app_->SetFocusType(ftNone);
        app_->SetTransparent(true);
        app_->SetCaption(String());
        app_->SetEnabled(true);
        app_->OnClick = [this](TObject*) { AppButtonClick(); };
    }
    if (!IsWideLook()) {
        app_->SetVisible(false);
        app_->SetWidth(0);
        app_->SetParent(this);
        return;
    }
    app_->SetWidth(16);
    app_->SetVisible(true);
    // The form answers WM_GETICON with its own icon, else the application's.
    TCustomForm* const form = GetParentForm(this);
    HICON icon = nullptr;
    if (form != nullptr) {
        icon = HICON(form->Perform(WM_GETICON, ICON_SMALL2, 0));
    } else if (Application->MainForm() != nullptr) {
        icon = HICON(Application->MainForm()->Perform(WM_GETICON, ICON_SMALL2, 0));
    }
    if (icon != nullptr) {
        const QByteArray bytes = AppIconBytes(icon);
        app_->Picture()->LoadFromBytes(bytes);
        if (appIconAlphaBlended_) {
            auto kept = std::make_unique<TIcon>();
            kept->LoadFromBytes(bytes);
            app_->SetIcon(std::move(kept));
        } else {
            app_->SetIcon(nullptr);
        }
    }
    TAdvToolBarPager* const pager = Pager();
    if (fullSize_ && pager != nullptr) {
        app_->SetParent(pager);
        app_->SetBounds(6, 7, app_->Width(), app_->Height());
    } else {
        app_->SetParent(this);
        app_->SetBounds(0, 5, app_->Width(), app_->Height());
    }
}

void TAdvCustomQuickAccessToolBar::SetAppIconAlphaBlended(bool Value) {
    if (appIconAlphaBlended_ == Value) {
        return;
    }
    appIconAlphaBlended_ = Value;
    if (!HasState(csDesigning)) {
        UpdateAppIcon();
    }
}

void TAdvCustomQuickAccessToolBar::AppButtonClick() {
    TCustomForm* const form = GetParentForm(this);
    const auto now = std::uint32_t(GetTickCount());
    if (appButtonTimed_ && now - appButtonTime_ <= kAppIconDoubleClickMs) {
        // Closed like any other form: its close query runs, and a closing main form ends the
        // program.
        appButtonTimed_ = false;
        if (form != nullptr) {
            form->Close();
        }
        return;
    }
    appButtonTime_ = now;
    appButtonTimed_ = true;
    if (form == nullptr || app_ == nullptr || app_->Parent() == nullptr) {
        return;
    }
    const TPoint p =
        app_->Parent()->ClientToScreen(TPoint(app_->Left(), app_->Top() + app_->Height()));
    HMENU menu = GetSystemMenu(form->Handle(), false);
    if (menu == nullptr && Application->MainForm() != nullptr) {
        menu = GetSystemMenu(Application->MainForm()->Handle(), false);
    }
    TAdvToolBarPager* const pager = Pager();
    const bool xpMenu = IsWindowsXPOrLater() && !IsWindowsVistaOrLater() && !isWin7_;
    if (xpMenu && pager != nullptr) {
        SendMessage(pager, WM_TBPSETIGNOREALT, 1, 0);
    }
    const int command =
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, p.X, p.Y, 0, form->Handle(), nullptr);
    if (command != 0) {
        SendMessage(form, WM_SYSCOMMAND, WPARAM(command), 0);
    }
    if (xpMenu && pager != nullptr) {
        PostMessage(pager, WM_TBPSETIGNOREALT, 0, 0);
    }
}

}  // namespace AdvToolBar
