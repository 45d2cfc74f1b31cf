#include "platform/ui/PopupMenu.h"

#include "platform/ui/FreeWatch.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/MenuWindowPopupList.h"
#include "platform/ui/MessageFilter.h"
#include "platform/ui/MouseInput.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <utility>

namespace {

TPopupMenuDriver& Driver() {
    static TPopupMenuDriver driver;
    return driver;
}

bool IsButtonDown(UINT Msg) {
    return Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN;
}

// Qt drops the release of a press that closed a popup, as it hands that press to no window;
// ours is handed on, so its release follows it to the same window (else the control pressed
// would keep the mouse, and the next click would go to it). A move with the button up ends
// the wait as the release would, when the button came up outside the program.
class ReleaseOfReplayedPress final : public QObject {
public:
    ReleaseOfReplayedPress(QWindow& Window, Qt::MouseButton Button)
        : QObject(qApp), window_(&Window), button_(Button) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        const bool released = Event->type() == QEvent::MouseButtonRelease &&
                              static_cast<QMouseEvent*>(Event)->button() == button_;
        const bool upElsewhere = Event->type() == QEvent::MouseMove &&
                                 (static_cast<QMouseEvent*>(Event)->buttons() & button_) == 0;
        if (!released && !upElsewhere) {
            return false;
        }
        const auto* const mouse = static_cast<QMouseEvent*>(Event);
        if (window_ != nullptr) {
            const QPointF global = mouse->globalPosition();
            QCoreApplication::postEvent(
                window_,
                new QMouseEvent(QEvent::MouseButtonRelease, window_->mapFromGlobal(global), global,
                                button_, mouse->buttons() & ~button_, mouse->modifiers()));
        }
        qApp->removeEventFilter(this);
        deleteLater();
        return released;
    }

private:
    QPointer<QWindow> window_;
    const Qt::MouseButton button_;
};

// While a menu is open, a press outside it on one of the program's windows closes the menu
// and is then handed to that window, on every platform alike (Qt's own replay of the press
// depends on the window system and is switched off).
class PressOutsideMenu final : public QObject {
public:
    explicit PressOutsideMenu(QMenu& Menu) : menu_(Menu) {
        menu_.setAttribute(Qt::WA_NoMouseReplay);
        for (QMenu* const sub : menu_.findChildren<QMenu*>()) {
            sub->setAttribute(Qt::WA_NoMouseReplay);
        }
        qApp->installEventFilter(this);
    }
    ~PressOutsideMenu() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::MouseButtonPress || qobject_cast<QMenu*>(Watched) == nullptr ||
            !menu_.isVisible()) {
            return false;
        }
        const auto* const press = static_cast<QMouseEvent*>(Event);
        const QPoint global = press->globalPosition().toPoint();
        if (OnOpenMenu(global)) {
            return false;  // the menu lies over whatever window is below it
        }
        QWidget* const window = QApplication::topLevelAt(global);
        if (window == nullptr || qobject_cast<QMenu*>(window) != nullptr) {
            return false;  // on the menu, or outside the program: the menu handles it
        }
        menu_.close();
        if (QWindow* const handle = window->windowHandle()) {
            const QPointF local = handle->mapFromGlobal(press->globalPosition());
            auto* const replayed =
                new QMouseEvent(QEvent::MouseButtonPress, local, press->globalPosition(),
                                press->button(), press->buttons(), press->modifiers());
            replayed->setTimestamp(press->timestamp());
            QCoreApplication::postEvent(handle, replayed);
            new ReleaseOfReplayedPress(*handle, press->button());
        }
        return true;
    }

private:
    bool OnOpenMenu(QPoint Global) const {
        if (menu_.isVisible() && menu_.geometry().contains(Global)) {
            return true;
        }
        for (const QMenu* const sub : menu_.findChildren<QMenu*>()) {
            if (sub->isVisible() && sub->geometry().contains(Global)) {
                return true;
            }
        }
        return false;
    }

    QMenu& menu_;
};

}  // namespace

TPopupMenuDriver TPopupMenu::SetPopupDriver(TPopupMenuDriver Driver) {
    return std::exchange(::Driver(), std::move(Driver));
}

void TPopupMenu::Track(QMenu& Menu, int X, int Y, const OpenMenus::THolders& Holders) {
    // The menu takes the mouse from whoever held it.
    MouseInput::CaptureTakenBy(&Menu);
    // A press posted to one of the program's windows ends the menu and then reaches that
    // window (a press by the user does the same through Qt's popup handling).
    const MessageFilter::TScopedFilter closeOnPress([&Menu](TMessageTarget*&, TMessage& message) {
        if (IsButtonDown(message.Msg) && Menu.isVisible()) {
            Menu.close();
        }
        return true;
    });
    const PressOutsideMenu pressOutside(Menu);
    const OpenMenus::TOpenMenu open(Holders, [&Menu] { Menu.close(); });
    const QPoint pos(X, Y);
    const TPopupMenuDriver driver = ::Driver();
    if (driver) {
        Menu.popup(pos);
        driver(Menu);
        Menu.close();
    } else {
        Menu.exec(pos);
    }
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TPopupMenuBase(AOwner) {
    PopupList::Add(this);
}

TPopupMenu::~TPopupMenu() {
    PopupList::Remove(this);
}

void TPopupMenu::Popup(int X, int Y) {
    DoPopup();
    if (Items()->Count() == 0) {
        return;
    }
    const TFreeWatch self(this);
    TMenuItem* const chosen =
        OwnerDraw() || Items()->HasOwnerDrawnItem() ? TrackMenuWindows(X, Y) : TrackQtMenu(X, Y);
    // The item runs after the menu has closed, as a command posted once the menu is gone; a
    // menu freed while it showed has nothing to run.
    if (!self.Freed()) {
        PostClick(chosen);
    }
}

TMenuItem* TPopupMenu::TrackMenuWindows(int X, int Y) {
    TMenuTrack track;
    track.Items = Items();
    track.At = TPoint(X, Y);
    track.Alignment = alignment_;
    track.Owner = PopupList::Window();
    return ::TrackMenuWindows(track);
}

TMenuItem* TPopupMenu::TrackQtMenu(int X, int Y) {
    TMenuItem* chosen = nullptr;
    QMenu menu;
    FillQtMenu(&menu, Items(), [&chosen](TMenuItem* item) { chosen = item; });
    int x = X;
    const int width = menu.sizeHint().width();
    if (alignment_ == paRight) {
        x -= width;
    } else if (alignment_ == paCenter) {
        x -= width / 2;
    }
    Track(menu, x, Y, OpenMenus::HoldersOf(Items(), nullptr));
    return chosen;
}
