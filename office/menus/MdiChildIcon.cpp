/*
 * Paints the active MDI child's small icon at the left end of a frame's menu bar. DrawMDIChildIcon
 * goes through a chain of checks and leaves without painting when one fails; the window's canvas
 * is opened only once an icon is in hand. It then covers the room with the bar's background and
 * draws the icon on top.
 */
#include "office/menus/MdiChildIcon.h"

#include "office/menus/AdvMainMenu.h"
#include "office/menus/AdvMenuPaint.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/MenuItemContext.h"
#include "office/menus/WholeWindowCanvas.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/IconHandles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowPaint.h"

#include <vector>

namespace {

constexpr int kMdiIconRoomLeft = 4;
constexpr int kMdiIconDrawSize = 16;

// The child's small icon: its class's, else the one it answers for the small kinds, else its
// large one.
HICON ChildIcon(TCustomForm& Child) {
    // The handle returned from here is borrowed, which is why the caller wraps it in an IconCopy
    // and destroys only the copy.
    if (const auto icon = HICON(GetClassLongPtr(Child.Handle(), GCL_HICONSM))) {
        return icon;
    }
    for (const WPARAM kind : {ICON_SMALL, ICON_SMALL2, ICON_BIG}) {
        if (const auto icon = HICON(Child.Perform(WM_GETICON, kind))) {
            return icon;
        }
    }
    return nullptr;
}

// An icon copy, destroyed with its holder.
class IconCopy {
public:
    // A null icon or a failed copy leaves Get() null, which the caller tests.
    explicit IconCopy(HICON Icon)
        : icon_(Icon != nullptr ? CopyImage(Icon, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                            GetSystemMetrics(SM_CYSMICON), 0)
                                : nullptr) {}
    ~IconCopy() {
        if (icon_ != nullptr) {
            DestroyIcon(icon_);
        }
    }
    // Two holders of one handle would destroy it twice.
    IconCopy(const IconCopy&) = delete;
    IconCopy& operator=(const IconCopy&) = delete;
    HICON Get() const { return icon_; }

private:
    HICON icon_;
};

}  // namespace

void DrawMDIChildIcon(TAdvMainMenu& Menu, const TMenuItem* Item, const TRect& R) {
    const std::vector<TMenuItem*> bar = Menu.BarItems();
    if (bar.empty() || bar.front() != Item || R.Left < 5) {
        return;
    }
    auto* const form = dynamic_cast<TCustomForm*>(Menu.Owner());
    if (form == nullptr || form->FormStyle() != fsMDIForm) {
        return;
    }
    TCustomForm* const child = form->ActiveMDIChild();
    if (child == nullptr || !child->HandleAllocated()) {
        return;
    }
    const TRect room(kMdiIconRoomLeft, R.Top, R.Left, R.Bottom);
    if (room.Right < GetSystemMetrics(SM_CXSMICON)) {
        return;
    }
    const IconCopy icon(ChildIcon(*child));
    if (icon.Get() == nullptr) {
        return;
    }
    // The menu bar lies outside the client area, so a canvas for the whole window is needed.
    WholeWindowCanvas window(form->Handle());
    if (!window.Valid()) {
        return;
    }
    const TRootItem* const root = Menu.CurrentMenuStyler()->RootItem();
    // A vertical gradient shows its full run in the room and is repeated there. In a horizontal
    // one the room lies at the very start, so the first colour alone will do.
    if (root->GradientDirection() == gdVertical) {
        FillClippedGradient(window.Canvas(), room, room, root->Color(), root->ColorTo(),
                            gdVertical);
    } else {
        window.Canvas()->Brush()->SetColor(root->Color());
        window.Canvas()->FillRect(room);
    }
    // With R.Left 24 and R.Top 30 the icon lands at (8, 32), scaled to 16 x 16 whatever the copy's
    // size.
    DrawIconEx(window.Canvas()->Handle(), room.Right - kMdiIconDrawSize, room.Top + 2, icon.Get(),
               kMdiIconDrawSize, kMdiIconDrawSize, 0, nullptr, DI_NORMAL);
}
