/*
 * Places a new best score in a ranking list and draws the leading rows as a strip. Both functions
 * expect the rows sorted from the highest score down, since the insertion point and the medals
 * follow from a row's position alone. The list is changed in place, so calling enterOwnScore
 * before podium makes the new row show.
 */
#include "level/dialogs/Podium.h"

#include <algorithm>

#include "data/online/PhotoFrames.h"
#include "data/online/Player.h"
#include "foundation/host/Device.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Panels.h"

namespace qv {
namespace {

constexpr std::string_view medals[] = {"window-success-rank-gold.png", "window-success-rank-silver.png",
                                       "window-success-rank-copper.png"};
constexpr float margin = 20;

// The photo on the left; on the right the medal over the score and the name.
void addWinner(Node& bar, const Rect& slot, const RankPlayer& player, std::string_view medalPicture) {
    const auto photo = photoFrame(player.gcid);
    bar.addAt(photo, {slot.x + photo->width() / 2, slot.centre().y});
    // The text column is what the photo leaves of the slot, and the medal, score and name are all
    // centred in it.
    const float room = slot.width - photo->width();
    const float x = slot.right() - room / 2;
    bar.addAt(sprite(medalPicture), {x, photo->y() + 5})->setAnchor(Anchor::bottom);

    const auto score = bar.addAt(bodyLabel(std::to_string(player.score), FontSize::tiny), {x, photo->y()});
    score->setBold(true);
    const auto name = bar.addAt(bodyLabel(player.name, FontSize::tiny), {x, photo->y() - score->height()});
    for (const auto& line : {score, name}) {
        line->setAnchor(Anchor::top);
        line->setAlignment(Align::Centre);
        line->setWidth(room - 10, Wrap::Anywhere);
    }
}

} // namespace

std::optional<int> enterOwnScore(std::vector<RankPlayer>& ranking, int score) {
    const std::string device = CommonUtils::getDeviceUID();
    // Finds the first row with a lower score, so a tie goes behind the rows already there: 70
    // entered into 90, 70, 50 gets index 2.
    const auto place =
        std::ranges::find_if(ranking, [&](const RankPlayer& row) { return row.score < score; }) - ranking.begin();
    // A row of this device ahead of that place already holds an equal or better score. If the
    // device has no row, the search yields the list's size, which is not below place.
    if (std::ranges::find(ranking, device, &RankPlayer::did) - ranking.begin() < place) return std::nullopt;
    // At the end of the list the score is entered only while it still earns a medal: index 2 after
    // two rows is accepted, index 3 after three is not.
    if (place == std::ssize(ranking) && place >= std::ssize(medals)) return std::nullopt;

    // Any old row of this device stands at or behind place by now, so removing it doesn't shift
    // the insertion point.
    std::erase_if(ranking, [&](const RankPlayer& row) { return row.did == device; });
    ranking.insert(ranking.begin() + place, {device, Player::getGameCenterId(), localized("Me"), score});
    return static_cast<int>(place) + 1;
}

Ref<Node> podium(const std::vector<RankPlayer>& ranking) {
    const auto bar = messageStrip(205);
    // Three slots need four margins, one at each end and two between. A ranking with fewer rows
    // leaves the slots on the right empty.
    Rect slot{margin, 0, (bar->width() - 4 * margin) / std::size(medals), bar->height()};
    for (std::size_t place = 0; place < std::min(ranking.size(), std::size(medals)); ++place) {
        addWinner(*bar, slot, ranking[place], medals[place]);
        slot.x += slot.width + margin;
    }

    const auto title = bar->addAt(bodyLabel(localized("Rank"), FontSize::title), {margin, bar->height() - 35});
    title->setAnchor(Anchor::bottomLeft);
    title->setOutline(Palette::body, 3);
    return bar;
}

} // namespace qv
