/*
 * Turns text into a self-contained Base64 string and back, using OpenSSL for the key, the cipher
 * and the encoding. Encryption derives a key from the secret and the salt, draws a fresh random
 * IV, and puts the IV and its length in front of the ciphertext. Decryption walks the same layout
 * in reverse and finally decodes the bytes to UTF-8. Both directions share DeriveKey, NewCipher
 * and RunCipher, so a change to the key size, the rounds, the salt or the layout makes existing
 * strings unreadable. Failures are reported as exceptions.
 */
#include "PlayerInfo/Crypto.h"

#include "PlayerInfo/SaveKeyConfig.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int keySize = 32;
constexpr int ivSize = 16;
constexpr int iterations = 1000;

// Key bytes that are wiped when they go out of scope, also when an exception passes.
struct Key {
    // Wiped with OPENSSL_cleanse because a plain memset just before destruction may be optimised
    // away.
    std::array<unsigned char, keySize> bytes{};
    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); } // also wipes the key schedule
};
using CipherPtr = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

void DeriveKey(std::string_view secret, Key& key) {
    // The salt and the round count must be the same for both directions, as neither is stored in
    // the output.
    auto salt = Crypto::Salt();
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), salt.data(), static_cast<int>(salt.size()),
                          iterations, EVP_sha1(), keySize, key.bytes.data()) != 1)
        throw std::runtime_error("Key derivation failed");
}

CipherPtr NewCipher(const Key& key, const unsigned char* iv, bool encrypt) {
    // Owned from the start, so the context is freed when the set-up below throws.
    CipherPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.bytes.data(), iv, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("Cipher set-up failed");
    return ctx;
}

std::vector<unsigned char> RunCipher(EVP_CIPHER_CTX* ctx, const unsigned char* in, std::size_t size) {
    // Padding adds 1 to 16 bytes, and ivSize equals the AES block size, so this is enough room.
    // Encrypting 20 bytes allocates 36: the update writes 16, the final call 16 more, and the
    // result is cut to 32. Decrypting those 32 gives 16 and then 4.
    std::vector<unsigned char> out(size + ivSize);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(ctx, out.data(), &written, in, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(ctx, out.data() + written, &last) != 1)
        throw std::runtime_error("Padding is invalid and cannot be removed (wrong key or damaged data)");
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::int32_t ReadInt32LE(const unsigned char* p) {
    // The bytes are widened to unsigned first, because shifting a set top bit as a signed int
    // would overflow. Bytes 10 00 00 00 (hex) give 16; a set top bit gives a negative number,
    // which ReadByteArray rejects.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

// A byte-order mark selects its encoding and is dropped; without one the text is UTF-8.
std::string DecodeText(const std::vector<unsigned char>& bytes) {
    auto starts = [&](std::initializer_list<unsigned char> bom) {
        return bytes.size() >= bom.size() && std::equal(bom.begin(), bom.end(), bytes.begin());
    };
    if (starts({0xEF, 0xBB, 0xBF})) return std::string(bytes.begin() + 3, bytes.end());
    bool le = starts({0xFF, 0xFE}), be = starts({0xFE, 0xFF});
    if (!le && !be) return std::string(bytes.begin(), bytes.end());
    std::u16string units;
    // Starts after the two-byte mark and joins pairs in the order it named: FF FE 41 00 gives
    // 0x0041, the letter A. An odd byte at the end is dropped.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(le ? bytes[i] | bytes[i + 1] << 8 : bytes[i] << 8 | bytes[i + 1]));
    std::string utf8;
    icu::UnicodeString(units.data(), static_cast<int32_t>(units.size())).toUTF8String(utf8);
    return utf8;
}

} // namespace

std::span<const std::uint8_t> Crypto::Salt() {
    // Initialised on the first call and kept, so a salt configured later has no effect and the
    // returned span stays valid.
    static const std::vector<std::uint8_t> salt = [] {
        std::vector<std::uint8_t> bytes;
        // ASCII bytes: anything outside it becomes '?', as an ASCII encoder does.
        for (unsigned char c : Korvane::PlayerInfo::SaveKeyConfig::Current().salt)
            if (c < 0x80 || c >= 0xC0) bytes.push_back(c < 0x80 ? c : '?');
        return bytes;
    }();
    return salt;
}

std::string Crypto::EncryptStringAES(std::string_view plainText, std::string_view sharedSecret) {
    if (plainText.empty()) throw std::invalid_argument("Missing argument: plainText");
    if (sharedSecret.empty()) throw std::invalid_argument("Missing argument: sharedSecret");
    Key key;
    DeriveKey(sharedSecret, key);
    std::array<unsigned char, ivSize> iv{};
    // A new IV for each call makes equal texts encrypt to different strings.
    if (RAND_bytes(iv.data(), ivSize) != 1) throw std::runtime_error("No random initialisation vector available");
    auto ctx = NewCipher(key, iv.data(), true);
    auto cipher = RunCipher(ctx.get(), reinterpret_cast<const unsigned char*>(plainText.data()), plainText.size());

    // The IV length, 16, written as a little-endian int32 to match what ReadByteArray expects.
    std::vector<std::uint8_t> buffer = {ivSize, 0, 0, 0};
    buffer.insert(buffer.end(), iv.begin(), iv.end());
    buffer.insert(buffer.end(), cipher.begin(), cipher.end());
    return ToBase64(buffer);
}

std::string Crypto::DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret) {
    if (cipherText.empty()) throw std::invalid_argument("Missing argument: cipherText");
    if (sharedSecret.empty()) throw std::invalid_argument("Missing argument: sharedSecret");
    auto bytes = FromBase64(cipherText);
    Key key;
    DeriveKey(sharedSecret, key);
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    auto iv = ReadByteArray(stream);
    // The cipher reads 16 bytes through a bare pointer, so a shorter IV must be refused before
    // NewCipher.
    if (iv.size() != ivSize)
        throw std::runtime_error("The initialisation vector has " + std::to_string(iv.size()) + " bytes, not 16");
    auto ctx = NewCipher(key, iv.data(), false);
    // Skips the length field and the IV. ReadByteArray has already proved that these bytes exist,
    // so the subtraction below cannot wrap.
    auto offset = 4 + iv.size();
    return DecodeText(RunCipher(ctx.get(), bytes.data() + offset, bytes.size() - offset));
}

