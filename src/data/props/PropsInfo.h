#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/props/PropsType.h"

// The catalogue of props, and the only keeper of how many the player owns.
namespace qv::PropsInfo {

// Where the count is stored, and the name of the event that announces its changes.
std::string_view getTheKey(PropsType type);

int numOfProps(PropsType type);
// False when the count would leave its range or cannot be saved. A spend that fails costs nothing.
bool changeNumOfProps(PropsType type, int delta);
void credit(const RewardBundle& bundle);

int priceOfCoins(PropsType type);
std::vector<int> getSaleDiscount(PropsType type); // {was, now}, or empty when not on sale
int livesInPack(PropsType type);                  // 0 for what is no life pack

std::string getSpriteName(PropsType type, PropsSize size);
std::string getName(PropsType type);
std::string getIntro(PropsType type);

} // namespace qv::PropsInfo
