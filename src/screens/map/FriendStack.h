#pragma once

#include <vector>

#include "data/online/Player.h"
#include "engine/nodes/Node.h"

namespace qv {

// The photos of the friends who have come to one level. A tap fans them out with their names, the next folds them.
class FriendStack final : public Node {
public:
    // At the next level to play, the player's own photo takes the lowest place.
    explicit FriendStack(bool behindPlayer);

    void addFriend(const GameCenterFriend& person);

private:
    struct Card {
        Ref<Node> photo;
        Ref<Node> bubble;
    };

    void fanOut();
    void fold();
    Vec2 bubblePlace(float x) const { return {x, height() - width() / 2}; }

    bool behindPlayer;
    std::vector<Card> cards; // from the front
};

} // namespace qv
