// OLE start and end for a thread. Nothing here uses OLE's services (drag and drop and the
// clipboard go through Qt), so both only answer success.
#pragma once

#include "platform/core/ComStream.h"

namespace winapi {

// The one result type and code of the COM stand-in (ComStream.h), so that both names meet.
using ::HRESULT;
using ::S_OK;

HRESULT OleInitialize(void* Reserved);
void OleUninitialize();

}  // namespace winapi
