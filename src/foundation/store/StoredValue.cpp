/*
 * Gives a stored key typed access by forwarding to the shared store. Texts and numbers are kept
 * encrypted, and plain values are not.
 */
#include "foundation/store/StoredValue.h"

#include "foundation/cipher/Cipher.h"
#include "foundation/store/InfoUtils.h"

namespace qv {

ValueList encryptEach(const std::vector<std::string>& texts) {
    ValueList list;
    list.reserve(texts.size());
    for (const auto& text : texts) list.emplace_back(CommonUtils::encrypt(text));
    return list;
}

std::vector<std::string> decryptEach(const Value& list) {
    std::vector<std::string> texts;
    for (const auto& item : list.asList()) {
        // Dropping empty texts can make the result shorter than the list, so positions in the two
        // need not match.
        if (auto text = CommonUtils::decrypt(item.asString()); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

Value StoredValue::value() const {
    return InfoUtils::getInstance().valueForKey(group, key);
}

std::string StoredValue::text() const {
    return InfoUtils::getInstance().stringForKey(group, key);
}

bool StoredValue::setValue(Value value) const {
    return InfoUtils::getInstance().setValueForKey(group, key, std::move(value));
}

bool StoredValue::setText(std::string_view text) const {
    return InfoUtils::getInstance().setStringForKey(group, key, text);
}

bool StoredValue::commitValue(Value value) const {
    return InfoUtils::getInstance().commitValueForKey(group, key, std::move(value));
}

bool StoredValue::commitText(std::string_view text) const {
    // Encrypted here because the store commits a value just as it is given, while `text()`
    // decrypts what it reads.
    return commitValue(CommonUtils::encrypt(text));
}

} // namespace qv
