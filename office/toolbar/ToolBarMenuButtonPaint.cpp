// The menu-bar button's face colours: while its toolbar is a menu bar, the pressed, hot and
// idle looks come from the menu styler's root item; the checked and disabled looks, and the
// idle caption colour outside a menu bar, are the button's own.
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/GradientBars.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/graphics/Font.h"

namespace AdvToolBar {

// Chooses the face colours of a menu-bar button from its state. The menu styler's root item is
// looked up first, and the result is null unless the button is a menu button that follows its
// parent's styler, on a toolbar with a menu, whose styler has a current menu styler. The colour
// choice then tests the states in a fixed order: disabled, pressed, checked, hot, idle. A null
// root item is a normal case there and makes the pressed, hot and idle looks fall back to the
// button appearances.
TRootItem* TAdvCustomToolBarButton::MenuBarRootItem() const {
    if (!IsMenuButton() || !parentStyler_ || AdvToolBar() == nullptr ||
        AdvToolBar()->Menu() == nullptr) {
        return nullptr;
    }
    TCustomAdvToolBarStyler* const styler = HostStyler();
    if (styler == nullptr || styler->CurrentAdvMenuStyler() == nullptr) {
        return nullptr;
    }
    return styler->CurrentAdvMenuStyler()->RootItem();
}

TAdvCustomToolBarButton::TFaceColors TAdvCustomToolBarButton::ChooseMenuButtonColors() const {
    const TButtonAppearance& own = *appearance_;
    const TButtonAppearance& src = *SourceAppearance();
    const TRootItem* const root = MenuBarRootItem();
    // The root item only knows vertical and horizontal gradients.
    const auto rootDirection = [](::TGradientDirection Direction) {
        // The names with :: belong to the menu side's enum, so directions are mapped by name;
        // whatever isn't horizontal becomes vertical.
        return Direction == ::gdHorizontal ? gdHorizontal : gdVertical;
    };
    TFaceColors c;
    // A checked button counts as pressed while it is hot, and a mouse button held down in the
    // control counts whatever the state says.
    const bool pressed = state_ == absDown || state_ == absDropDown ||
                         (propHot_ && state_ == absExclusive) || mouseDownInControl_;
    // Tested before pressed, so a button disabled while the mouse is held on it still looks
    // disabled.
    if (!Enabled() || state_ == absDisabled) {
        c = {transparent_ ? clNone : own.Color(),
             transparent_ ? clNone : own.ColorTo(),
             clNone,
             clNone,
             own.CaptionTextColor(),
             transparent_ ? clNone : own.BorderColor(),
             own.GradientDirection(),
             glyphDisabled_.get()};
    } else if (pressed && root != nullptr) {
        // Returning here skips the section assignments at the end, so the hover colours listed
        // beside the selected ones are not replaced by a copy of the face.
        return {root->GetSelectedColor(0),
                root->GetSelectedColor(1),
                root->GetHoverColor(0),
                root->GetHoverColor(1),
                root->SelectedTextColor(),
                root->SelectedBorderColor(),
                rootDirection(root->SelectedGradientDirection()),
                glyphDown_.get()};
    } else if (pressed) {
        return PressedColors(src);
    } else if (state_ == absExclusive) {
        c = CheckedColors(own);
    } else if (propHot_ && root != nullptr) {
        c = {root->GetHoverColor(0),
             root->GetHoverColor(1),
             clNone,
             clNone,
             root->HoverTextColor(),
             root->HoverBorderColor(),
             rootDirection(root->HoverGradientDirection()),
             glyphHot_.get()};
    } else if (propHot_) {
        c = HotColors(src);
    } else if (transparent_) {
        // A transparent idle button sets just its text and glyph; the other fields keep the
        // defaults of TFaceColors.
        c.Text = root != nullptr ? root->Font()->Color() : own.CaptionTextColor();
        c.Glyph = glyph_.get();
    } else if (root != nullptr) {
        // The root item supplies fill and text, but the border is still the button's own.
        c = {root->Color(),
             root->ColorTo(),
             clNone,
             clNone,
             root->Font()->Color(),
             own.BorderColor(),
             rootDirection(root->GradientDirection()),
             glyph_.get()};
    } else {
        c = {
            own.Color(),       own.ColorTo(),           clNone,      clNone, own.CaptionTextColor(),
            own.BorderColor(), own.GradientDirection(), glyph_.get()};
    }
    // For the looks that didn't return early, the section has the same colours as the face.
    c.SectionFrom = c.From;
    c.SectionTo = c.To;
    return c;
}

}  // namespace AdvToolBar