std::vector<std::uint8_t> Crypto::ReadByteArray(std::istream& stream) {
    unsigned char length[4];
    if (!stream.read(reinterpret_cast<char*>(length), 4))
        throw std::runtime_error("Stream did not contain properly formatted byte array");
    auto n = ReadInt32LE(length);
    // Check what is left before allocating, so a damaged length cannot ask for gigabytes.
    auto here = stream.tellg();
    // Measuring the rest needs a seekable stream; the position is put back before the bytes are
    // read.
    stream.seekg(0, std::ios::end);
    auto left = stream.tellg() - here;
    stream.seekg(here);
    if (n < 0 || n > left) throw std::runtime_error("Did not read byte array properly");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(n));
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), n)) throw std::runtime_error("Did not read byte array properly");
    return bytes;
}

std::string Crypto::ToBase64(std::span<const std::uint8_t> bytes) {
    // Each started group of 3 bytes takes 4 characters: 52 bytes make 18 groups and 72 characters.
    // EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(n));
    return text;
}

std::vector<std::uint8_t> Crypto::FromBase64(std::string_view text) {
    std::string clean;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean.push_back(c);
    auto bad = [] { return std::runtime_error("The input is not a valid Base-64 string"); };
    if (clean.size() % 4 != 0) throw bad();
    auto padding = clean.find('=');
    // At most two '=' may appear, and nothing else may follow the first one.
    if (padding != std::string::npos &&
        (clean.size() - padding > 2 || clean.find_first_not_of('=', padding) != std::string::npos))
        throw bad();
    std::vector<std::uint8_t> bytes(clean.size() / 4 * 3);
    int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                            static_cast<int>(clean.size()));
    if (n < 0) throw bad();
    // EVP_DecodeBlock counts the padding as zero bytes.
    bytes.resize(static_cast<std::size_t>(n) - (padding == std::string::npos ? 0 : clean.size() - padding));
    return bytes;
}
