// What the GDI has handed out and not had back, and hooks that make its allocations fail, so
// that a painting step can show it releases what it takes and copes when it gets nothing.
#pragma once

struct GdiObjectCounts {
    int memoryDcs = 0;
    int windowDcs = 0;  // taken and not released
    int pens = 0;
    int brushes = 0;
    int fonts = 0;
    int bitmaps = 0;  // compatible bitmaps and DIB sections
    int regions = 0;
    int icons = 0;
    int Total() const {
        return memoryDcs + windowDcs + pens + brushes + fonts + bitmaps + regions + icons;
    }
    friend bool operator==(const GdiObjectCounts&, const GdiObjectCounts&) = default;
};

// Everything made and not yet deleted or released; stock objects do not count.
GdiObjectCounts LiveGdiObjects();

// Kept by the window services: a window's context handed out, and given back.
void CountWindowDcTaken();
void CountWindowDcReleased();

enum class GdiAllocation { CompatibleDc, CompatibleBitmap, DibSection };

// While it lives, the calls of one kind (CreateCompatibleDC, CreateCompatibleBitmap or
// CreateDIBSection) answer 0: all of them, or those after the first `succeeding`. The calls
// of the other kinds go on as before; the previous setting comes back when it goes.
class ScopedGdiFailure {
public:
    explicit ScopedGdiFailure(GdiAllocation call, int succeeding = 0);
    ~ScopedGdiFailure();
    ScopedGdiFailure(const ScopedGdiFailure&) = delete;
    ScopedGdiFailure& operator=(const ScopedGdiFailure&) = delete;

private:
    GdiAllocation call_;
    bool previousArmed_;
    int previousSucceeding_;
};

// For the allocating calls: whether one more of this kind may succeed (counts it).
bool GdiAllocationAllowed(GdiAllocation call);
