#include "data/MaskedInt.h"

#include <cstdlib>

namespace qv {

// The masks decide nothing, so they stay clear of the seeded generators that replay a game.
MaskedInt::MaskedInt(int value) : mask(std::rand()) {
    masked = value ^ mask;
}

} // namespace qv
