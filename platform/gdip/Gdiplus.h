// The flat GDI+ interface: every function, value and handle the wrapper classes use.
#pragma once

#include "platform/gdip/Brush.h"
#include "platform/gdip/GdipTypes.h"
#include "platform/gdip/Graphics.h"
#include "platform/gdip/GraphicsDraw.h"
#include "platform/gdip/HatchBrush.h"
#include "platform/gdip/LineBrush.h"
#include "platform/gdip/Matrix.h"
#include "platform/gdip/Path.h"
#include "platform/gdip/PathGradientBrush.h"
#include "platform/gdip/Pen.h"
#include "platform/gdip/Region.h"
#include "platform/gdip/SolidBrush.h"
#include "platform/gdip/Startup.h"
