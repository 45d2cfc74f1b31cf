// A failure of the simulator's own set-up (options, image file, port) with a text for the user.
#pragma once

#include "platform/core/Exception.h"

QV_DECLARE_EXCEPTION(ESimError, Exception)
