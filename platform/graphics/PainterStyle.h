// Internal: GDI pens, brushes and raster modes as QPainter settings.
#pragma once

#include "platform/graphics/DeviceContext.h"

#include <QtGui/QBrush>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <vector>

bool IsNullPen(const PenSpec& pen);
bool IsNullBrush(const BrushSpec& brush);
// A pen of width 0 or 1: one pixel wide with flat ends, its style pattern drawn.
bool IsThinPen(const PenSpec& pen);
// The alternating on and off runs, in pixels, of a 1-pixel pen's style; empty for a solid
// line.
std::vector<int> ThinPenPattern(TPenStyle style);
// Lines: a 1-pixel pen leaves out the end pixel (flat cap); wider pens have round ends.
QPen ToQPen(const PenSpec& pen);
QBrush ToQBrush(const BrushSpec& brush);
// The composition mode of a GDI binary raster mode; nullopt for R2_NOP.
std::optional<QPainter::CompositionMode> CompositionOf(int rop2);

// Sets the painter up for a figure in the device's current pen, brush and raster mode;
// nullptr when nothing is to be drawn (no painter, or R2_NOP).
QPainter* BeginFigure(HDC dc, bool withBrush);
// Fills r with a brush as GDI does: a hatch brush's gaps take the background colour when
// the background mode is opaque and stay as they are when it is transparent.
void PaintBrush(QPainter* painter, const QRect& r, const BrushSpec& brush, const DcState& state);
// Fills a figure's background under a hatch brush when the background mode is opaque.
bool NeedsHatchBackground(HDC dc);
