// COM streams for GDI+: an adapter whose Stat gives no name, and a graphic's saved bytes in a
// stream over movable global memory.
#pragma once

#include "platform/core/ComStream.h"

class TGraphic;

class TFixedStreamAdapter : public TStreamAdapter {
public:
    using TStreamAdapter::TStreamAdapter;
    // As the platform adapter's, with the name pointer null.
    HRESULT Stat(STATSTG* stat, std::uint32_t flags) override;
};

// The graphic's saved bytes in a new stream over movable global memory, positioned at the
// end. Raises Exception "Could not allocate memory for image" when the memory cannot be
// had; Stream stays nil when the stream itself cannot be made.
void GraphicToStream(const TGraphic* Graphic, IStreamPtr& Stream);
