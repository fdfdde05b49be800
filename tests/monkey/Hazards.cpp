/*
 * Puts a real game server behind the device's network and lets disk and server go wrong at random.
 * The constructor sets up two accounts while the line is still sound, then routes the device's
 * requests through answer. Later calls to changeDisk and changeServer only pick a mode, which each
 * following file operation or request then consults.
 */
#include "monkey/Hazards.h"

#include "data/online/ReplyReader.h"
#include "server/Messages.h"

namespace qv::monkey {
namespace {

// These are raw JSON values with quotes of their own where needed, because falsify replaces a text
// together with its quotes.
constexpr std::string_view oddValues[] = {"null",
                                          "[]",
                                          "{}",
                                          "[{},[],null,\"0\"]",
                                          "-1",
                                          "1e99",
                                          R"("")",
                                          R"("0")",
                                          R"("1")",
                                          R"("-1")",
                                          R"("ok")",
                                          R"("did")",
                                          R"("%s%n{}")",
                                          R"("/////w==")",
                                          R"("JXMlbnt9")",
                                          R"("2147483647")",
                                          R"("-2147483648")",
                                          R"("4000000000000000000")",
                                          R"("9223372036854775807")"};

// Gives "loadInfo" for a path such as "/api/loadInfo.php". Without a slash, npos + 1 wraps to 0
// and nothing is removed.
std::string_view requestName(std::string_view url) {
    url.remove_prefix(url.rfind('/') + 1);
    return url.substr(0, url.find('.'));
}

} // namespace

// The player has invited one friend, who has played a little.
Hazards::Hazards(HeadlessDevice& device, Dice& dice)
    : device(device),
      dice(dice),
      server(std::move(*GameServer::open(
          {.clock = [&device] { return device.clock.wallSeconds(); }, .entropy = [&dice] { return dice.random(); }}))) {
    const auto codeOf = [this](const std::string& deviceId) {
        const auto reply = server->answer("loadInfo", bodyOf(fmt::format(R"({{"did":"{}"}})", deviceId)));
        return ReplyReader(CommonUtils::decrypt(reply.body))["id"].text().value();
    };
    friendsCode = codeOf("friend");
    const auto ownCode = codeOf(*device.host.answers["getMobileId"]);
    server->answer("acceptInvitation", bodyOf(fmt::format(R"({{"me":"{}","code":"{}"}})", friendsCode, ownCode)));
    server->answer("syncPassed", bodyOf(resultsJson("friend", "0|1|2|", "900|9000|90000|", "1|2|3|")));

    // The handler keeps this pointer, so the object must stay where it was built.
    device.http.server = [this](const HttpRequest& request) { return answer(request); };
}

void Hazards::changeDisk() {
    using enum MemoryFiles::Fate;
    device.files.fateOf = nullptr;
    if (!dice.oneIn(3)) return;
    const auto mishap = dice.oneOf({Fail, Fail, Fail, PowerCut});
    const int odds = dice.oneOf({1, 3, 10});
    // Odds of 1 make every operation fail. The mishap and the odds are captured by value because
    // they outlive this call.
    device.files.fateOf = [=, this](int) { return dice.oneIn(odds) ? mishap : Succeed; };
}

void Hazards::changeServer() {
    // Half of the spells are sound, an eighth down, an eighth garbled and a quarter lying.
    // Stalling is drawn separately and can join any of them.
    line = dice.oneIn(2) ? Line::Sound : dice.oneOf({Line::Down, Line::Garbled, Line::Lying, Line::Lying});
    device.http.stalled = dice.oneIn(4);
}

HttpReply Hazards::answer(const HttpRequest& request) {
    // A request on a dead line never reaches the server; under the other modes it has taken effect
    // there even if the reply is spoilt.
    if (line == Line::Down) return {};
    auto [status, body] = server->answer(requestName(request.url), request.body);
    if (line == Line::Garbled) body = garble(body);
    // The lie is encrypted again, so that it gets past decryption to the code that reads the
    // fields.
    if (line == Line::Lying) body = CommonUtils::encrypt(falsify(CommonUtils::decrypt(body)));
    // Codes are noted after the spoiling, since the player gets to see the false ones.
    if (const auto code = ReplyReader(CommonUtils::decrypt(body))["id"].text()) idCodes.insert(*code);
    return {status == 200, body};
}

std::string Hazards::garble(std::string bytes) {
    // There must be at least one byte. Cutting at place 0 leaves an empty reply.
    const int place = dice.between(0, static_cast<int>(bytes.size()) - 1);
    if (dice.oneIn(2)) return bytes.substr(0, place);
    bytes[place] = static_cast<char>(dice.between(0, 255));
    return bytes;
}

// Some of the texts give way to values that no honest server sends.
std::string Hazards::falsify(std::string json) {
    for (std::size_t colon = 0; (colon = json.find(":\"", colon + 1)) != json.npos;) {
        // In {"id":"abc"} the colon is at 5 and the closing quote at 10, so five characters from 6
        // on go: "abc" with both quotes. The colon stays, and the search goes on behind it.
        if (dice.oneIn(4)) json.replace(colon + 1, json.find('"', colon + 2) - colon, dice.oneOf(oddValues));
    }
    return json;
}

} // namespace qv::monkey
