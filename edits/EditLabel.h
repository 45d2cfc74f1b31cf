// TEditLabel: the caption label a TAdvEdit carries beside it, and the rules that place it. The
// placing rules are plain functions of the measured sizes, so they hold for any font.
#pragma once

#include "platform/ui/Label.h"

// Where the label stands beside its field. The misspelt lpRighBottom is the name forms use.
enum TLabelPosition {
    lpLeftTop,
    lpLeftCenter,
    lpLeftBottom,
    lpTopLeft,
    lpBottomLeft,
    lpLeftTopLeft,
    lpLeftCenterLeft,
    lpLeftBottomLeft,
    lpTopCenter,
    lpBottomCenter,
    lpRightTop,
    lpRightCenter,
    lpRighBottom,
    lpTopRight,
    lpBottomRight,
};

class TEditLabel : public TLabel {
public:
    explicit TEditLabel(TComponent* AOwner);

    // While set, the label never stays disabled.
    bool AlwaysEnable() const { return alwaysEnable_; }
    void SetAlwaysEnable(bool Value) { alwaysEnable_ = Value; }
    void SetEnabled(bool Value) override;

private:
    bool alwaysEnable_ = false;
};

// The sizes the placing rules need: the caption's pixel width (one line, '&' not taken as a
// prefix) and the label's bounds.
struct TEditLabelMetrics {
    int captionWidth = 0;
    int labelWidth = 0;
    int labelHeight = 0;
};

// The metrics of a label as it stands.
TEditLabelMetrics MeasureEditLabel(const TLabel& Label);

// The label's top-left corner for a field at Field. A single-bordered field lifts a centred
// label by one more pixel (its border).
TPoint EditLabelOrigin(TLabelPosition Position, const TRect& Field,
                       const TEditLabelMetrics& Metrics, int Margin, bool SingleBorder);

// The bounds an aligned field keeps once it leaves room for its label on the side it stands.
TRect EditBoundsBesideLabel(TLabelPosition Position, TAlign Align, TRect Bounds,
                            const TEditLabelMetrics& Metrics, int Margin);
