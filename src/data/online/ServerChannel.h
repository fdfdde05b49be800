#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// The one road to the game server: a POST of encrypted JSON, without retries.
namespace qv::Player {

using Fields = std::map<std::string, std::string>;
using ReplyCallback = std::function<void(bool success, const std::string& reply)>; // read it with a ReplyReader

struct Delivery {
    bool showWaiting = false; // cover the scene, and take every touch, until the reply is in
    bool immediate = true;    // otherwise after the queued requests before it
};

// The callback runs later on the main thread, unless the server answers with a "status" other than "ok"; it runs even
// when the scene that was waiting is gone, so that a service such as the rankings' cache hears every reply. One that
// is bound to a node goes through Node::whileAlive, which drops it once the node has left.
void connect(std::string_view name, const Fields& fields, ReplyCallback callback, Delivery delivery = {});

} // namespace qv::Player
