/*
 * Answers the game's requests with the input as a server would, and draws the screens that show
 * the replies. The seeds are what a real server object answers to the sample requests. One probing
 * request comes first, and if it fails the run ends there. Otherwise the ranking and invitation
 * screens are opened, then loadInfo() runs, and the screens after it are drawn with what it
 * brought.
 */
#include "data/online/Player.h"
#include "data/online/ServerChannel.h"
#include "data/progress/PassInfo.h"
#include "engine/core/Assets.h"
#include "engine/core/Keyboard.h"
#include "engine/ui/EditBox.h"
#include "foundation/text/LocalLanguage.h"
#include "fuzz/Fuzzer.h"
#include "fuzz/Requests.h"
#include "screens/daily/LotteryLayer.h"
#include "screens/daily/SignInLayer.h"
#include "screens/invite/InviteInputLayer.h"
#include "screens/invite/InviteLayer.h"
#include "screens/invite/InviteeListLayer.h"
#include "screens/start/RankListLayer.h"
#include "support/Screen.h"

namespace qv::fuzz {
namespace {

// Empties the scene first, so that dialogs do not pile up and a tap can only meet the newest one.
void show(HeadlessDevice& device, Ref<Node> dialog) {
    engine().runningScene()->removeChildren();
    engine().runningScene()->add(std::move(dialog));
    showFrames(device);
}

void enterInviteCode(HeadlessDevice& device) {
    show(device, make<InviteInputLayer>());
    test::tapOn(device, test::find<EditBox>());
    // The target is used without a check, so the box must have been tapped before.
    engine().typingTarget()->insertText("ABC");
    test::tapText(device, localized("Confirm"));
    showFrames(device);
}

} // namespace

Inputs seeds() {
    const auto server = predictableServer();
    Inputs replies;
    for (const auto& [name, json] : sampleRequests) {
        // Kept decrypted, because feed() encrypts its input again and the mutations should fall on
        // the text.
        replies.push_back(CommonUtils::decrypt(server->answer(name, bodyOf(json)).body));
    }
    return replies;
}

// The input answers each of the five requests, and the screens that show what came are opened.
void feed(std::string_view input) {
    HeadlessDevice device;
    device.http.server = [&](const HttpRequest&) { return HttpReply{true, CommonUtils::encrypt(input)}; };
    setStage(device);
    Player::setServerTime(device.clock.wallSeconds());
    Player::setIDCode("234567");
    bool heard = false;
    Player::connect("loadInfo", {}, [&](bool success, const std::string&) { heard = success; });
    device.step();
    if (!heard) return;

    for (const auto sheet : {"texture.plist", "texturedemo.plist", "texturemenu.plist"})
        engine().assets().addSheet(sheet);
    PassInfo::getInstance().pass(0, 3, 1500);
    show(device, make<RankListLayer>(0));
    show(device, make<InviteeListLayer>());
    enterInviteCode(device);

    Player::loadInfo();
    device.step();
    show(device, make<InviteLayer>());
    show(device, make<SignInLayer>());
    show(device, make<LotteryLayer>());
}

} // namespace qv::fuzz
