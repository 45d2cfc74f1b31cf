// The exceptions of the graphics classes.
#pragma once

#include "platform/core/Exception.h"

QV_DECLARE_EXCEPTION(EInvalidGraphic, Exception)
QV_DECLARE_EXCEPTION(EInvalidGraphicOperation, Exception)
