/*
 * Runs one layout per call with a fresh GDI+ run drawer, which also measures the text unless the
 * caller passes a measurer of its own.
 */
#include "gdiplus/GDIPHtmlText.h"

#include "gdiplus/GDIPHtmlLayout.h"

bool DrawHtmlTextGDIP(const THtmlGDIPParams& Params, THtmlGDIPResults& Results) {
    THtmlGdipRuns runs(Params.Graphics);
    return HtmlGdip::TLayout(Params, Results, runs, &runs).Run();
}

bool DrawHtmlTextGDIP(const THtmlGDIPParams& Params, THtmlGDIPResults& Results,
                      THtmlTextMeasurer& Measurer) {
    THtmlGdipRuns runs(Params.Graphics);
    return HtmlGdip::TLayout(Params, Results, Measurer, &runs).Run();
}
