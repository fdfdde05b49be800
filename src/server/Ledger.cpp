/*
 * Keeps players, their best results and the counts for ranking in an SQLite database. Queries go
 * through prepared(), which compiles a statement once and reuses it, and their rows are read by
 * allRows() or onlyRow(). The tables meet in recordResult(), which changes results, players and
 * tallies together; playersAbove() is right only while tallies mirrors results. Since
 * recordResult() opens no transaction itself, the caller has to hold one around it.
 */
#include "server/Ledger.h"

namespace qv {
namespace {

constexpr int busyTimeoutMs = 2000;

// Counting the rows above a score would take longer the more players there are. So `tallies` counts each level's
// players by the leading hexadecimal digits of their score, once for every length of prefix. Whoever beats a score
// shares some prefix with it and then has a greater digit, so the answer is a sum of at most 15 rows a digit.
constexpr int digitBits = 4;
// Seven digits of four bits, so a result is counted in seven rows, at shifts 0, 4 and so on up to
// 24.
constexpr int scoreBits = 28;
constexpr int lastDigit = (1 << digitBits) - 1;
static_assert(Ledger::maxScore < 1 << scoreBits);

constexpr auto schema = R"sql(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
    BEGIN;
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY,
        code TEXT NOT NULL UNIQUE COLLATE NOCASE,
        gcid TEXT NOT NULL DEFAULT '',
        nick TEXT NOT NULL DEFAULT '',
        inviter INTEGER REFERENCES players,
        passed INTEGER NOT NULL DEFAULT 0,
        did TEXT NOT NULL UNIQUE);
    CREATE INDEX IF NOT EXISTS invitees ON players (inviter) WHERE inviter IS NOT NULL;
    CREATE TABLE IF NOT EXISTS results (
        player INTEGER NOT NULL REFERENCES players,
        level INTEGER NOT NULL,
        score INTEGER NOT NULL,
        stars INTEGER NOT NULL,
        PRIMARY KEY (player, level)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS ranking ON results (level, score DESC, player);
    CREATE TABLE IF NOT EXISTS tallies (
        level INTEGER NOT NULL,
        shift INTEGER NOT NULL,
        prefix INTEGER NOT NULL,
        players INTEGER NOT NULL,
        PRIMARY KEY (level, shift, prefix)) WITHOUT ROWID;
    COMMIT;
)sql";

// Always reads to the end: a statement left half way would hold its snapshot of the database.
template <class Read>
auto allRows(SQLite::Statement& query, Read read) {
    std::vector<decltype(read(query))> rows;
    while (query.executeStep()) rows.push_back(read(query));
    return rows;
}

template <class Read>
auto onlyRow(SQLite::Statement& query, Read read) {
    auto rows = allRows(query, read);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

// SQLite reads a null as 0, which playersAbove() relies on when no row matches its sum.
int readNumber(SQLite::Statement& row) {
    return row.getColumn(0).getInt();
}

Ledger::Account readAccount(SQLite::Statement& row) {
    const auto inviter = row.getColumn("inviter");
    return {.id = row.getColumn("id").getInt64(),
            .code = row.getColumn("code").getString(),
            .gameCenterId = row.getColumn("gcid").getString(),
            .nick = row.getColumn("nick").getString(),
            .inviter = inviter.isNull() ? std::nullopt : std::optional(inviter.getInt64()),
            .passed = row.getColumn("passed").getInt()};
}

} // namespace

Ledger::Ledger(const std::string& path) : database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs) {
    database.exec(schema);
}

// The reference is to the kept statement, so the next call with the same SQL takes it over.
template <class... Values>
SQLite::Statement& Ledger::prepared(const char* sql, const Values&... values) {
    auto& statement = statements.try_emplace(sql, database, sql).first->second;
    // A statement that has run must be reset before it takes new values. Unlike reset(),
    // tryReset() does not throw over an earlier run that failed.
    statement.tryReset();
    int index = 0;
    (statement.bind(++index, values), ...);
    return statement;
}

std::optional<Ledger::Account> Ledger::findByDevice(const std::string& deviceId) {
    return onlyRow(prepared("SELECT * FROM players WHERE did = ?", deviceId), readAccount);
}

// Upper and lower case count as equal, by the column's NOCASE.
std::optional<Ledger::Account> Ledger::findByCode(const std::string& code) {
    return onlyRow(prepared("SELECT * FROM players WHERE code = ?", code), readAccount);
}

