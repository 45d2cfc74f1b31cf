// What a statement raises, for the tests of this folder that pin a platform exception's text.
#pragma once

#include "platform/core/String.h"

#include <optional>
#include <utility>

// The E that `action` raises, or nullopt when it raises nothing. Exceptions of other types pass
// through, so that the test fails on them.
template <typename E, typename Action>
std::optional<E> Raised(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const E& e) {
        return e;
    }
    return std::nullopt;
}

// The message of the E that `action` raises; "<no exception>" when it raises nothing.
template <typename E, typename Action>
String MessageOf(Action&& action) {
    const std::optional<E> e = Raised<E>(std::forward<Action>(action));
    return e ? e->Message() : String("<no exception>");
}
