#pragma once

#include <set>
#include <string>

#include "monkey/Dice.h"
#include "platform/headless/HeadlessDevice.h"
#include "server/GameServer.h"

namespace qv::monkey {

// The disk and the server around a device, which work or fail in spells.
class Hazards final {
public:
    Hazards(HeadlessDevice& device, Dice& dice);

    void changeDisk();
    void changeServer();
    // A slow server does answer in the end, or the client gives up on it.
    void endDelay() { device.http.stalled = false; }

    std::string friendsCode;       // of another player on the server
    std::set<std::string> idCodes; // that the server has given the player

private:
    enum class Line { Sound, Down, Garbled, Lying };

    HttpReply answer(const HttpRequest& request);
    std::string garble(std::string bytes);
    std::string falsify(std::string json);

    HeadlessDevice& device;
    Dice& dice;
    std::unique_ptr<GameServer> server;
    Line line = Line::Sound;
};

} // namespace qv::monkey
