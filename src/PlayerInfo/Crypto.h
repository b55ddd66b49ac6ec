#pragma once
#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// AES-256-CBC text encryption of the save record. The key is PBKDF2-HMAC-SHA1 (1000 rounds) over the
// shared secret and the configured salt; the output is Base64 of [int32 LE iv length][iv][ciphertext].
class Crypto {
public:
    static std::string EncryptStringAES(std::string_view plainText, std::string_view sharedSecret);
    static std::string DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret);
    // Reads a little-endian int32 length n and then n bytes.
    static std::vector<std::uint8_t> ReadByteArray(std::istream& stream);

    // The salt's bytes, built once from the configuration value.
    static std::span<const std::uint8_t> Salt();

    static std::string ToBase64(std::span<const std::uint8_t> bytes);
    // Strict standard alphabet with padding; white space is ignored. Throws on anything else.
    static std::vector<std::uint8_t> FromBase64(std::string_view text);
};
