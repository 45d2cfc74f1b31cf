// Enumerations the toolbar unit's toolbars, stylers and ribbon pager share. Their names clash
// with other units' (the menu unit's gradient direction runs the other way round), so the
// unit keeps them in its namespace.
#pragma once

namespace AdvToolBar {

// The dock edge and orientation; daTop and daBottom lay toolbars out horizontally.
enum TDockAlign { daLeft, daTop, daRight, daBottom };

// Stored as 0, 1, 2.
enum TToolBarState { tsDocked, tsFloating, tsFixed };

enum TGradientDirection { gdHorizontal, gdVertical };

// Where a glyph sits relative to its caption.
enum TGlyphPosition { gpLeft, gpTop, gpRight, gpBottom };

enum TGroupStyle { gsClassic, gsOffice2013, gsWindows8 };

}  // namespace AdvToolBar
