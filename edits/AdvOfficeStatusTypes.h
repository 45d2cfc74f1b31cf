// The enumerations of the Office-style status bar and its panels. The whole unit lives in its
// own namespace: the toolbar library declares classes of the same names (its background
// appearance among them) and both link into one program.
#pragma once

namespace AdvOfficeStatusBar {

enum TAdvOfficeStatusPanelBevel { pbNone, pbLowered, pbRaised };

enum TAdvOfficeStatusPanelStyle {
    psHTML,
    psText,
    psOwnerDraw,
    psTime,
    psDate,
    psNumLock,
    psCapsLock,
    psScrollLock,
    psProgress,
    psImage,
    psImageList,
    psAnimation,
    psEllipsText,
    psFileEllipsText,
};

enum TPanelAppearanceStyle { psLight, psDark };

enum TProgressIndication { piPercentage, piAbsolute, piNone };

}  // namespace AdvOfficeStatusBar
