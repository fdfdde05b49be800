/*
 * Answers the game's requests by name: answer() parses the body, runs one handler from a table and
 * encrypts the JSON it wrote. Handlers are given an Exchange, which binds the request, the open
 * reply, the ledger and the options for one call. The lock and the transaction are held around the
 * handler, so handlers neither lock nor commit. They report bad input by throwing BadRequest,
 * which answer() turns into a refusal with nothing committed.
 */
#include "server/GameServer.h"

#include <algorithm>
#include <ctime>
#include <random>

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "foundation/cipher/Cipher.h"
#include "server/Ledger.h"
#include "server/Request.h"

namespace qv {
namespace {

constexpr int lastLevel = 615;
constexpr int maxStars = 3;
constexpr int rankingLength = 50;
constexpr int codeLength = 6;
constexpr std::string_view codeLetters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ"; // none that reads like another
constexpr std::string_view nothingPaid = "0";                               // the game reports no payments

// A reply object being written.
class Reply final {
public:
    // Opens the object that seal() closes, so members can be written only between the two.
    explicit Reply(std::string_view status) {
        json.StartObject();
        text("status", status);
    }

    void text(const char* name, std::string_view value) {
        json.Key(name);
        item(value);
    }
    void numberText(const char* name, std::int64_t value) { text(name, std::to_string(value)); }
    void integer(const char* name, int value) {
        json.Key(name);
        json.Int(value);
    }
    void item(std::string_view value) { json.String(value.data(), static_cast<rapidjson::SizeType>(value.size())); }

    // The name is fixed, so a reply has room for one list. No items still make an empty array.
    void list(const auto& items, auto write) {
        json.Key("list");
        json.StartArray();
        std::ranges::for_each(items, write);
        json.EndArray();
    }
    void listOfObjects(const auto& items, auto writeMembers) {
        list(items, [&](const auto& each) {
            json.StartObject();
            writeMembers(each);
            json.EndObject();
        });
    }

