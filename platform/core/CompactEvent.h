// An event slot one pointer wide, for the events that every control has and few set: a program
// holds thousands of controls, and a std::function in each slot of each would be most of their
// size. It holds any handler its std::function type holds, and is set, tested, called and
// copied like one.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

template <typename Function>
class TCompactEvent {
public:
    TCompactEvent() = default;
    TCompactEvent(std::nullptr_t) {}  // NOLINT: as std::function
    template <typename Handler,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<Handler>, TCompactEvent> &&
                                          std::is_constructible_v<Function, Handler&&>>>
    TCompactEvent(Handler&& handler) {  // NOLINT: as std::function
        Set(Function(std::forward<Handler>(handler)));
    }
    TCompactEvent(const TCompactEvent& other) { Set(other.Get()); }
    TCompactEvent(TCompactEvent&&) noexcept = default;
    TCompactEvent& operator=(const TCompactEvent& other) {
        if (this != &other) {
            Set(other.Get());
        }
        return *this;
    }
    TCompactEvent& operator=(TCompactEvent&&) noexcept = default;
    TCompactEvent& operator=(std::nullptr_t) {
        handler_.reset();
        return *this;
    }
    ~TCompactEvent() = default;

    explicit operator bool() const { return handler_ != nullptr; }
    // Calling an empty slot throws std::bad_function_call, as an empty std::function does.
    template <typename... Args>
    decltype(auto) operator()(Args&&... args) const {
        if (!handler_) {
            throw std::bad_function_call();
        }
        return (*handler_)(std::forward<Args>(args)...);
    }
    // The handler as a std::function (empty when none is set).
    Function Get() const { return handler_ ? *handler_ : Function(); }

private:
    void Set(Function handler) {
        handler_ = handler ? std::make_unique<Function>(std::move(handler)) : nullptr;
    }

    std::unique_ptr<Function> handler_;
};
