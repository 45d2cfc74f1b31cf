// The GDI+ object layer as one include: wrappers, records, helpers and start-up.
#pragma once

#include "gdiplus/AdvGDIPBase.h"
#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPEncoders.h"
#include "gdiplus/AdvGDIPFill.h"
#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPImage.h"
#include "gdiplus/AdvGDIPImageAttributes.h"
#include "gdiplus/AdvGDIPMatrix.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPPathGradient.h"
#include "gdiplus/AdvGDIPPen.h"
#include "gdiplus/AdvGDIPStartup.h"
#include "gdiplus/AdvGDIPStreams.h"
#include "gdiplus/AdvGDIPStringFormat.h"
#include "gdiplus/AdvGDIPTypes.h"
