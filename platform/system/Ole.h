// OLE start and end for a thread. Nothing here uses OLE's services (drag and drop and the
// clipboard go through Qt), so both only answer success.
#pragma once

#include <cstdint>

namespace winapi {

using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;

HRESULT OleInitialize(void* Reserved);
void OleUninitialize();

}  // namespace winapi
