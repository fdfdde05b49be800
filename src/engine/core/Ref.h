/*
 * Shared ownership for the whole engine: an object lives until its last Ref is gone.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace qv {

template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

using Callback = std::function<void()>;

} // namespace qv
