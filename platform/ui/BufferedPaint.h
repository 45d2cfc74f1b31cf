// Double buffering: a paint drawn into a memory context of the area's size and shown on the
// target at the end, so the target never shows a half-drawn state.
#pragma once

#include "platform/graphics/DeviceContext.h"

#include <functional>

// Runs Paint on a memory context of Width x Height and copies the result to Target at (0, 0).
// When no memory context or bitmap can be had, Paint draws on Target directly.
void PaintDoubleBuffered(HDC Target, int Width, int Height, const std::function<void(HDC)>& Paint);
