/*
 * Builds a box around the text and shows it on a layer of its own, put above the scene's other
 * children by the greatest possible order. No pointer to the current toast is kept: the next call
 * finds the old box by its name. The layer removes itself when the delay is over or when a touch
 * on it ends.
 */
#include "foundation/ui/Toast.h"

#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/NodeSearch.h"

namespace qv::CommonUtils {
namespace {

constexpr std::string_view boxName = "MyTipsMsgSprite";
constexpr float padding = 60;
constexpr float smallestSide = 104;

Ref<Node> messageBox(std::string message, float sceneWidth) {
    const auto words = label(std::move(message), FontSize::medium);
    words->setAlignment(Align::Centre);
    // In a scene 640 wide the text wraps at 520 and the box is at most 580 wide.
    words->limitWidth(sceneWidth - 2 * padding);
    // The padding is the sum of both sides: a text 200 wide gets a box of 260, while one 20 wide
    // would get 80 and is raised to 104.
    const Size size{std::max(words->width() + padding, smallestSide),
                    std::max(words->height() + padding, smallestSide)};
    auto box = nineSlice("common-tips.png", {52, 52, 1, 1}, size);
    box->setName(boxName);
    box->addCentred(words);
    return box;
}

} // namespace

void showMsg(std::string message, float seconds) {
    Scene* scene = engine().runningScene();
    if (!scene) return;
    // The box's parent is the whole toast layer, so its delay and its touch handler go with it.
    if (Node* shown = seekNodeByName(scene, boxName)) shown->parent()->remove();

    Layer* toast = scene->add(make<Layer>(), std::numeric_limits<int>::max()).get();
    toast->addCentred(messageBox(std::move(message), scene->width()));
    toast->run(sequence(delay(seconds), removeSelf()));
    toast->onTouch({.ended = [toast](const Touch& touch) {
        // The layer goes first, so that the touch passed on meets what lay under it.
        toast->remove();
        engine().touches().passOn(touch.location);
    }});
}

} // namespace qv::CommonUtils
