#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

class Value;

enum class AchievementType {
    ThreeStars = 1,
    MakeLine = 2,
    MakeBomb = 3,
    MakeMagic = 4,
    SwapTwoMagics = 5,
    BigCombo = 6,
    ColourfulFish = 7,
    CureSadFish = 8,
    Ice = 9,
    ElectricEel = 10,
    Hedgehog = 11,
    Shark = 12,
    HermitCrab = 13,
    BlackPearl = 14,
    Snail = 15,
    Butterfly = 16,
    Coral = 17,
    Jellyfish = 18,
    Money = 19,
    Venom = 20,
    TortoiseEgg = 21,
    SeaGrass = 22,
};

enum class AchievementLevel { First = 1, Second = 2, Third = 3 };

struct AchievementRealized {
    AchievementType type;
    std::int64_t progress = 0;
    std::int16_t rewardedCount = 0; // tiers claimed
};

// The player's lifetime feats. Each kind pays diamonds three times, at rising thresholds.
class AchievementInfo final {
public:
    static constexpr int kinds = 22;
    static constexpr int tiers = 3;

    AchievementInfo();
    static AchievementInfo& getInstance();

    const std::vector<AchievementRealized>& getAchievementRealizeds() const { return achievementRealizeds; }
    AchievementRealized recordOf(AchievementType type) const; // zeros for a kind never reported
    static bool isClaimable(const AchievementRealized& record);

    void realizeAchievement(AchievementType type, int amount);
    // Marks the next tier claimed if it is reached. The caller credits the reward.
    bool rewardAchievement(AchievementType type);
    // Writes the records now and, when that succeeds, announces them.
    bool saveAchievementRealizeds() const;

    static AchievementLevel getAchievementLevel(int rewardedCount); // the tier to claim next
    static std::int64_t getCondition(AchievementType type, AchievementLevel level);
    static int getReward(AchievementType type, AchievementLevel level);
    static std::string getIntro(AchievementType type, AchievementLevel level);

private:
    Value storedForm() const;

    std::vector<AchievementRealized> achievementRealizeds;
};

} // namespace qv