Ledger::Account Ledger::account(PlayerId player) {
    return onlyRow(prepared("SELECT * FROM players WHERE id = ?", player), readAccount).value();
}

Ledger::Account Ledger::addPlayer(const std::string& deviceId, const std::string& code) {
    prepared("INSERT INTO players (did, code) VALUES (?, ?)", deviceId, code).exec();
    return {.id = database.getLastInsertRowid(), .code = code};
}

void Ledger::setProfile(PlayerId player, const std::string& gameCenterId, const std::string& nick) {
    prepared("UPDATE players SET gcid = ?2, nick = ?3 WHERE id = ?1 AND (gcid, nick) <> (?2, ?3)", player, gameCenterId,
             nick)
        .exec();
}

void Ledger::setInviter(PlayerId player, PlayerId inviter) {
    prepared("UPDATE players SET inviter = ? WHERE id = ?", inviter, player).exec();
}

std::vector<Ledger::Account> Ledger::invitees(PlayerId inviter) {
    return allRows(prepared("SELECT * FROM players WHERE inviter = ? ORDER BY passed DESC, id", inviter), readAccount);
}

Ledger::InviteeTotals Ledger::inviteeTotals(PlayerId inviter) {
    // An aggregate gives one row even without invitees, so value() holds; the maximum is null then
    // and reads as 0.
    auto& query = prepared("SELECT count(*), max(passed) FROM players WHERE inviter = ?", inviter);
    const auto read = [](SQLite::Statement& row) { return InviteeTotals{row.getColumn(0), row.getColumn(1)}; };
    return onlyRow(query, read).value();
}

void Ledger::recordResult(PlayerId player, int level, int score, int stars) {
    const auto best = bestScore(player, level);
    // An equal score changes nothing either, so a result sent twice is counted once.
    if (best && *best >= score) return;
    prepared("REPLACE INTO results VALUES (?, ?, ?, ?)", player, level, score, stars).exec();
    // Levels are won in order, so the furthest result tells how many are passed.
    prepared("UPDATE players SET passed = ?2 WHERE id = ?1 AND passed < ?2", player, level + 1).exec();
    // Moves the player from the old score to the new one: when 800 beats 500, the counts for 500
    // lose one and those for 800 gain one, so each player stays counted once a level.
    if (best) tally(level, *best, -1);
    tally(level, score, +1);
}

std::optional<int> Ledger::bestScore(PlayerId player, int level) {
    return onlyRow(prepared("SELECT score FROM results WHERE player = ? AND level = ?", player, level), readNumber);
}

std::vector<Ledger::Standing> Ledger::leaders(int level, int count) {
    constexpr auto sql =
        "SELECT player, gcid, nick, score FROM results JOIN players ON id = player "
        "WHERE level = ? ORDER BY score DESC, player LIMIT ?";
    return allRows(prepared(sql, level, count), [](SQLite::Statement& row) {
        return Standing{row.getColumn(0).getInt64(), row.getColumn(1), row.getColumn(2), row.getColumn(3)};
    });
}

int Ledger::playersAbove(int level, int score) {
    constexpr auto sql =
        "SELECT sum(players) FROM tallies WHERE level = ? AND shift = ? AND prefix > ? AND prefix <= ?";
    int players = 0;
    // For the score 37, hexadecimal 25, shift 0 counts prefixes 26 to 2F, the scores 38 to 47;
    // shift 4 counts 3 to F, the scores 48 to 255; shift 8 counts 1 to F, the scores 256 to 4095.
    // The ranges meet without overlap, so no player counts twice. A digit that is already F leaves
    // an empty range, which adds 0.
    for (int shift = 0; shift < scoreBits; shift += digitBits) {
        const int prefix = score >> shift;
        players += onlyRow(prepared(sql, level, shift, prefix, prefix | lastDigit), readNumber).value();
    }
    return players;
}

void Ledger::tally(int level, int score, int change) {
    // Adds the row on first use and changes its count after that. A row whose count falls to 0
    // stays, and adds nothing to a sum.
    constexpr auto sql = "INSERT INTO tallies VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET players = players + ?4";
    for (int shift = 0; shift < scoreBits; shift += digitBits)
        prepared(sql, level, shift, score >> shift, change).exec();
}

} // namespace qv
