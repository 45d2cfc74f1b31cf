#include "platform/system/Ole.h"

namespace winapi {

HRESULT OleInitialize(void* /*Reserved*/) {
    return S_OK;
}

void OleUninitialize() {}

}  // namespace winapi
