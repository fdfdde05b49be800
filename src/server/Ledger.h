#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

namespace qv {

// The server's database: players, who invited whom, and everyone's best results. The caller opens the transaction.
// A failure of the database is thrown as an SQLite::Exception.
class Ledger final {
public:
    using PlayerId = std::int64_t;

    struct Account {
        PlayerId id = 0;
        std::string code;
        std::string gameCenterId;
        std::string nick; // base64, as it travels
        std::optional<PlayerId> inviter;
        int passed = 0;
    };
    struct Standing {
        PlayerId player = 0;
        std::string gameCenterId;
        std::string nick;
        int score = 0;
    };
    struct InviteeTotals {
        int count = 0;
        int highestPassed = 0;
    };

    static constexpr int maxScore = 99'999'999;

    explicit Ledger(const std::string& path);

    SQLite::Transaction transaction() { return SQLite::Transaction(database); }

    std::optional<Account> findByDevice(const std::string& deviceId);
    std::optional<Account> findByCode(const std::string& code); // in any letter case
    Account account(PlayerId player);
    Account addPlayer(const std::string& deviceId, const std::string& code);
    void setProfile(PlayerId player, const std::string& gameCenterId, const std::string& nick);

    void setInviter(PlayerId player, PlayerId inviter);
    std::vector<Account> invitees(PlayerId inviter);
    InviteeTotals inviteeTotals(PlayerId inviter);

    // Keeps the result unless the player has scored as much before.
    void recordResult(PlayerId player, int level, int score, int stars);
    std::optional<int> bestScore(PlayerId player, int level);
    std::vector<Standing> leaders(int level, int count);
    int playersAbove(int level, int score);

private:
    template <class... Values>
    SQLite::Statement& prepared(const char* sql, const Values&... values);
    void tally(int level, int score, int change);

    SQLite::Database database;
    std::map<const char*, SQLite::Statement> statements; // by the address of their text
};

} // namespace qv
