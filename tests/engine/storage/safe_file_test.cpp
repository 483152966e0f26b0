/*
 * Writes files through SafeFile and compares their permission bits, for new files of both kinds
 * and for ones that existed before.
 */
#include "support/app_test.hpp"
#include "engine/storage/safe_file.hpp"

#include <sys/stat.h>

namespace {

namespace SafeFile = Engine::SafeFile;
using SafeFile::NewFile;
using std::filesystem::perms;
using SafeFileTest = AppTest;

TEST_F(SafeFileTest, ANewFileGetsTheUsualModeOrTheOwnersAndAReplacedOneKeepsItsOwn) {
    struct Case {
        const char* name;
        std::optional<perms> before;
        NewFile newFile;
        perms after;
    };
    // The umask holds for the whole process. It is fixed so that the usual mode does not depend on
    // the environment, and put back at the end.
    const mode_t umask = ::umask(022);
    for (const Case& file : {
             Case{"target.svg", std::nullopt, NewFile::Usual, perms(0644)},
             Case{"save.json", std::nullopt, NewFile::OwnerOnly, perms(0600)},
             Case{"level.json", perms(0644), NewFile::Usual, perms(0644)},
             Case{"levels.json", perms(0664), NewFile::OwnerOnly, perms(0664)},
             Case{"prefs.json", perms(0600), NewFile::Usual, perms(0600)},
         }) {
        const std::filesystem::path path = data.Path() / file.name;
        if (file.before) {
            data.Write(file.name, "old");
            std::filesystem::permissions(path, *file.before);
        }
        SafeFile::Write(path, "new", file.newFile);
        EXPECT_EQ(data.Read(file.name), "new");
        // 0664 has a group write bit that this umask takes from new files, so keeping it shows
        // that the old mode was carried over.
        EXPECT_EQ(std::filesystem::status(path).permissions(), file.after) << file.name;
    }
    ::umask(umask);
}

} // namespace
