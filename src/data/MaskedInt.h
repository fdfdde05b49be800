#pragma once

#include <cstdint>

namespace qv {

// A number that a memory scanner cannot find by its value: it is held under a random mask, fresh for every write.
class MaskedInt final {
public:
    MaskedInt() = default;
    MaskedInt(int value);

    int value() const { return masked ^ mask; }
    operator int() const { return value(); }

private:
    std::int32_t masked = 0;
    std::int32_t mask = 0;
};

} // namespace qv
