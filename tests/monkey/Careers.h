#pragma once

#include "data/props/PropsType.h"
#include "monkey/Dice.h"
#include "platform/headless/HeadlessDevice.h"

namespace qv::monkey {

std::vector<PropsType> everyProp();

// Gives the device the saves of some player: new, a few levels in, anywhere on the map or at its end.
void loadSomeCareer(HeadlessDevice& device, Dice& dice);

} // namespace qv::monkey
