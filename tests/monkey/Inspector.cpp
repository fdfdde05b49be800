/*
 * Checks the running game for states that would be wrong whatever the input, and throws a Fault at
 * the first one found. The checks of counts and records only read state, whereas checkScreen draws
 * a frame and also remembers the nodes it saw. checkRemains uses that memory after a restart to
 * find nodes that something still holds.
 */
#include "monkey/Inspector.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "data/online/Player.h"
#include "data/progress/LifeUtils.h"
#include "data/props/PropsInfo.h"
#include "engine/render/DrawList.h"
#include "level/GameScene.h"
#include "monkey/Careers.h"
#include "monkey/Sight.h"
#include "support/Screen.h"

namespace qv::monkey {
namespace {

void expectNotNegative(std::string_view what, int count) {
    if (count < 0) throw Fault(fmt::format("{}: {}", what, count));
}

bool showsNegativeNumber(std::string_view text) {
    for (std::size_t dash = 0; (dash = text.find('-', dash)) != text.npos; ++dash) {
        // For a dash at the start, dash - 1 wraps to a huge index, which the size test turns into
        // "no digit". So "-5" and "x-5" count as negative, but the range "3-5" does not.
        const auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
        if (isDigit(dash + 1) && !isDigit(dash - 1)) return true;
    }
    return false;
}

bool isFinite(const DrawList::Quad& quad) {
    // One sum tests both coordinates, as an infinity or a NaN in either leaves it infinite or NaN.
    return std::ranges::all_of(quad,
                               [](const auto& corner) { return std::isfinite(corner.position.x + corner.position.y); });
}

} // namespace

void Inspector::checkCounts() const {
    for (const PropsType prop : everyProp()) expectNotNegative(PropsInfo::getTheKey(prop), PropsInfo::numOfProps(prop));
    expectNotNegative("lives", LifeUtils::getLives());
    expectNotNegative("extra lives", LifeUtils::getExtraLives());
    if (const GameScene* scene = runningLevel()) {
        expectNotNegative("steps", scene->level.steps);
        expectNotNegative("score", scene->level.score);
    }
}

void Inspector::checkRecords() const {
    if (!device.log.badAssets.empty()) throw Fault(device.log.badAssets.front());
    if (!device.engine().failure().empty()) throw Fault(device.engine().failure());
    for (const auto& [path, bytes] : device.files.contents) {
        if (path.ends_with(".rejected")) throw Fault("a saved group was lost: " + path);
    }
}

void Inspector::checkScreen() {
    for (const auto& batch : engine().draw().windowPass().batches) {
        if (!std::ranges::all_of(batch.quads, isFinite)) throw Fault("something is drawn at no place");
    }
    for (const auto& text : test::visibleTexts()) {
        // A lying server may hand out "-1" as a code, which the game then rightly shows. Only a
        // text that is a code as a whole is excused.
        const bool isCode = text == Player::getIDCode() || idCodes.contains(text);
        if (showsNegativeNumber(text) && !isCode) throw Fault("the screen shows " + text);
    }
    // Without this the set would grow with every screen visited. It orders by owner, so expired
    // entries keep their place and can be erased.
    std::erase_if(seen, [](const auto& node) { return node.expired(); });
    if (Scene* scene = engine().runningScene()) remember(*scene);
}

// A node keeps its children alive, so the leaves tell of the whole tree.
void Inspector::remember(Node& node) {
    if (node.children().empty()) seen.insert(node.weak_from_this());
    for (const auto& child : node.children()) remember(*child);
}

void Inspector::checkRemains() {
    // The set is emptied before the checks, so the next engine starts with a clean slate even
    // after a Fault.
    for (const auto& entry : std::exchange(seen, {})) {
        const Node* root = entry.lock().get();
        while (root && root->parent()) root = root->parent();
        // The topmost ancestor is reported, since it keeps the nodes below it alive.
        if (root) throw Fault(fmt::format("a node outlives the engine: {}", typeid(*root).name()));
    }
}

} // namespace qv::monkey
