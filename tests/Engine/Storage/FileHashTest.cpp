/*
 * Hashes files written into a temporary folder and checks the digest, its dependence on the
 * contents alone, the errors, and the test that tells a well-formed hash from other strings.
 */
#include "Engine/Storage/FileHash.h"

#include "Support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path Write(const fs::path& file, const std::string& bytes) {
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file
    // before its path is returned. Binary mode keeps newlines unchanged.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace

// Known digests: the empty file, a short text, and one longer than the read buffer.
TEST(FileHash, IsTheSha256OfTheBytes) {
    TestSupport::TempHome home;
    const struct {
        std::string bytes;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // Each case writes the same file again; opening it truncates it, so nothing of an earlier case
    // remains.
    for (const auto& c : cases) {
        const std::string hash = Engine::HashFileContents(Write(home.path() / "f", c.bytes));
        EXPECT_EQ(hash, c.digest) << c.bytes.size();
        EXPECT_TRUE(Engine::IsFileHash(hash));
    }
}

TEST(FileHash, FollowsTheContentsNotTheName) {
    TestSupport::TempHome home;
    const auto a = Write(home.path() / "song.ogg", "the same bytes");
    fs::create_directories(home.path() / "moved");
    const auto b = Write(home.path() / "moved" / "renamed.ogg", "the same bytes");
    // The same length as the others, with only the last byte changed.
    const auto c = Write(home.path() / "other.ogg", "the same bytez");
    EXPECT_EQ(Engine::HashFileContents(a), Engine::HashFileContents(b));
    EXPECT_NE(Engine::HashFileContents(a), Engine::HashFileContents(c));
}

TEST(FileHash, AMissingFileOrAFolderThrows) {
    TestSupport::TempHome home;
    // A failure has to throw, because even an empty file has a valid digest that it could be
    // mistaken for.
    EXPECT_THROW(Engine::HashFileContents(home.path() / "absent"), std::runtime_error);
    EXPECT_THROW(Engine::HashFileContents(home.path()), std::runtime_error);
}

TEST(FileHash, RecognisesOnlyItsOwnShape) {
    EXPECT_TRUE(Engine::IsFileHash(std::string(64, 'a')));
    // The characters g and / are the ASCII neighbours of f and 0, just outside the hex digits.
    // Upper case is refused too, which leaves one spelling per hash.
    for (const std::string& bad : {std::string(), std::string(63, 'a'), std::string(65, 'a'), std::string(64, 'A'),
                                  std::string(63, '0') + "g", std::string(63, '0') + "/"})
        EXPECT_FALSE(Engine::IsFileHash(bad)) << bad;
}
