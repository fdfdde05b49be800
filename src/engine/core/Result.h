/*
 * Lets a function return either its value or a Failure as it stands, since both constructors
 * convert implicitly.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace qv {

struct Failure {
    std::string reason;
};

// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value(std::move(value)) {}
    Result(Failure failure) : why(std::move(failure)) {}

    explicit operator bool() const { return value.has_value(); }
    // Test the result first: reaching for a value that is absent is undefined behaviour.
    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }
    // The reason is empty on success.
    const Failure& failure() const { return why; }

private:
    std::optional<T> value;
    Failure why;
};

} // namespace qv