    std::string seal() {
        json.EndObject();
        return CommonUtils::encrypt(buffer.GetString());
    }

private:
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> json{buffer};
};

struct Exchange {
    const Request& request;
    Reply& reply;
    Ledger& ledger;
    const ServerOptions& options;
};

// Draws codes until one is free. The lock and transaction around the handler keep it free until
// addPlayer() stores it. `entropy` has to vary: a source that kept repeating one taken code would
// never end the loop.
std::string unusedCode(const Exchange& exchange) {
    std::string code(codeLength, ' ');
    do {
        std::ranges::generate(code, [&] { return codeLetters[exchange.options.entropy() % codeLetters.size()]; });
    } while (exchange.ledger.findByCode(code));
    return code;
}

// Results can arrive before the first "loadInfo" does, so either request opens an account.
Ledger::Account accountOfDevice(const Exchange& exchange) {
    const auto deviceId = exchange.request.requiredText("did");
    if (auto account = exchange.ledger.findByDevice(deviceId)) return *account;
    return exchange.ledger.addPlayer(deviceId, unusedCode(exchange));
}

Ledger::Account accountOfCode(const Exchange& exchange) {
    if (auto account = exchange.ledger.findByCode(exchange.request.requiredText("me"))) return *account;
    throw BadRequest("\"me\" is nobody's code");
}

void loadInfo(const Exchange& exchange) {
    auto& [request, reply, ledger, options] = exchange;
    const auto me = accountOfDevice(exchange);
    ledger.setProfile(me.id, request.text("gid"), request.base64Text("nick"));

    const auto invitees = ledger.inviteeTotals(me.id);
    reply.text("id", me.code);
    reply.numberText("ips", invitees.count);
    reply.numberText("ihp", invitees.highestPassed);
    reply.text("imp", nothingPaid);
    reply.numberText("time", options.clock());
}

void syncPassed(const Exchange& exchange) {
    const auto levels = exchange.request.numbers("levels", lastLevel);
    const auto scores = exchange.request.numbers("scores", Ledger::maxScore);
    const auto stars = exchange.request.numbers("stars", maxStars);
    // Compared before the ledger is touched, since the loop below reads all three lists by one
    // index.
    if (scores.size() != levels.size() || stars.size() != levels.size()) throw BadRequest("the lists differ in length");

    const auto me = accountOfDevice(exchange);
    for (std::size_t i = 0; i < levels.size(); ++i) exchange.ledger.recordResult(me.id, levels[i], scores[i], stars[i]);
    exchange.reply.list(levels, [&](int level) { exchange.reply.item(std::to_string(level)); });
}

// A leader's place is the row that shows them. Further down, equal scores share a place.
std::optional<int> placeOf(Ledger& ledger, Ledger::PlayerId player, int level,
                           const std::vector<Ledger::Standing>& leaders) {
    const auto row = std::ranges::find(leaders, player, &Ledger::Standing::player);
    if (row != leaders.end()) return static_cast<int>(row - leaders.begin()) + 1;
    const auto score = ledger.bestScore(player, level);
    if (!score) return std::nullopt;
    // At least 50 rows stand before anyone outside the list. If 48 players are above and five
    // share the next score, two of them are shown at 49 and 50, and the other three get max(48,
    // 50) + 1 = 51. With 70 above, the place is 71.
    return std::max(ledger.playersAbove(level, *score), rankingLength) + 1;
}

void loadRank(const Exchange& exchange) {
    auto& reply = exchange.reply;
    const int level = exchange.request.number("level", lastLevel);
    const auto deviceId = exchange.request.requiredText("did");
    // Only looks, so reading a ranking opens no account. An unknown device, or one without a
    // result on this level, gets the list without "me".
    const auto me = exchange.ledger.findByDevice(deviceId);
    const auto leaders = exchange.ledger.leaders(level, rankingLength);

    if (const auto place = me ? placeOf(exchange.ledger, me->id, level, leaders) : std::nullopt) {
        reply.integer("me", *place);
    }
    reply.listOfObjects(leaders, [&](const Ledger::Standing& row) {
        // The device id is a player's only credential, so nobody is told another's.
        reply.text("did", me && row.player == me->id ? deviceId : "");
        reply.text("gcid", row.gameCenterId);
        reply.text("name", row.nick);
        reply.numberText("score", row.score);
    });
}

void acceptInvitation(const Exchange& exchange) {
    auto& [request, reply, ledger, options] = exchange;
    const auto me = accountOfCode(exchange);
    const auto inviter = ledger.findByCode(request.text("code"));
    // The order of the cases decides: one's own code gives "self" even to a player who has an
    // inviter, and the first inviter stays, whatever code comes later.
    if (inviter && inviter->id == me.id) {
        reply.text("result", "self");
    } else if (me.inviter) {
        reply.text("result", "did");
        reply.text("inviter", ledger.account(*me.inviter).nick);
    } else if (inviter) {
        ledger.setInviter(me.id, inviter->id);
        reply.text("result", "ok");
        reply.text("inviter", inviter->nick);
    } else {
        reply.text("result", "no");
    }
}

void loadInvitee(const Exchange& exchange) {
    auto& reply = exchange.reply;
    const auto invitees = exchange.ledger.invitees(accountOfCode(exchange).id);
    if (invitees.empty()) return; // a missing list is what makes the game say "nobody yet"
    reply.listOfObjects(invitees, [&](const Ledger::Account& invitee) {
        reply.text("gcid", invitee.gameCenterId);
        reply.text("name", invitee.nick);
        reply.text("coin", nothingPaid);
        reply.numberText("pass", invitee.passed);
    });
}

// The one list of requests: knows() and answer() both look here, so a new handler can be reached
// once it has its entry. The table is only read, and so needs no lock.
const std::map<std::string_view, void (*)(const Exchange&)> handlers = {
    {"loadInfo", loadInfo},       {"syncPassed", syncPassed},
    {"loadRank", loadRank},       {"acceptInvitation", acceptInvitation},
    {"loadInvitee", loadInvitee},
};

ServerReply refusal(int httpStatus, std::string_view reason) {
    Reply reply("error");
    reply.text("reason", reason);
    return {httpStatus, reply.seal()};
}

} // namespace

Result<std::unique_ptr<GameServer>> GameServer::open(ServerOptions options) {
    if (!options.clock) options.clock = [] { return std::time(nullptr); };
    // std::function needs something it can copy, and std::random_device cannot be copied, hence
    // the shared pointer.
    if (!options.entropy) options.entropy = [device = std::make_shared<std::random_device>()] { return (*device)(); };
    try {
        // Passes a copy, as the catch below still reads the path. The constructor is private,
        // which rules out std::make_unique.
        return std::unique_ptr<GameServer>(new GameServer(options));
    } catch (const SQLite::Exception& error) {
        return Failure{fmt::format("cannot open the database {}: {}", options.databasePath, error.what())};
    }
}

// The ledger takes its path from the member, because `chosen` has been moved from by then; this
// relies on `options` being declared before `ledger`.
GameServer::GameServer(ServerOptions chosen)
    : options(std::move(chosen)), ledger(std::make_unique<Ledger>(options.databasePath)) {}

// Stands here because the header only declares Ledger, and deleting one takes its full type.
GameServer::~GameServer() = default;

bool GameServer::knows(std::string_view name) {
    return handlers.contains(name);
}

ServerReply GameServer::answer(std::string_view name, std::string_view body) {
    if (!knows(name)) return refusal(404, "no such request");
    try {
        const Request request(body);
        Reply reply("ok");
        {
            const std::scoped_lock lock(ledgerInUse);
            // Declared after the lock, so it ends before the lock is released, also when the
            // handler throws. A throw skips commit(), and a request that fails half way leaves
            // nothing committed.
            auto transaction = ledger->transaction();
            handlers.at(name)({request, reply, *ledger, options});
            transaction.commit();
        }
        // Sealed after the lock is gone, so that encryption keeps no other thread waiting.
        return {200, reply.seal()};
    } catch (const BadRequest& error) {
        return refusal(400, error.what());
    } catch (const SQLite::Exception& error) {
        // The database's own words go to stderr alone; the game gets a fixed reason.
        fmt::print(stderr, "{} failed in the database: {}\n", name, error.what());
        return refusal(500, "the database failed");
    }
}

} // namespace qv
