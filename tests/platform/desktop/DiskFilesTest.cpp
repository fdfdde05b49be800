/*
 * Checks the disk-backed files against real folders and against special Linux files that refuse
 * what is asked of them. Each test opens its own scratch folder for saves, prepares or inspects it
 * directly, and compares that with what DiskFiles reports.
 */
#include <gmock/gmock.h>

#include "platform/desktop/DiskFiles.h"
#include "support/ScratchFolder.h"

namespace qv::test {
namespace {

using testing::HasSubstr;

TEST(DiskFiles, ASaveFolderMustBeWritableAndServesOneGameAtATime) {
    const ScratchFolder scratch;
    const std::string saves = scratch.path / "not/yet/there";
    {
        // Holds the folder until the end of this block, which is why the next open is refused and
        // the one after the block succeeds.
        const auto first = DiskFiles::open("", saves);
        ASSERT_TRUE(first) << first.failure().reason;
        EXPECT_THAT(DiskFiles::open("", saves).failure().reason, HasSubstr("already running"));
    }
    EXPECT_TRUE(DiskFiles::open("", saves));
    for (const char* folder : {"/proc", "/dev/null/saves"}) {
        EXPECT_THAT(DiskFiles::open("", folder).failure().reason, HasSubstr("cannot write")) << folder;
    }
}

TEST(DiskFiles, ChangesReachTheDiskOrAreReportedAsFailed) {
    const ScratchFolder scratch;
    const auto opened = DiskFiles::open("", scratch.path);
    ASSERT_TRUE(opened);
    auto& files = **opened;
    const auto draft = files.saveFolder() + "draft";
    // Longer than the new text, so that a write which failed to cut the file short would leave a
    // tail behind.
    scratch.write("draft", "a longer, older draft");
    scratch.write("save", "old");

    EXPECT_TRUE(files.write(draft, "new"));
    EXPECT_TRUE(files.rename(draft, files.saveFolder() + "save"));
    files.syncSaveFolder();
    EXPECT_EQ(scratch.read("save"), "new");
    EXPECT_EQ(files.syncs(), 2); // the write's and the folder's
    // The first rename moved the draft away, so there is nothing left to rename.
    EXPECT_FALSE(files.rename(draft, files.saveFolder() + "save"));
    // This device can be opened, but every write to it fails as if the disk were full.
    EXPECT_FALSE(files.write("/dev/full", "new"));
}

// Large files are read a piece at a time.
TEST(DiskFiles, ReadsAnyPartOfAFile) {
    const ScratchFolder scratch;
    const auto opened = DiskFiles::open("", scratch.path);
    ASSERT_TRUE(opened);
    auto& files = **opened;
    scratch.write("file", "0123456789");
    const auto path = files.saveFolder() + "file";
    // Limit, offset and expected text. A limit beyond the end gives what is left, and an offset at
    // or past the end gives an empty text; only a missing file gives null.
    const std::vector<std::tuple<std::size_t, std::size_t, std::string>> parts = {
        {std::string::npos, 0, "0123456789"}, {4, 0, "0123"}, {4, 8, "89"}, {3, 10, ""}, {3, 99, ""}};
    for (const auto& [limit, offset, expected] : parts) {
        EXPECT_EQ(files.read(path, limit, offset), expected) << limit << " from " << offset;
    }
    EXPECT_EQ(files.read(files.saveFolder() + "none", 4, 2), std::nullopt);
}

} // namespace
} // namespace qv::test
