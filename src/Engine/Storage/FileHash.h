#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

using Sha256Digest = std::array<unsigned char, 32>;

// SHA-256 fed piece by piece. Throws std::runtime_error when the library cannot hash.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    void Update(const void* data, std::size_t size);
    Sha256Digest Final();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

Sha256Digest Sha256Of(std::string_view bytes);
// Lower-case hexadecimal digits, two per byte.
std::string ToHex(std::span<const unsigned char> bytes);

// The identity of a file's contents, whatever its name or folder: the SHA-256 of its bytes as 64
// lower-case hexadecimal digits. Throws std::runtime_error naming the file when it cannot be read.
std::string HashFileContents(const std::filesystem::path& file);

// True for text shaped like HashFileContents' result (for checking identities read back from files).
bool IsFileHash(const std::string& text);

} // namespace Engine
