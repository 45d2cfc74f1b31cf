// The Qt actions that show menu items: plain ones in Qt's own look, and owner-drawn ones whose
// size and pixels come from the item's MeasureItem and AdvancedDrawItem on our canvas.
#pragma once

#include "platform/core/String.h"

class QAction;
class QMenu;
class QObject;
class TMenuItem;

namespace MenuItemView {

// The caption as Qt shows it, with the short cut after a tab.
String CaptionText(const TMenuItem* Item);
QAction* CreatePlain(QObject* Parent, TMenuItem* Item);
QAction* CreateOwnerDrawn(QMenu* Menu, TMenuItem* Item);

}  // namespace MenuItemView
