// The two callbacks of a menu-bar toolbar, one set per process: the menu message filter that
// watches an open popup (arrows and the mouse move on to the neighbouring menu-bar button) and
// the get-message filter that sends the keyboard to the toolbar in keyboard menu mode.
#pragma once

namespace AdvToolBar {

class TAdvCustomToolBar;
class TAdvCustomToolBarButton;

namespace MenuHooks {

// While a popup of ToolBar's button at item-list ButtonIndex is open. A second install is
// ignored.
void InstallMenuFilterHook(TAdvCustomToolBar* ToolBar, int ButtonIndex);
void RemoveMenuFilterHook();
bool MenuFilterInstalled();
// The popup closes because the user moves to another button or pressed Esc.
bool KeepModal();
// While ToolBar's keyboard menu loop runs. A second install is ignored.
void InstallKeyRedirectHook(TAdvCustomToolBar* ToolBar);
void RemoveKeyRedirectHook();
TAdvCustomToolBar* MenuHookToolBar();
TAdvCustomToolBar* KeyRedirectToolBar();
// From the open popup's button, the next (or previous) visible, enabled toolbar button,
// wrapping; none when the walk comes back to it.
TAdvCustomToolBarButton* FindNextMenuButton(bool Forward);
// Alt pressed to leave keyboard menu mode: its release must not start the mode again.
void SwallowAltRelease();
// A toolbar being freed: the hooks it holds go.
void ToolBarGone(const TAdvCustomToolBar* ToolBar);

}  // namespace MenuHooks

}  // namespace AdvToolBar
