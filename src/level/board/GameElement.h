#pragma once

#include "engine/core/Random.h"
#include "engine/nodes/Sprite.h"
#include "level/board/ElementType.h"
#include "level/board/Pictures.h"

namespace qv {

inline constexpr float cellSize = 85;

// One thing on the board: a fish, a creature, an obstacle or a marking. It knows what it is and draws itself;
// what it does is up to the rules.
class GameElement final : public Sprite {
public:
    explicit GameElement(ElementType type, int status = 0);

    ElementType getElementType() const { return type; }
    int getElementStatus() const { return status; }
    GEOrientation orientation() const { return static_cast<GEOrientation>(status); }

    bool is(ElementType kind) const { return type == kind; }
    bool is(ElementType kind, int inStatus) const { return type == kind && status == inStatus; }
    bool isFish() const { return isFishElement(type); }
    bool isFish(int inStatus) const { return isFish() && status == inStatus; }
    bool isSpecialFish() const { return isFish() && status >= FishStatus::RowBlast && status <= FishStatus::Bomb; }
    // Sad, colourful, frozen or electrified.
    bool isAfflictedFish() const { return isFish() && status > FishStatus::Bomb; }

    // Both rebuild the picture. `animate` shows the change from the status before, where there is such an animation.
    void setElement(ElementType kind, int newStatus);
    void setElementStatus(int newStatus, bool animate = false);
    // These two change the piece at once and let the picture catch up.
    void changeColour(ElementType fish);
    void toggleDoor();

    // A fish of multiple m is worth m + 1. Only plain and colourful fish keep one.
    int getMultiple() const { return multiple; }
    void setMultiple(int value);

    // Plays the idle action: at a turn end for pieces that act by themselves, on a tap for the others.
    void starAnimation(bool atTurnEnd);

    // Shows another node in the picture's place, until it is dropped or the picture is rebuilt.
    void showStandIn(Ref<Node> node);
    void dropStandIn();

private:
    void onExit() override;

    ElementType type;
    int status = 0;
    int multiple = 0;
    Look look;
    Ref<Node> standIn;
    std::vector<std::string> frameAnimationNames;
    RandomEngine randomEngine = seededRandomEngine();
};

using Piece = Ref<GameElement>;

} // namespace qv
