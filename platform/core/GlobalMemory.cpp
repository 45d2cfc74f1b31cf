/*
 * Keeps memory blocks in one process-wide table, keyed by the address of each block's record
 * rather than of its bytes. A caller allocates, locks to reach the bytes, unlocks and frees, and
 * the handle is looked up in the table before it is used, so a dead one is never dereferenced. One
 * mutex guards the table, the lock counts and the failure hook, but not the bytes reached through
 * a locked address.
 */
#include "platform/core/GlobalMemory.h"

#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace {

struct Block {
    std::vector<unsigned char> bytes;
    int locks = 0;
};

struct Blocks {
    std::mutex mutex;
    std::map<HGLOBAL, std::unique_ptr<Block>> live;
    int failuresArmed = 0;  // nesting count of failure scopes
    // Read only while a failure scope is armed.
    int succeedingLeft = 0;
};

Blocks& State() {
    static Blocks blocks;
    return blocks;
}

// Whether the failure hook lets one more allocation through (the lock is held).
bool AllocationAllowed(Blocks& state) {
    if (state.failuresArmed == 0) {
        return true;
    }
    if (state.succeedingLeft > 0) {
        --state.succeedingLeft;
        return true;
    }
    return false;
}

Block* Find(Blocks& state, HGLOBAL handle) {
    const auto it = state.live.find(handle);
    return it == state.live.end() ? nullptr : it->second.get();
}

// Sets a block's size; false (the block unchanged) when the memory cannot be had.
bool Resize(Block& block, std::size_t bytes) {
    try {
        // New bytes are value-initialised to zero, and a resize that throws leaves the old content
        // as it was.
        block.bytes.resize(bytes);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

}  // namespace

HGLOBAL GlobalAlloc(unsigned, std::size_t bytes) {
    Blocks& state = State();
    const std::lock_guard lock(state.mutex);
    if (!AllocationAllowed(state)) {
        return nullptr;
    }
    auto block = std::make_unique<Block>();
    if (!Resize(*block, bytes)) {
        return nullptr;
    }
    // Taken before the move below, which leaves the local pointer null.
    HGLOBAL handle = block.get();
    state.live.emplace(handle, std::move(block));
    return handle;
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, std::size_t bytes, unsigned) {
    Blocks& state = State();
    const std::lock_guard lock(state.mutex);
    Block* block = Find(state, handle);
    // A dead handle is refused first, so it uses up none of the allocations still let through.
    if (block == nullptr || !AllocationAllowed(state)) {
        return nullptr;
    }
    if (!Resize(*block, bytes)) {
        return nullptr;
    }
    // The handle stays the same, but the bytes may have moved, so an address from an earlier
    // GlobalLock may be stale.
    return handle;
}

void* GlobalLock(HGLOBAL handle) {
    Blocks& state = State();
    const std::lock_guard lock(state.mutex);
    Block* block = Find(state, handle);
    if (block == nullptr) {
        return nullptr;
    }
    ++block->locks;
    // A block of no bytes still locks to a valid (empty) address.
    return block->bytes.empty() ? static_cast<void*>(block) : block->bytes.data();
}

bool GlobalUnlock(HGLOBAL handle) {
    Blocks& state = State();
    const std::lock_guard lock(state.mutex);
    Block* block = Find(state, handle);
    if (block == nullptr || block->locks == 0) {
        return false;
    }
    // After two locks, the first unlock gives true (one left) and the second false.
    return --block->locks > 0;
}

std::size_t GlobalSize(HGLOBAL handle) {
    Blocks& state = State();
    const std::lock_guard lock(state.mutex);
    const Block* block = Find(state, handle);
    return block ? block->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    Blocks& state = State();
    const std::lock_guard lock(state.mutex);
    // The lock count is not consulted: a block still locked is freed too.
    return state.live.erase(handle) ? nullptr : handle;
}

ScopedGlobalAllocFailure::ScopedGlobalAllocFailure(int succeeding) {
    Blocks& state = State();
    const std::lock_guard lock(state.mutex);
    ++state.failuresArmed;
    // A nested scope replaces the outer one's remaining count instead of adding to it.
    state.succeedingLeft = succeeding;
}

ScopedGlobalAllocFailure::~ScopedGlobalAllocFailure() {
    Blocks& state = State();
    const std::lock_guard lock(state.mutex);
    --state.failuresArmed;
    // An outer scope still armed now fails every further allocation.
    state.succeedingLeft = 0;
}
