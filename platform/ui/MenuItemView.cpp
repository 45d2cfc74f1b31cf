/*
 * Builds the QAction objects through which a Qt menu shows TMenuItem entries. Both builders copy
 * the item's enabled state at creation, so a later change to the item does not reach the action
 * from here. For an owner-drawn entry a widget inside the action asks the item for its size and
 * pixels whenever Qt wants them, and reads its state afresh on each paint. That widget holds plain
 * pointers to the menu, the action and the item, so all three must stay alive while it is in use.
 */
#include "platform/ui/MenuItemView.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/MeasuringCanvas.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Menus.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

namespace {

// One owner-drawn entry of a Qt menu.
class OwnerDrawnWidget final : public QWidget {
public:
    OwnerDrawnWidget(QMenu* menu, QAction* action, TMenuItem* item)
        : QWidget(menu), menu_(menu), action_(action), item_(item) {
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover);
    }

    QSize sizeHint() const override {
        const MeasuringCanvas measuring;
        int width = 0;
        int height = 0;
        item_->MeasureItem(measuring.get(), width, height);
        return QSize(width, height);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        TCanvas canvas;
        canvas.Attach(&painter);
        item_->AdvancedDrawItem(&canvas, TRect(0, 0, width(), height()), State(), false);
        canvas.Detach();
    }
    void enterEvent(QEnterEvent*) override {
        menu_->setActiveAction(action_);
        update();
    }
    void leaveEvent(QEvent*) override { update(); }
    void mouseReleaseEvent(QMouseEvent*) override {
        if (item_->Enabled() && !item_->IsLine()) {
            action_->trigger();
            CloseMenus();
        }
    }

private:
    TOwnerDrawState State() const {
        TOwnerDrawState state = 0;
        // Either the pointer or Qt's active action selects the entry, so one reached with the
        // keyboard is drawn selected too.
        if (underMouse() || menu_->activeAction() == action_) {
            state |= odSelected | odFocused;
        }
        if (!item_->Enabled()) {
            state |= odDisabled | odGrayed;
        }
        if (item_->Checked()) {
            state |= odChecked;
        }
        if (item_->Default()) {
            state |= odDefault;
        }
        return state;
    }
    void CloseMenus() {
        // Starts at the innermost menu and climbs the parent widgets; those that are not menus are
        // passed over without ending the walk.
        for (QWidget* widget = menu_; widget != nullptr; widget = widget->parentWidget()) {
            if (auto* const menu = qobject_cast<QMenu*>(widget)) {
                menu->close();
            }
        }
    }

    QMenu* menu_;
    QAction* action_;
    TMenuItem* item_;
};

}  // namespace

namespace MenuItemView {

String CaptionText(const TMenuItem* Item) {
    const String keys = ShortCutToText(Item->ShortCut());
    // The caption "Save" with the short cut Ctrl+S gives "Save", a tab and "Ctrl+S".
    return keys.isEmpty() ? Item->Caption() : Item->Caption() + u'\t' + keys;
}

QAction* CreatePlain(QObject* Parent, TMenuItem* Item) {
    auto* const action = new QAction(CaptionText(Item), Parent);
    action->setEnabled(Item->Enabled());
    if (Item->Checked() || Item->RadioItem() || Item->AutoCheck()) {
        // Qt ignores setChecked on an action that is not checkable, so this call has to come
        // first.
        action->setCheckable(true);
        action->setChecked(Item->Checked());
    }
    if (Item->Default()) {
        QFont font = action->font();
        font.setBold(true);
        action->setFont(font);
    }
    const QImage image = TMenu::ItemImage(Item);
    if (!image.isNull()) {
        action->setIcon(QPixmap::fromImage(image));
    }
    action->setStatusTip(Item->Hint());
    return action;
}

QAction* CreateOwnerDrawn(QMenu* Menu, TMenuItem* Item) {
    auto* const action = new QWidgetAction(Menu);
    action->setEnabled(Item->Enabled());
    // The action takes ownership of its default widget and deletes it.
    action->setDefaultWidget(new OwnerDrawnWidget(Menu, action, Item));
    return action;
}

}  // namespace MenuItemView
