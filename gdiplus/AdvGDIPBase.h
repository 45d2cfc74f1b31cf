// The root of every GDI+ wrapper: instances live in GDI+'s own allocator, and each wrapper
// owns one native handle (deleted with the matching flat function, null or not) and keeps
// the status of its calls: constructors store theirs, other calls only their failures.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"

#include <cstddef>
#include <new>

class TGdiplusBase {
public:
    TGdiplusBase() = default;
    TGdiplusBase(const TGdiplusBase&) = delete;
    TGdiplusBase& operator=(const TGdiplusBase&) = delete;
    virtual ~TGdiplusBase() = default;

    // Zero-filled memory from GdipAlloc; EOutOfMemory when it has none.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) noexcept;
};

// One native handle of type Native, freed by Delete, and the last failure.
template <typename Native, Status (*Delete)(Native*)>
class TGPWrapper : public TGdiplusBase {
public:
    ~TGPWrapper() override { Delete(native_); }
    Native* NativeHandle() const { return native_; }
    // The recorded status, left as it is.
    Status LastResult() const { return lastResult_; }

protected:
    TGPWrapper() = default;
    TGPWrapper(Native* native, Status status) : native_(native), lastResult_(status) {}

    Status RecordStatus(Status status) {
        if (status != Ok) {
            lastResult_ = status;
        }
        return status;
    }
    void AttachNative(Native* native) { native_ = native; }
    // Runs a creating flat function and keeps its handle and status, whatever it is.
    template <typename Made = Native, typename Create>
    void CreateNative(Create create) {
        Made* made = nullptr;
        StoreStatus(create(&made));
        AttachNative(made);
    }
    // A constructor's status, stored whatever it is.
    void StoreStatus(Status status) { lastResult_ = status; }
    // Returns the recorded status and resets it.
    Status TakeLastStatus() {
        const Status result = lastResult_;
        lastResult_ = Ok;
        return result;
    }

private:
    Native* native_ = nullptr;
    Status lastResult_ = Ok;
};

// The native handle of a wrapper argument; nil wrappers are passed as null handles.
template <typename Wrapper>
auto NativeOf(const Wrapper* wrapper) -> decltype(wrapper->NativeHandle()) {
    return wrapper != nullptr ? wrapper->NativeHandle() : nullptr;
}
