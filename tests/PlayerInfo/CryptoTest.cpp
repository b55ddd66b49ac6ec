/*
 * Checks string encryption as a whole, then the pieces it rests on: Base64 and the length-prefixed
 * byte array that carries the vector. Encrypted text is Base64 over a 4-byte length, the 16-byte
 * vector and the cipher blocks. Decryption undoes these layers in turn, so damage at each layer
 * has its own error message, and finally turns a marked encoding into UTF-8.
 */
#include "PlayerInfo/Crypto.h"

#include "Support/TempHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>

namespace {

std::string Encode(std::vector<std::uint8_t> bytes) { return Crypto::ToBase64(bytes); }

// Runs f and returns the message of what it throws, or "no error". Only exceptions derived from
// std::exception are caught; others end the test.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// The salt comes from the configuration folder, which must be a test folder.
class CryptoTest : public ::testing::Test {
protected:
    TestSupport::TempHome home;
};

} // namespace

TEST_F(CryptoTest, RoundTripsUtf8AndEveryEncryptionHasItsOwnVector) {
    std::string text = "{\"favTracks\":\"/music/Émilie – Ночь.mp3\"}";
    auto a = Crypto::EncryptStringAES(text, "secret");
    auto b = Crypto::EncryptStringAES(text, "secret");
    // Same text and same secret, yet different output, because the vector is new for each call. It
    // travels with the text, so both decrypt.
    EXPECT_NE(a, b);
    EXPECT_EQ(Crypto::DecryptStringAES(a, "secret"), text);
    EXPECT_EQ(Crypto::DecryptStringAES(b, "secret"), text);

    // Layout: int32 LE 16, the 16-byte vector, whole cipher blocks (a full padding block for 48 bytes).
    auto bytes = Crypto::FromBase64(a);
    ASSERT_GE(bytes.size(), 20u);
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4)), (std::vector<std::uint8_t>{16, 0, 0, 0}));
    EXPECT_EQ((bytes.size() - 20) % 16, 0u);
    // Padding adds at least one byte, hence the + 1: 47 bytes fill 47/16 + 1 = 3 blocks, while 48
    // bytes need 4.
    EXPECT_EQ(bytes.size() - 20, (text.size() / 16 + 1) * 16);
    EXPECT_EQ(a.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos);
}

TEST_F(CryptoTest, MissingArgumentsAreNamed) {
    EXPECT_NE(ErrorOf([] { Crypto::EncryptStringAES("", "k"); }).find("plainText"), std::string::npos);
    EXPECT_NE(ErrorOf([] { Crypto::EncryptStringAES("x", ""); }).find("sharedSecret"), std::string::npos);
    EXPECT_NE(ErrorOf([] { Crypto::DecryptStringAES("", "k"); }).find("cipherText"), std::string::npos);
    // "AAAA" is valid Base64 for three bytes, too few for a length prefix. The error must still
    // name the secret, so arguments are checked before the data is read.
    EXPECT_NE(ErrorOf([] { Crypto::DecryptStringAES("AAAA", ""); }).find("sharedSecret"), std::string::npos);
}

TEST_F(CryptoTest, DamagedInputFailsWithItsReason) {
    struct Case {
        std::string cipherText;
        std::string error;
    };
    // The prefix announces 16 bytes but only five follow.
    std::vector<std::uint8_t> shortVector = {16, 0, 0, 0, 1, 2, 3, 4, 5};
    // As a little-endian int32 this length is -1. It must be refused like a short read, not taken
    // as a huge unsigned size.
    std::vector<std::uint8_t> negative = {0xFF, 0xFF, 0xFF, 0xFF, 1, 2};
    auto good = Crypto::EncryptStringAES("hello", "secret");
    // In order: too short for the length prefix, two bad lengths, characters outside the alphabet,
    // data after padding, a length that is no multiple of four, and a full vector with no cipher
    // block behind it.
    const Case cases[] = {
        {Encode({1, 2, 3}), "Stream did not contain properly formatted byte array"},
        {Encode(shortVector), "Did not read byte array properly"},
        {Encode(negative), "Did not read byte array properly"},
        {"not base64!", "Base-64"},
        {"QUJD=A==", "Base-64"},
        {good.substr(0, good.size() - 1), "Base-64"},
        {Encode({16, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}), "Padding"},
    };
    for (const auto& c : cases)
        EXPECT_NE(ErrorOf([&] { Crypto::DecryptStringAES(c.cipherText, "secret"); }).find(c.error), std::string::npos)
            << c.cipherText << " -> " << ErrorOf([&] { Crypto::DecryptStringAES(c.cipherText, "secret"); });
    EXPECT_NE(ErrorOf([&] { Crypto::DecryptStringAES(good, "other"); }), "no error");
}

TEST_F(CryptoTest, ReadByteArrayTakesExactlyTheAnnouncedBytes) {
    // The literal is split because \x00 would otherwise take the hex digits "abcdef" into its
    // escape, and the size is given because the string holds zero bytes.
    std::istringstream stream(std::string("\x03\x00\x00\x00" "abcdef", 10));
    auto bytes = Crypto::ReadByteArray(stream);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abc");
    char rest[3];
    stream.read(rest, 3);
    // Nothing past the announced three bytes may be consumed, since the cipher text follows in the
    // same stream.
    EXPECT_EQ(std::string(rest, 3), "def");
}

TEST_F(CryptoTest, ByteOrderMarkSelectsTheEncodingAndIsDropped) {
    EXPECT_EQ(Crypto::DecryptStringAES(Crypto::EncryptStringAES("\xEF\xBB\xBF{\"a\":1}", "k"), "k"), "{\"a\":1}");
    // Mark FF FE, then three little-endian 16-bit units. U+00C9 comes out as the two UTF-8 bytes
    // C3 89.
    std::string utf16le("\xFF\xFE{\0\xC9\0}\0", 8); // "{É}"
    EXPECT_EQ(Crypto::DecryptStringAES(Crypto::EncryptStringAES(utf16le, "k"), "k"), "{\xC3\x89}");
}

TEST_F(CryptoTest, Base64IgnoresWhiteSpaceAndKeepsPaddingRight) {
    // Lengths 0 to 4 cover each remainder modulo 3, and so no padding, two signs and one sign.
    for (std::string text : {"", "a", "ab", "abc", "abcd"}) {
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        auto encoded = Crypto::ToBase64(bytes);
        EXPECT_EQ(Crypto::FromBase64(encoded + "\n"), bytes) << text;
    }
    EXPECT_EQ(Crypto::ToBase64(std::vector<std::uint8_t>{'a', 'b'}), "YWI=");
}
