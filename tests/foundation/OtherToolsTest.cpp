/*
 * Compares the game's output with what independent programs make of it: openssl must produce the
 * same cipher text, and Python must read the saved property lists and confirm their tokens. Both
 * tools run as child processes that take their input from a scratch folder and answer with a
 * single line.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "engine/core/UserDefaults.h"
#include "foundation/cipher/Cipher.h"
#include "foundation/store/InfoUtils.h"
#include "foundation/store/StoredValue.h"
#include "platform/headless/HeadlessDevice.h"
#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

// What the game writes, read by tools that were not made for it.
namespace qv {
namespace {

using test::ChildProcess;
using test::ScratchFolder;

std::string firstLineOf(std::vector<std::string> command) {
    ChildProcess process(std::move(command));
    auto line = process.readLine();
    EXPECT_EQ(process.wait(), 0) << "is it installed?";
    return line.value_or("");
}

// Pads the key with zero bytes, or cuts it, to the 32 bytes of AES-256, giving 64 hex digits. The
// bytes are read as unsigned, since a negative char would not print as two digits.
std::string keyInHex() {
    std::string key(settings::cipherText);
    key.resize(32, '\0');
    std::string hex;
    for (const unsigned char byte : key) hex += fmt::format("{:02x}", byte);
    return hex;
}

// Each text is short enough for one line of base64.
TEST(OtherTools, OpensslEncryptsAsTheGameDoes) {
    const ScratchFolder folder;
    for (const std::string text : {"hello 0123456789", "a text of more than one block", "鱼 and 🐟", "x"}) {
        std::string padded = text;
        // Rounds the length up to whole blocks of 16: 1 byte becomes 16, 16 stay 16 and 29 become
        // 32. openssl is told -nopad, so it adds nothing to these zeros.
        padded.resize((text.size() + 15) / 16 * 16, '\0');
        folder.write("plain", padded);
        EXPECT_EQ(firstLineOf({"openssl", "enc", "-aes-256-cbc", "-nopad", "-K", keyInHex(), "-iv",
                               std::string(32, '0'), "-base64", "-in", folder.path / "plain"}),
                  CommonUtils::encrypt(text))
            << text;
    }
}

// Prints each group's keys and values as JSON, and whether the token in the user defaults is the file's MD5.
constexpr auto readStore = R"(
import hashlib, json, pathlib, plistlib, sys
folder = pathlib.Path(sys.argv[1])
tokens = plistlib.loads((folder / 'UserDefaults.plist').read_bytes())
groups = {}
for path in sorted(folder.glob('QualberingInfo*.plist')):
    data = path.read_bytes()
    groups[path.stem] = [tokens.get(path.stem) == hashlib.md5(data).hexdigest(), plistlib.loads(data)]
print(json.dumps(groups, sort_keys=True, ensure_ascii=False))
)";

TEST(OtherTools, PythonReadsTheStoreFilesAndTheirTokens) {
    HeadlessDevice device;
    auto& store = InfoUtils::getInstance();
    store.setStringForKey(StoreGroup::base, "coins", "60");
    store.setValueForKey(StoreGroup::base, "names", encryptEach({"ann", "鱼"}));
    store.setValueForKey(StoreGroup::course, "Course_1", true);
    store.setValueForKey(StoreGroup::player, "nested", ValueMap{{"count", 3}, {"share", 0.5}, {"list", ValueList{}}});
    // The script looks the tokens up in the user defaults' file, so pending entries must be
    // written before the files are copied.
    engine().userDefaults().flush();

    const ScratchFolder folder;
    // The device keeps its files in memory, where Python cannot reach them. Those in the save
    // folder are copied to disk under their names without the folder.
    for (const auto& [path, bytes] : device.files.contents) {
        if (path.starts_with(device.files.saveFolder()))
            folder.write(path.substr(device.files.saveFolder().size()), bytes);
    }
    using CommonUtils::encrypt;
    // Doubled braces are fmt's escape for single ones. The script sorts the keys, so "list" comes
    // before "share" whatever order they were stored in.
    const auto expected =
        fmt::format(R"({{"QualberingInfoBase": [true, {{"coins": "{}", "names": ["{}", "{}"]}}], )"
                    R"("QualberingInfoCourse": [true, {{"Course_1": true}}], )"
                    R"("QualberingInfoPlayer": [true, {{"nested": {{"count": 3, "list": [], "share": 0.5}}}}]}})",
                    encrypt("60"), encrypt("ann"), encrypt("鱼"));
    EXPECT_EQ(firstLineOf({"python3", "-c", readStore, folder.path}), expected);
}

} // namespace
} // namespace qv
