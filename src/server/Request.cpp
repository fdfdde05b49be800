/*
 * Turns one request body into a map of text fields and hands them out with checks. The constructor
 * refuses a body as a whole, for its size, its prefix, its JSON or a field that is not a text. The
 * readers then go through field(), which gives an empty view for an absent name, so each decides
 * what absence means: text() accepts it, number() refuses it and numbers() returns an empty list.
 * Refusals leave as BadRequest.
 */
#include "server/Request.h"

#include <charconv>

#include <fmt/format.h>
#include <rapidjson/document.h>

#include "engine/formats/Base64.h"
#include "foundation/cipher/Cipher.h"

namespace qv {
namespace {

constexpr std::string_view bodyPrefix = "data=";
constexpr std::size_t maxTextSize = 256;

[[noreturn]] void refuse(std::string_view name, std::string_view fault) {
    throw BadRequest(fmt::format("\"{}\" {}", name, fault));
}

int parseNumber(std::string_view name, std::string_view digits, int max) {
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, number);
    // from_chars() fails on an empty text, a plus sign or a leading space but accepts a minus,
    // hence the check below zero. The end is compared so that "12x" is not taken for 12.
    if (parsed.ec != std::errc() || parsed.ptr != end || number < 0 || number > max) {
        refuse(name, fmt::format("takes numbers from 0 to {}", max));
    }
    return number;
}

} // namespace

Request::Request(std::string_view body) {
    if (body.size() > maxBodySize) throw BadRequest("the body is too large");
    if (!body.starts_with(bodyPrefix)) throw BadRequest("the body does not begin with \"data=\"");

    // The iterative parser needs no stack, however deep the nesting. It is given the length, for the check of the
    // encoding reads the rest of a character that the text cuts short, beyond a terminating zero.
    rapidjson::Document json;
    const std::string text = CommonUtils::decrypt(body.substr(bodyPrefix.size()));
    json.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    if (json.HasParseError() || !json.IsObject()) throw BadRequest("the data is not an encrypted JSON object");

    for (const auto& [name, value] : json.GetObject()) {
        if (!value.IsString()) throw BadRequest("every field must be a text");
        // The first of two fields with the same name wins. The length is passed so that a zero
        // byte inside a value reaches text() and is refused there, instead of cutting the value
        // short.
        fields.try_emplace(name.GetString(), value.GetString(), value.GetStringLength());
    }
}

// The view points into the map, so it must not outlive the Request.
std::string_view Request::field(std::string_view name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string_view() : found->second;
}

std::string Request::text(std::string_view name) const {
    const auto value = field(name);
    if (value.size() > maxTextSize) refuse(name, "is too long");
    if (value.find('\0') != value.npos) refuse(name, "holds a zero byte");
    return std::string(value);
}

std::string Request::requiredText(std::string_view name) const {
    if (field(name).empty()) refuse(name, "is missing");
    return text(name);
}

std::string Request::base64Text(std::string_view name) const {
    if (!decodeBase64(field(name))) refuse(name, "is not base64");
    return text(name);
}

int Request::number(std::string_view name, int max) const {
    return parseNumber(name, field(name), max);
}

std::vector<int> Request::numbers(std::string_view name, int max) const {
    std::vector<int> list;
    // "3|4|" gives "3", loses two characters, gives "4" and is used up. The min() serves a last
    // number without its bar, where digits.size() + 1 is one more than what is left. An empty
    // place, as in "3||4", is refused by parseNumber().
    for (auto rest = field(name); !rest.empty();) {
        const auto digits = rest.substr(0, rest.find('|'));
        list.push_back(parseNumber(name, digits, max));
        rest.remove_prefix(std::min(rest.size(), digits.size() + 1));
    }
    return list;
}

} // namespace qv
