// The setters of the appearance objects and smooth controls store a value and notify only
// when it differs.
#pragma once

#include "platform/core/SettingChange.h"
