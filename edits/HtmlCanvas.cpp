/*
 * Gives one call its own renderer, which holds the drawing state.
 */
#include "edits/HtmlCanvas.h"

#include "edits/HtmlCanvasLayout.h"

bool DrawHtmlText(const THtmlCanvasParams& Params, THtmlCanvasResults& Results) {
    return HtmlCanvas::TRenderer(Params, Results).Run();
}
