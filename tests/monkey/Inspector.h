#pragma once

#include <set>
#include <stdexcept>
#include <string>

#include "engine/nodes/Node.h"
#include "platform/headless/HeadlessDevice.h"

namespace qv::monkey {

// Ends a run.
struct Fault final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws a Fault at what must never be seen, whatever the player does.
class Inspector final {
public:
    // The codes are those that the server has given the player, which may be any text when it lies.
    Inspector(HeadlessDevice& device, const std::set<std::string>& idCodes) : device(device), idCodes(idCodes) {}

    void checkCounts() const;
    void checkRecords() const;
    // Draws a frame and reads its texts.
    void checkScreen();
    // Once the engine has gone, so must every node that was seen on it.
    void checkRemains();

private:
    void remember(Node& node);

    HeadlessDevice& device;
    std::set<std::weak_ptr<Node>, std::owner_less<>> seen;
    const std::set<std::string>& idCodes;
};

} // namespace qv::monkey
