// The readable name of a C++ type, as errors that name an expected class show it.
#pragma once

#include "platform/core/String.h"

#include <typeinfo>

// The class's own name without namespaces ("TTimer"); other types as the compiler spells them.
String TypeName(const std::type_info& type);
