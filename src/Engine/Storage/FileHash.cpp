#include "Engine/Storage/FileHash.h"

#include <openssl/evp.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>

namespace Engine {
namespace {

std::runtime_error Failure(const std::string& what, const std::filesystem::path& file) {
    return std::runtime_error(what + " " + file.string() + ": " + std::strerror(errno));
}

} // namespace

std::string HashFileContents(const std::filesystem::path& file) {
    // A pipe would block for good, and a folder has no bytes to hash.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) throw Failure("Cannot open", file);
    if (!S_ISREG(info.st_mode)) throw std::runtime_error(file.string() + " is not a regular file");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) throw Failure("Cannot open", file);
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("Cannot start hashing " + file.string());
    std::array<unsigned char, 1 << 16> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), in.get())) {
        if (EVP_DigestUpdate(context.get(), buffer.data(), read) != 1) throw std::runtime_error("Cannot hash " + file.string());
    }
    if (std::ferror(in.get())) throw Failure("Cannot read", file);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) throw std::runtime_error("Cannot hash " + file.string());
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 15];
    }
    return hex;
}

bool IsFileHash(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace Engine
