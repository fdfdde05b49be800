/*
 * Wraps a parsed JSON reply so that callers can reach into it without checking each step. A reader
 * points at one value, or at null when that is absent or the text did not parse. Readers for
 * members and items share ownership of the whole document, so they stay valid after the reader
 * they came from is gone.
 */
#include "data/online/ReplyReader.h"

#include <rapidjson/document.h>

#include "foundation/cipher/Cipher.h"

namespace qv {

ReplyReader::ReplyReader(const std::string& json) {
    // The iterative parser needs no stack, however deep the nesting.
    auto document = std::make_shared<rapidjson::Document>();
    if (!document->Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError()) value = std::move(document);
}

// The aliasing constructor of shared_ptr: it owns what the parent owns but points at the child, so
// a null child reads as absent.
ReplyReader::ReplyReader(const ReplyReader& parent, const rapidjson::Value* child) : value(parent.value, child) {}

// RapidJSON asserts on a missing member, hence HasMember first. An absent result can be indexed
// again, so a chain of lookups simply ends absent.
ReplyReader ReplyReader::operator[](const char* member) const {
    return {*this, isObject() && value->HasMember(member) ? &(*value)[member] : nullptr};
}

bool ReplyReader::isObject() const {
    return value && value->IsObject();
}

bool ReplyReader::isArray() const {
    return value && value->IsArray();
}

std::optional<std::string> ReplyReader::text() const {
    if (!value || !value->IsString()) return std::nullopt;
    // The length is passed along so that a text with a zero character inside is not cut short.
    return std::string(value->GetString(), value->GetStringLength());
}

std::optional<int> ReplyReader::integer() const {
    if (!value || !value->IsInt()) return std::nullopt;
    return value->GetInt();
}

std::string ReplyReader::name() const {
    return CommonUtils::base64Decrypt(text().value_or(""));
}

std::vector<ReplyReader> ReplyReader::items() const {
    std::vector<ReplyReader> list;
    if (!isArray()) return list;
    for (const auto& item : value->GetArray()) list.push_back({*this, &item});
    return list;
}

std::vector<ReplyReader> ReplyReader::objects() const {
    auto list = items();
    std::erase_if(list, [](const ReplyReader& item) { return !item.isObject(); });
    return list;
}

} // namespace qv
