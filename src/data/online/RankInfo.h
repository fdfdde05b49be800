#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qv {

class ReplyReader;

struct RankPlayer {
    std::string did;
    std::string gcid;
    std::string name;
    int score = 0;
};

// The rankings fetched from the server in this run, by level.
class RankInfo final {
public:
    static RankInfo& getInstance();

    // Calls back at once when the level is cached or there is no server. A screen guards its callback: see
    // whileAlive().
    void loadRank(int level, std::function<void(bool success)> callback, bool showWaiting);
    void clearRank(int level) { ranks.erase(level); }

    std::unordered_map<int, std::vector<RankPlayer>> ranks;
    std::unordered_map<int, int> myRanks;

private:
    void keep(int level, const ReplyReader& reply);
};

} // namespace qv
