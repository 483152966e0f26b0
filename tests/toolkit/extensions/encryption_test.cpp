/*
 * Encrypts texts under named keys and checks what can be read back, what is refused and how a key
 * lies on disk. A key outlasts a restart because it is a file in the app's data folder.
 */
#include "support/app_test.hpp"
#include "toolkit/extensions/encryption.hpp"

namespace {

namespace fs = std::filesystem;
using Extensions::Decrypt;
using Extensions::Encrypt;
using EncryptionTest = AppTest;

TEST_F(EncryptionTest, OnlyTheSameKeyReadsATextBackAfterARestart) {
    const std::string cipher = Encrypt("Schwämme", "one");
    EXPECT_THAT(cipher, testing::MatchesRegex("[0-9A-F]{2}(-[0-9A-F]{2})+"));
    Restart();
    EXPECT_EQ(Decrypt(cipher, "one"), "Schwämme");
    EXPECT_THROW(Decrypt(cipher, "two"), std::runtime_error);

    EXPECT_THROW(Encrypt("", "one"), std::invalid_argument);
    EXPECT_THROW(Encrypt("text", ""), std::invalid_argument);
    // A text of 215 bytes is already too long.
    EXPECT_THROW(Encrypt(std::string(215, 'a'), "one"), std::runtime_error);
    EXPECT_THROW(Decrypt("3F--ZZ", "one"), std::invalid_argument);
}

TEST_F(EncryptionTest, AKeyStaysPrivateInItsFolderAndIsNeverReplaced) {
    // The name tries to climb out of the folder, yet the file must stay inside it.
    const std::string cipher = Encrypt("text", "../outside");
    // The iterator names a folder before its contents, so the key's folder comes first and the key
    // second.
    const std::vector<fs::path> files(fs::recursive_directory_iterator(data.Path()), {});
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[1].parent_path(), data.Path() / "keys");
    EXPECT_EQ(fs::status(files[0]).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(files[1]).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A damaged key is reported and left alone, since a new one could not read the old texts.
    data.Write(files[1], "damaged");
    EXPECT_THROW(Decrypt(cipher, "../outside"), std::runtime_error);
    EXPECT_EQ(data.Read(files[1]), "damaged");
}

} // namespace
