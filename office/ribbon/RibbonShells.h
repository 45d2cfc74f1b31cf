// The ribbon's companions the pager and its pages work with: the popup that shows a page of the
// collapsed ribbon, the form meant to host a ribbon, and the quick access toolbar.
#pragma once

#include "office/ribbon/MinimizedRibbonWindow.h"
#include "office/ribbon/QuickAccessToolBar.h"
#include "office/ribbon/ToolBarForm.h"
