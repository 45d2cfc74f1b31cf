/*
 * Translates the platform's cursor numbers into Qt's stock cursor shapes with one switch. It keeps
 * no state, and the caller gets its own QCursor by value.
 */
#include "platform/ui/Cursors.h"

QCursor QtCursorFromTCursor(TCursor Cursor) {
    switch (Cursor) {
        case crNone:
            return QCursor(Qt::BlankCursor);
        case crCross:
            return QCursor(Qt::CrossCursor);
        case crIBeam:
            return QCursor(Qt::IBeamCursor);
        // Qt names the diagonals by slash direction: BDiag is the "/" shape, hence NE-SW, and
        // FDiag below is "\", hence NW-SE.
        case crSizeNESW:
            return QCursor(Qt::SizeBDiagCursor);
        case crSizeNS:
            return QCursor(Qt::SizeVerCursor);
        case crSizeNWSE:
            return QCursor(Qt::SizeFDiagCursor);
        case crSizeWE:
            return QCursor(Qt::SizeHorCursor);
        case crUpArrow:
            return QCursor(Qt::UpArrowCursor);
        case crHourGlass:
        case crSQLWait:
            return QCursor(Qt::WaitCursor);
        case crDrag:
        case crMultiDrag:
            return QCursor(Qt::DragMoveCursor);
        case crNoDrop:
        case crNo:
            return QCursor(Qt::ForbiddenCursor);
        case crHSplit:
            return QCursor(Qt::SplitHCursor);
        case crVSplit:
            return QCursor(Qt::SplitVCursor);
        case crAppStart:
            return QCursor(Qt::BusyCursor);
        case crHelp:
            return QCursor(Qt::WhatsThisCursor);
        case crHandPoint:
            return QCursor(Qt::PointingHandCursor);
        case crSizeAll:
            return QCursor(Qt::SizeAllCursor);
        // A number with no case of its own, such as an application's custom cursor, falls back to
        // the arrow, so a usable cursor comes back for any input.
        default:
            return QCursor(Qt::ArrowCursor);
    }
}
