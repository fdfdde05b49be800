/*
 * Finds what is visible in the running scene, and taps it through the simulated device. Every
 * search begins with one walk over the visible nodes, in drawing order, and takes the last match,
 * since that one is in front. What was really drawn is answered differently, from the quads of a
 * frame. The nodes found are plain pointers into the scene, so look them up again after anything
 * that may change it.
 */
#include "support/Screen.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/DrawList.h"

namespace qv::test {
namespace {

void collect(Node& node, std::vector<Node*>& found) {
    // A hidden node ends the walk here, so its children are left out even if they are visible
    // themselves.
    if (!node.visible()) return;
    // A parent comes before its children, which are drawn over it.
    found.push_back(&node);
    for (const auto& child : node.children()) collect(*child, found);
}

const std::string* textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return &label->text();
    if (const auto* digits = dynamic_cast<const CharMapLabel*>(&node)) return &digits->text();
    return nullptr;
}

Node* frontmost(auto matches) {
    const auto nodes = visibleNodes();
    // Searched from the back, so that of two equal words the one in the front window is found.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), matches);
    return found == nodes.rend() ? nullptr : *found;
}

} // namespace

std::vector<Node*> visibleNodes() {
    std::vector<Node*> found;
    if (Scene* scene = engine().runningScene()) collect(*scene, found);
    return found;
}

Node* findText(std::string_view text) {
    return frontmost([&](const Node* node) { return textOf(*node) && *textOf(*node) == text; });
}

Node* findPicture(std::string_view picture) {
    const auto wanted = engine().assets().picture(picture);
    return frontmost([&](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        const auto shown = sprite ? sprite->frame() : nullptr;
        // Pictures are compared by texture and area, not by name. Two names for the same area of a
        // sheet would both match.
        return wanted && shown && shown->texture == wanted->texture && shown->uv == wanted->uv;
    });
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const Node* node : visibleNodes()) {
        if (const auto* text = textOf(*node)) texts.push_back(*text);
    }
    return texts;
}

std::vector<Rect> drawnPiecesOf(std::string_view picture) {
    const auto wanted = engine().assets().picture(picture);
    const auto& frame = engine().draw();
    // A copy, so that the pass for the window can be added to those drawn off screen.
    std::vector<DrawList::Pass> passes = frame.offScreenPasses();
    passes.push_back(frame.windowPass());
    const auto isOfWanted = [&](const DrawList::Batch& batch, const DrawList::Quad& quad) {
        // A quad counts when all its corners lie in the picture's area, so a clipped or sliced
        // part counts too. If the area runs from 0.25 to 0.5 across, a quad from 0.3 to 0.4
        // belongs to it, and one that reaches 0.6 does not. The slack allows for rounding.
        const Rect& part = wanted->uv;
        const auto inPart = [&](const DrawList::Vertex& corner) {
            constexpr float slack = 1e-4f;
            return corner.uv.x >= part.x - slack && corner.uv.x <= part.right() + slack &&
                   corner.uv.y >= part.y - slack && corner.uv.y <= part.top() + slack;
        };
        return batch.pages.at(static_cast<std::size_t>(quad[0].page)) == wanted->texture &&
               std::ranges::all_of(quad, inPart);
    };
    std::vector<Rect> pieces;
    for (const auto& pass : passes) {
        for (const auto& batch : pass.batches) {
            for (std::size_t quad = 0; quad < batch.quads.size(); ++quad) {
                if (isOfWanted(batch, batch.quads[quad])) pieces.push_back(batch.boxes[quad]);
            }
        }
    }
    return pieces;
}

Vec2 worldCentre(const Node& node) {
    return node.toWorld(node.centre());
}

void tapOn(HeadlessDevice& device, const Node* node) {
    // A failure ends only this function, and the test itself goes on. The message lists the words
    // that were visible instead.
    ASSERT_TRUE(node) << "nothing to tap among " << testing::PrintToString(visibleTexts());
    device.tap(worldCentre(*node));
}

void tapText(HeadlessDevice& device, std::string_view text) {
    // Adds the wanted words to the failure message, which would otherwise not say what was looked
    // for.
    SCOPED_TRACE(std::string(text));
    tapOn(device, findText(text));
}

void tapPicture(HeadlessDevice& device, std::string_view picture) {
    SCOPED_TRACE(std::string(picture));
    tapOn(device, findPicture(picture));
}

Scene& showEmptyScene(HeadlessDevice& device) {
    device.engine().replaceScene(make<Scene>());
    device.step();
    return *device.engine().runningScene();
}

} // namespace qv::test
