#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "foundation/store/StoredValue.h"

namespace qv {

// What a report of progress leaves for the next frame to write, and what is announced once it is written.
struct DeferredSave {
    StoredValue stored;
    std::function<Value()> value;
    Callback announce;
};

// A cascade reports dozens of times in a frame; this makes one write of them in the next. The saves that are due in
// one frame are written together, so that their groups share the syncs of the tokens. Without a scene it saves at once.
void saveNextFrame(std::string_view timerKey, DeferredSave save);

} // namespace qv
