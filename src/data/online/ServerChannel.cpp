/*
 * Sends one request to the game server and hands back the decrypted answer. connect has bodyOf
 * pack the fields as encrypted JSON, covers the scene with a WaitingLayer if asked, and leaves the
 * reply to deliver. That has three outcomes: false for a failed or unreadable reply, true with the
 * text for the status "ok", and no callback for any other status.
 */
#include "data/online/ServerChannel.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "BuildSettings.h"
#include "data/online/ReplyReader.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Layer.h"
#include "foundation/cipher/Cipher.h"
#include "foundation/ui/Labels.h"

namespace qv::Player {
namespace {

constexpr int connectTimeoutSeconds = 10;

class WaitingLayer final : public ColorLayer {
public:
    WaitingLayer() : ColorLayer(Palette::shade) {
        swallowTouches();
        // The count is shared, so a new layer restarts the dots of those already showing.
        ticks() = 0;
        Label* words = addCentred(label(localized("NetOperating"), FontSize::title)).get();
        // The count rises before it is used, so a single layer shows 1 to 5 dots and none at the
        // sixth tick.
        words->every("WaitLabelRefresh", 0.5f,
                     [words] { words->setText(localized("NetOperating") + std::string(++ticks() % 6, '.')); });
    }

private:
    struct Ticks {
        int count = 0;
    };
    static int& ticks() { return engine().service<Ticks>().count; } // shared by all waiting layers
};

std::string addressOf(std::string_view name) {
    // An address given by the platform takes precedence over the one in the settings.
    const std::string_view chosen = engine().platform().serverAddress;
    return fmt::format("{}/{}.do", chosen.empty() ? settings::serverAddress : chosen, name);
}

std::string bodyOf(const Fields& fields) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer json(buffer);
    json.StartObject();
    for (const auto& [name, value] : fields) {
        json.Key(name.c_str());
        // Each value travels as a JSON string, numbers included, so callers turn them into text
        // first.
        json.String(value.c_str());
    }
    json.EndObject();
    return "data=" + CommonUtils::encrypt(buffer.GetString());
}

void deliver(const HttpReply& reply, const ReplyCallback& callback) {
    const auto text = reply.succeeded ? CommonUtils::decrypt(reply.body) : "";
    const ReplyReader json(text);
    // A failed request leaves the text empty, which does not parse, so it takes the same way out
    // as a garbled reply.
    if (!json.isObject()) return callback(false, "");
    if (json["status"].text() == "ok") callback(true, text);
}

} // namespace

void connect(std::string_view name, const Fields& fields, ReplyCallback callback, Delivery delivery) {
    Scene* scene = engine().runningScene();
    // Null when no cover is wanted or no scene is running.
    const auto waiting = delivery.showWaiting && scene ? scene->add(make<WaitingLayer>(), overlayZ) : nullptr;

    engine().send({addressOf(name), bodyOf(fields), delivery.immediate, connectTimeoutSeconds},
                  [waiting, callback = std::move(callback)](const HttpReply& reply) {
                      // The cover goes before the reply is looked at, so it also disappears when
                      // the status means that no callback follows.
                      if (waiting) waiting->remove();
                      if (callback) deliver(reply, callback);
                  });
}

} // namespace qv::Player
