/*
 * Gives level code compile-time names for its sounds, so that a misspelt constant fails to build
 * where a misspelt string would not. Numbered families are arrays to be picked from by index, and
 * the rest are single strings. The header also declares a pair of functions for the set as a
 * whole. It holds no mutable state.
 */
#pragma once

#include <array>

// The sounds of a level.
namespace qv::Sound {

inline constexpr const char* music = "bgm_game";

// Type and length are deduced from the list, here eight const char* entries, so a name added at
// the end raises size() by itself. Index and suffix agree: combos[0] is "combo_0" and combos[7] is
// "combo_7". operator[] does not check its index, so a longer run of combos must be capped at
// size() - 1.
inline constexpr std::array combos{"combo_0", "combo_1", "combo_2", "combo_3",
                                   "combo_4", "combo_5", "combo_6", "combo_7"};
// Suffixes start at 1 but indexes at 0: the second star is stars[1], "star_2". A count of zero has
// no entry.
inline constexpr std::array stars{"star_1", "star_2", "star_3"};

// These are arrays, not pointers, so sizeof includes the closing null. Being inline, each is one
// object shared by all the sources that include the header.
inline constexpr char boostAddStep[] = "sp_addstep";
inline constexpr char boostDouble[] = "sp_double";
inline constexpr char boostWatering[] = "sp_watering";
inline constexpr char boostCleaner[] = "sp_cleaner";
inline constexpr char boostDepressant[] = "sp_depressant";
inline constexpr char boostTorch[] = "sp_torch";
inline constexpr char boostHammer[] = "sp_hammer";
inline constexpr char boostIncubator[] = "sp_incubator";
inline constexpr char boostShovel[] = "sp_shovel";
inline constexpr char boostSomnifacient[] = "sp_somnifacient";
inline constexpr char boostInsecticide[] = "sp_insecticide";
inline constexpr char boostPsychedelic[] = "sp_psychedelic";
inline constexpr char boostSucker[] = "sp_sucker";
inline constexpr char boostWeeder[] = "sp_weeder";
inline constexpr char propMagic[] = "p_magic";
inline constexpr char propAnchor[] = "p_anchor";
inline constexpr char propNet[] = "p_net";
inline constexpr char propShuffle[] = "p_shuffle";
inline constexpr char gameStart[] = "gamestart";
// The string need not resemble the constant: land is "full" and hint is "tips". Renaming a
// constant is a matter for the code alone, while editing its string changes which sound is asked
// for.
inline constexpr char land[] = "full";
inline constexpr char swap[] = "swap";
inline constexpr char unswap[] = "unswap";
inline constexpr char seaGrassOn[] = "seagrasson";
inline constexpr char seaGrassOff[] = "seagrassoff";
inline constexpr char breakIceBlock[] = "breakice_1";
inline constexpr char breakIceLayer[] = "breakice_2";
inline constexpr char crackEgg[] = "breakegg_1";
inline constexpr char hatchEgg[] = "breakegg_2";
inline constexpr char createMagic[] = "create_magic";
inline constexpr char createLine[] = "create_hv";
inline constexpr char createBomb[] = "create_bomb";
inline constexpr char clearMagic[] = "clear_magic";
inline constexpr char clearLine[] = "clear_hv";
inline constexpr char clearBomb[] = "clear_bomb";
inline constexpr char bonusTime[] = "v_bonustime";
inline constexpr char good[] = "v_good";
inline constexpr char great[] = "v_great";
inline constexpr char excellent[] = "v_excellent";
inline constexpr char amazing[] = "v_amazing";
inline constexpr char unbelievable[] = "v_unbelievable";
inline constexpr char hint[] = "tips";
inline constexpr char getProps[] = "getprops";
inline constexpr char getStar[] = "getstar";
inline constexpr char fewSteps[] = "stepless";
inline constexpr char noSteps[] = "nostep";
inline constexpr char fail[] = "fail";
inline constexpr char relife[] = "relife";
inline constexpr char win[] = "win";
inline constexpr char highScore[] = "highscore";
inline constexpr char cheer[] = "cheer";
inline constexpr char fire[] = "fire";
inline constexpr char bonusScore[] = "bonus_score";
inline constexpr char bonusFly[] = "bonus_fly";
inline constexpr char shellOpen[] = "shellopen";
inline constexpr char venomMove[] = "venommove";
inline constexpr char venomClear[] = "venomclear";
inline constexpr char jellyfishMove[] = "jellyfishmove";
inline constexpr char jellyfishCreate[] = "jellyfishcreate";
inline constexpr char blackPearl[] = "blackpearl";
inline constexpr char sharkMove[] = "sharkmove";
inline constexpr char snailMove[] = "snailmove";
inline constexpr char grassClear[] = "grassclear";
inline constexpr char coralNew[] = "coralnew";
inline constexpr char eelMove[] = "eleemove";

void preloadAll();
void unloadAll();

} // namespace qv::Sound
