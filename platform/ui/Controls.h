// The control classes: windowless, windowed, self-painting and graphic controls.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/GraphicControl.h"
#include "platform/ui/PopupMenuBase.h"
#include "platform/ui/SizeConstraints.h"
#include "platform/ui/WinControl.h"
