#pragma once

#include "data/online/Player.h"
#include "engine/nodes/Sprite.h"

namespace qv {

class FriendStack;
class Label;

// One level on the map: won with its stars, next to play under the player's photo, or still closed.
class LevelButton final : public Sprite {
public:
    LevelButton(int level, float scale);

    bool isOpen() const { return open; }
    bool isLocked() const { return lock != nullptr; }
    void removeLock();
    void addFriend(const GameCenterFriend& person);

private:
    void markAsNext();
    void addStars(int earned);

    bool open;
    bool next;
    Ref<Label> number;
    Ref<Node> lock;
    Ref<FriendStack> friends;
};

} // namespace qv
