/*
 * Runs the whole game on a headless device and gives the tests a player's hands and eyes. The
 * game's requests go straight to a server in the same process, which shares the device's clock and
 * entropy. Actions such as tap() end in wait(), which draws the frame and checks the visible
 * texts, so leftover keys are found along the way. Missing assets are collected by the device and
 * checked in the destructor.
 */
#include "screens/GameTest.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/GameApplication.h"
#include "data/online/Player.h"
#include "data/progress/PassInfo.h"
#include "engine/core/Assets.h"
#include "engine/ui/EditBox.h"
#include "foundation/cipher/Cipher.h"
#include "foundation/course/CourseUtils.h"
#include "level/board/LevelFile.h"
#include "screens/map/LevelButton.h"
#include "screens/map/MenuScene.h"

namespace qv::test {
namespace {

constexpr float popInSeconds = 0.8f;

// "SignIn" passes for a key, while "Sign in" does not because of its space, nor does a text that
// starts with a small letter.
bool looksLikeKey(const std::string& text) {
    const auto inKey = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    return !text.empty() && std::isupper(static_cast<unsigned char>(text[0])) && std::ranges::all_of(text, inKey);
}

} // namespace

// The device must be built first: the server's callbacks read its clock and entropy, and the
// string table is read through its assets.
GameTest::GameTest()
    : device({.language = GetParam()}),
      server(std::move(*GameServer::open({.clock = [this] { return device.clock.wallSeconds(); },
                                          .entropy = [this] { return device.entropy.draw(); }}))),
      stringTable(*parsePropertyList(*engine().assets().read(fmt::format("localized/{}/string.plist", GetParam())))) {
    device.http.server = [this](const HttpRequest& request) {
        // A URL that ends in "/name.do" becomes the request "name".
        const std::string file = request.url.substr(request.url.rfind('/') + 1);
        const auto reply = server->answer(file.substr(0, file.find('.')), request.body);
        return HttpReply{reply.httpStatus == 200, reply.body};
    };
}

GameTest::~GameTest() {
    EXPECT_THAT(device.log.badAssets, testing::IsEmpty());
}

// The results reach the server when the game is launched, in one request.
void GameTest::win(int levels, int stars) {
    // The server is away until the step is over, so none of these results can reach it yet. The
    // number of levels passed is also the index of the next one, so each round passes a new level.
    const auto online = std::exchange(device.http.server, nullptr);
    auto& results = PassInfo::getInstance();
    for (int won = 0; won < levels; ++won) results.pass(results.getPassedNum(), stars, 1000);
    device.step();
    device.http.server = online;
}

void GameTest::skipTutorials() {
    // The courses are numbered from 1, and AchievementReward has to be the last for this to skip
    // them all.
    for (int course = 1; course <= static_cast<int>(CourseIdx::AchievementReward); ++course) {
        CourseUtils::setOver(CourseIdx{course});
    }
}

void GameTest::own(PropsType type, int count) {
    // The props take a difference: going from 60 to 39 is a change of -21.
    ASSERT_TRUE(PropsInfo::changeNumOfProps(type, count - PropsInfo::numOfProps(type)));
}

// A copy of the first level, so that the tests do not depend on how the later ones are tuned.
void GameTest::putLevel(int level, std::string_view recommendedBooster) {
    auto text = CommonUtils::decryptBytes(*engine().assets().read("data/" + levelFileName(0)));
    // The new property goes in front of the first one, and the level must have at least one for
    // its place to be found.
    text.insert(text.find("<property "), fmt::format(R"(<property name="Props" value="{}"/>)", recommendedBooster));
    device.files.putAsset("data/" + levelFileName(level), CommonUtils::encryptBytes(text));
}

std::string GameTest::askServer(std::string_view name, std::string_view json) {
    // This goes past the device's connection, so it also works while the game is offline or being
    // lied to.
    return CommonUtils::decrypt(server->answer(name, "data=" + CommonUtils::encrypt(json)).body);
}

void GameTest::lieAbout(std::string_view name, std::string json) {
    // The handler in place is kept for all other requests, so several lies can be told one after
    // another. The slash in the pattern keeps longer names with the same ending apart.
    device.http.server = [honest = device.http.server, url = fmt::format("/{}.do", name),
                          json](const HttpRequest& sent) {
        return sent.url.ends_with(url) ? HttpReply{true, CommonUtils::encrypt(json)} : honest(sent);
    };
}

void GameTest::launch() {
    device.restart();
    ASSERT_TRUE(startGame(engine()));
    ASSERT_TRUE(device.waitUntil(find<MenuScene>, 1));
    expectNoRawText();
}

void GameTest::stayAway(std::int64_t seconds) {
    engine().enterBackground();
    // Only the wall clock jumps, and it does so in the background, so the game sees no frames for
    // the time away and has to work it out on its return.
    device.clock.wallAtStart += seconds;
    engine().enterForeground();
    device.step();
}

void GameTest::wait(float seconds) {
    device.wait(seconds);
    engine().draw(); // timelines ask for their pictures only now
    expectNoRawText();
}

void GameTest::tap(const Node* node) {
    tapOn(device, node);
    // Checks at once as well as after the wait, since a short message may be gone by then.
    expectNoRawText();
    wait(popInSeconds);
}

void GameTest::tapAnywhere() {
    device.tap({5, 600});
    wait(0.1f);
}

Node* GameTest::levelButton(int level) {
    const auto buttons = findAll<LevelButton>();
    const auto found = std::ranges::find(buttons, level, &Node::tag);
    return found == buttons.end() ? nullptr : *found;
}

bool GameTest::hasBadge(std::string_view icon) {
    // The icon must be on the screen, with a TipsMark among its siblings.
    return findPicture(icon)->parent()->child("TipsMark")->visible();
}

bool GameTest::handIsOn(const Node* node) {
    const Node* finger = findPicture("course-finger.png");
    // The hand's place is that of the finger's parent, not of the picture itself.
    return node && finger && node->contains(finger->parent()->worldPosition());
}

int GameTest::countPictures(std::string_view picture) {
    const auto frame = engine().assets().picture(picture);
    return static_cast<int>(std::ranges::count(findAll<Sprite>(), frame, &Sprite::frame));
}

testing::AssertionResult GameTest::shows(const std::string& text) {
    if (findText(text)) return testing::AssertionSuccess() << '"' << text << "\" is shown";
    return testing::AssertionFailure() << '"' << text << "\" is not among " << testing::PrintToString(visibleTexts());
}

testing::AssertionResult GameTest::wrapsBesidePhoto(const std::string& name, const std::string& oneLiner, float gap,
                                                    float width) {
    const Node* shown = findText(name);
    const Node* single = findText(oneLiner);
    if (!shown || !single)
        return testing::AssertionFailure() << "\"" << name << "\" or \"" << oneLiner << "\" is not shown";
    const auto& row = shown->parent()->children();
    // The photo is known by the frame it shows; children that are not sprites count as having
    // none.
    const auto frame = std::ranges::find(row, engine().assets().picture("common-photo-bg1.png"), [](const auto& node) {
        const auto* picture = dynamic_cast<const Sprite*>(node.get());
        return picture ? picture->frame() : nullptr;
    });
    if (frame == row.end()) return testing::AssertionFailure() << "no photo beside \"" << name << '"';
    const Rect box = shown->boundingBox();
    const float distance = box.x - (*frame)->boundingBox().right();
    // The line under the name has to be the next child after it in the row.
    const auto detail = std::ranges::find(row, shown, [](const auto& node) { return node.get(); }) + 1;
    const Rect under = (*detail)->boundingBox();
    const float scale = shown->scale().x;
    // The wrapping width is set before scaling, so a width of 200 at a scale of 0.5 must measure
    // 100. As y grows upwards, the line below has to end under the name's lower edge and start no
    // lower than 0.
    if (std::abs(box.width - width * scale) < 0.5f && std::abs(distance - gap) < 0.5f &&
        box.height > 1.5f * single->height() && under.top() <= box.y && under.y >= 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << '"' << name << "\" is " << box.width << " wide at the scale " << scale << ", "
                                       << box.height << " high against " << single->height() << ", " << distance
                                       << " from the photo, from " << box.y << " over the line under it from "
                                       << under.y << " to " << under.top();
}

int GameTest::hostCalls(std::string_view method) const {
    return static_cast<int>(std::ranges::count(device.host.calls, method, &RecordingHost::Call::method));
}

void GameTest::failWritesFrom(int changesToGo) {
    // The limit is fixed now: with 10 changes made and 4 to go, change 14 and all later ones fail
    // until fateOf is reset.
    device.files.fateOf = [first = device.files.changes + changesToGo](int change) {
        return change >= first ? MemoryFiles::Fate::Fail : MemoryFiles::Fate::Succeed;
    };
}

// A single capitalised word that the table does not hold as a text is a key, known to the table or not.
void GameTest::expectNoRawText() const {
    const auto* typed = find<EditBox>();
    for (const auto& text : visibleTexts()) {
        EXPECT_EQ(text.find('%'), text.npos) << "a placeholder is left in " << text;
        // The player's code and typed text may look like keys without being any.
        if (!looksLikeKey(text) || text == Player::getIDCode() || (typed && text == typed->text())) continue;
        // Compares with the table's texts and not its keys, so a word that is both is accepted.
        const auto isIt = [&](const auto& entry) { return entry.second.asString() == text; };
        EXPECT_TRUE(std::ranges::any_of(stringTable, isIt)) << "the key " << text << " is on the screen";
    }
}

} // namespace qv::test
