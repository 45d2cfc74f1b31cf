/*
 * Computes where a caption label stands around an edit field and how an aligned field gives way to
 * it. One table splits each label position into a row and a column, and the vertical and
 * horizontal coordinates are then worked out independently. The label is measured first, and the
 * same metrics serve both the label's corner and the field's bounds. The placing functions keep no
 * state.
 */
#include "edits/EditLabel.h"

#include "platform/graphics/Font.h"

#include <QtGui/QFontMetrics>

namespace {

// The first three rows stand level with the field, the last two outside it; EditBoundsBesideLabel
// depends on this split.
enum class LabelRow { top, center, bottom, above, below };
// beforeCaption moves left by the caption's width and the margin, beforeMargin by the margin
// alone, however long the caption is.
enum class LabelColumn { beforeCaption, beforeMargin, leftEdge, centered, rightEdge, after };

struct LabelPlace {
    LabelRow row;
    LabelColumn column;
};

// Indexed by TLabelPosition.
constexpr LabelPlace kLabelPlaces[] = {
    {LabelRow::top, LabelColumn::beforeCaption},     // lpLeftTop
    {LabelRow::center, LabelColumn::beforeCaption},  // lpLeftCenter
    {LabelRow::bottom, LabelColumn::beforeCaption},  // lpLeftBottom
    {LabelRow::above, LabelColumn::leftEdge},        // lpTopLeft
    {LabelRow::below, LabelColumn::leftEdge},        // lpBottomLeft
    {LabelRow::top, LabelColumn::beforeMargin},      // lpLeftTopLeft
    {LabelRow::center, LabelColumn::beforeMargin},   // lpLeftCenterLeft
    {LabelRow::bottom, LabelColumn::beforeMargin},   // lpLeftBottomLeft
    {LabelRow::above, LabelColumn::centered},        // lpTopCenter
    {LabelRow::below, LabelColumn::centered},        // lpBottomCenter
    {LabelRow::top, LabelColumn::after},             // lpRightTop
    {LabelRow::center, LabelColumn::after},          // lpRightCenter
    {LabelRow::bottom, LabelColumn::after},          // lpRighBottom
    {LabelRow::above, LabelColumn::rightEdge},       // lpTopRight
    {LabelRow::below, LabelColumn::rightEdge},       // lpBottomRight
};

int LabelTop(LabelRow Row, const TRect& Field, int LabelHeight, int Margin, bool SingleBorder) {
    const int h = Field.Height();
    switch (Row) {
        case LabelRow::top:
            return Field.Top;
        case LabelRow::center:
            // Integer division truncates toward zero: a taller label is lifted by less.
            return Field.Top + (h - LabelHeight - (SingleBorder ? 2 : 0)) / 2;
        case LabelRow::bottom:
            return Field.Top + h - LabelHeight;
        case LabelRow::above:
            return Field.Top - LabelHeight - Margin;
        case LabelRow::below:
            return Field.Top + h + Margin;
    }
    return Field.Top;
}

int LabelLeft(LabelColumn Column, const TRect& Field, const TEditLabelMetrics& Metrics,
              int Margin) {
    switch (Column) {
        case LabelColumn::beforeCaption:
            return Field.Left - Metrics.captionWidth - Margin;
        case LabelColumn::beforeMargin:
            return Field.Left - Margin;
        case LabelColumn::leftEdge:
            return Field.Left;
        case LabelColumn::centered:
            // A label wider than its field sticks out on both sides: widths 50 and 80 give an
            // offset of -15.
            return Field.Left + (Field.Width() - Metrics.labelWidth) / 2;
        case LabelColumn::rightEdge:
            return Field.Right - Metrics.labelWidth;
        case LabelColumn::after:
            return Field.Right + Margin;
    }
    return Field.Left;
}

}  // namespace

TEditLabel::TEditLabel(TComponent* AOwner) : TLabel(AOwner) {}

void TEditLabel::SetEnabled(bool Value) {
    // A request to disable is turned into one to enable while the flag is set. Changing the flag
    // alone has no effect until the next call.
    TLabel::SetEnabled(Value || alwaysEnable_);
}

TEditLabelMetrics MeasureEditLabel(const TLabel& Label) {
    // One line, measured as drawn: '&' is no prefix here.
    const QFontMetrics metrics(Label.Font()->ToQFont());
    return {metrics.horizontalAdvance(Label.Caption()), Label.Width(), Label.Height()};
}

TPoint EditLabelOrigin(TLabelPosition Position, const TRect& Field,
                       const TEditLabelMetrics& Metrics, int Margin, bool SingleBorder) {
    // The position is used directly as an index, so the table must keep the order of
    // TLabelPosition.
    const LabelPlace place = kLabelPlaces[Position];
    return TPoint(LabelLeft(place.column, Field, Metrics, Margin),
                  LabelTop(place.row, Field, Metrics.labelHeight, Margin, SingleBorder));
}

TRect EditBoundsBesideLabel(TLabelPosition Position, TAlign Align, TRect Bounds,
                            const TEditLabelMetrics& Metrics, int Margin) {
    const bool alongTopOrBottom = Align == alTop || Align == alBottom || Align == alClient;
    const LabelPlace place = kLabelPlaces[Position];
    const bool beside = place.row == LabelRow::top || place.row == LabelRow::center ||
                        place.row == LabelRow::bottom;
    if (beside && place.column == LabelColumn::beforeCaption && alongTopOrBottom) {
        // Only the left edge moves, so the field narrows: with a label 40 wide and a margin of 4,
        // Left goes from 0 to 44.
        Bounds.Left += Metrics.labelWidth + Margin;
    } else if (beside && place.column == LabelColumn::after && alongTopOrBottom) {
        Bounds.Right -= Metrics.labelWidth + Margin;
    } else if (place.row == LabelRow::above &&
               (Align == alTop || Align == alLeft || Align == alRight || Align == alClient)) {
        // The field moves down below its label, keeping its height.
        Bounds.Top += Metrics.labelHeight;
        Bounds.Bottom += Metrics.labelHeight;
    }
    // Combinations not matched above, such as a label below the field, return the bounds
    // unchanged.
    return Bounds;
}
