#pragma once

#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "support/Screen.h"

namespace qv::test {

// An empty scene, and a diary for callbacks to write in.
class Stage : public testing::Test {
protected:
    Callback note(std::string entry) {
        return [this, entry] { diary.push_back(entry); };
    }

    std::vector<std::string> diary;
    HeadlessDevice device;
    Scene& scene = showEmptyScene(device);
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

} // namespace qv::test
