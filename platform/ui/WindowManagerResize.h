// Whether the window manager offers the user to resize a top-level window. Some window managers
// (icewm) offer it by the window's Motif hints alone, whatever its size limits say, and Qt asks
// for the resize function on every window with a title.
#pragma once

class QWidget;

// Takes the resize function (and the resize handles) out of the window's Motif hints, or puts
// them back, as Qt last wrote them; nothing off an X server or before the window exists.
void OfferUserResize(QWidget* Window, bool Offered);
