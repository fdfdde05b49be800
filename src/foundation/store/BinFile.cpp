/*
 * Reads an asset whole and decrypts it; an empty path gives an empty text without a read.
 */
#include "foundation/store/BinFile.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "foundation/cipher/Cipher.h"

namespace qv::CommonUtils {

std::string getBinFileContents(std::string_view path) {
    return path.empty() ? "" : decryptBytes(engine().assets().read(path).value_or(""));
}

} // namespace qv::CommonUtils
