// TColor <-> QColor for code that draws through Qt directly.
#pragma once

#include "platform/graphics/Colors.h"

#include <QtGui/QColor>
