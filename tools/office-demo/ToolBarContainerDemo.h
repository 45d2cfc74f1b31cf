// The "Toolbar container" demo: a toolbar and a captioned container of three glow buttons on a
// gradient panel; the container takes its frame colour and button looks from the toolbar's
// styler, and the panel's gradient shows inside its frame. Below, a docked toolbar "Format" holds
// a container "Paragraph" as one of its items, which its option drop-down lists by caption.
#pragma once

class TComponent;
class TForm;

namespace AdvToolBar {
class TAdvToolBar;
class TAdvToolBarContainer;
}  // namespace AdvToolBar

struct ToolBarContainerDemoLayout {
    static constexpr int kFormHeight = 220;
    static constexpr int kPanelLeft = 8;
    static constexpr int kPanelTop = 8;
    static constexpr int kToolBarLeft = 8;
    static constexpr int kToolBarTop = 8;
    static constexpr int kContainerLeft = 8;
    static constexpr int kContainerTop = 44;
    static constexpr int kContainerWidth = 96;
    static constexpr int kContainerHeight = 48;
    // As an item it stands in a toolbar's row.
    static constexpr int kItemContainerHeight = 42;
    static constexpr int kButtonWidth = 23;
    static constexpr int kButtonHeight = 22;
};

// The demo form, owned by Owner: the panel "Gradient", the toolbar "ContainerToolBar" and the
// container "Container" captioned "Align"; the docked toolbar "ItemToolBar" with the container
// "ItemContainer" captioned "Paragraph" among its items.
TForm* CreateToolBarContainerDemo(TComponent* Owner);
