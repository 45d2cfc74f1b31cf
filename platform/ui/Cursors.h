// The platform's cursor numbers as Qt cursors.
#pragma once

#include "platform/ui/ControlTypes.h"

#include <QtGui/QCursor>

QCursor QtCursorFromTCursor(TCursor Cursor);
