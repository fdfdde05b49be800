#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"
#include "platform/headless/HeadlessDevice.h"

// Looking at the running scene as a player would. Hidden nodes, and all under them, are not seen.
namespace qv::test {

// In drawing order, so the last is in front.
std::vector<Node*> visibleNodes();

template <class T>
std::vector<T*> findAll() {
    std::vector<T*> found;
    for (Node* node : visibleNodes()) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

// Each finds the frontmost, or null.
template <class T>
T* find() {
    const auto found = findAll<T>();
    return found.empty() ? nullptr : found.back();
}
Node* findText(std::string_view text);
Node* findPicture(std::string_view picture);

std::vector<std::string> visibleTexts();

// Draws a frame, and gives where each piece of the picture lies in it: on the screen, in a stencil or off screen.
std::vector<Rect> drawnPiecesOf(std::string_view picture);

Vec2 worldCentre(const Node& node);
// These fail the test when there is nothing to tap.
void tapOn(HeadlessDevice& device, const Node* node);
void tapText(HeadlessDevice& device, std::string_view text);
void tapPicture(HeadlessDevice& device, std::string_view picture);

// Puts an empty scene on the stage.
Scene& showEmptyScene(HeadlessDevice& device);

} // namespace qv::test
