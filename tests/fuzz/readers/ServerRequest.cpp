#include "data/online/ReplyReader.h"
#include "fuzz/Fuzzer.h"
#include "fuzz/Requests.h"

namespace qv::fuzz {

Inputs seeds() {
    Inputs requests;
    for (const auto& [name, json] : sampleRequests) requests.insert(requests.end(), {std::string(json), bodyOf(json)});
    return requests;
}

// A server that knows two players gets the input under every name, both as the body and as the text within it.
void feed(std::string_view input) {
    const auto server = predictableServer();
    for (const auto& [name, json] : sampleRequests) server->answer(name, bodyOf(json));
    for (const auto& body : {std::string(input), bodyOf(input)}) {
        for (const auto& [name, json] : sampleRequests) {
            const auto reply = server->answer(name, body);
            const auto status = ReplyReader(CommonUtils::decrypt(reply.body))["status"].text();
            require(reply.httpStatus == 200 || reply.httpStatus == 400, "no request upsets the database");
            require(status == (reply.httpStatus == 200 ? "ok" : "error"), "the game can read the reply");
        }
    }
}

} // namespace qv::fuzz
