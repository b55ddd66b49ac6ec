/*
 * Computes SHA-256 digests through OpenSSL and writes them as hexadecimal text. Sha256 takes bytes
 * in pieces: construct, Update as often as needed, then Final once. Sha256Of wraps that for bytes
 * in memory and HashFileContents for a file, which is read in blocks so its size doesn't matter
 * for memory.
 */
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

// Reads errno, so it belongs directly after the call that failed.
std::runtime_error Failure(const std::string& what, const std::filesystem::path& file) {
    return std::runtime_error(what + " " + file.string() + ": " + std::strerror(errno));
}

} // namespace

// Defined here so that the header needs no OpenSSL types. The deleter frees the digest context
// even when the constructor throws.
struct Sha256::Context {
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> md{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

Sha256::Sha256() : context_(std::make_unique<Context>()) {
    if (!context_->md || EVP_DigestInit_ex(context_->md.get(), EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is unavailable");
}

// Placed here because destroying the unique_ptr needs the complete Context, which the header just
// declares.
Sha256::~Sha256() = default;

// How the bytes are split over calls makes no difference to the digest.
void Sha256::Update(const void* data, std::size_t size) {
    if (EVP_DigestUpdate(context_->md.get(), data, size) != 1) throw std::runtime_error("SHA-256 failed");
}

// Ends the calculation: OpenSSL allows no further Update on this context without a new
// initialisation.
Sha256Digest Sha256::Final() {
    Sha256Digest digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context_->md.get(), digest.data(), &length) != 1 || length != digest.size())
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

Sha256Digest Sha256Of(std::string_view bytes) {
    Sha256 sha;
    sha.Update(bytes.data(), bytes.size());
    return sha.Final();
}

std::string ToHex(std::span<const unsigned char> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        // High half first: 0x0a gives "0a", so each byte keeps two digits and the length stays
        // fixed.
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

std::string HashFileContents(const std::filesystem::path& file) {
    // A pipe would block for good, and a folder has no bytes to hash.
    struct stat info {};
    // stat follows links, so a link to a regular file is accepted.
    if (::stat(file.c_str(), &info) != 0) throw Failure("Cannot open", file);
    if (!S_ISREG(info.st_mode)) throw std::runtime_error(file.string() + " is not a regular file");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) throw Failure("Cannot open", file);
    Sha256 sha;
    std::array<unsigned char, 1 << 16> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), in.get())) sha.Update(buffer.data(), read);
    // fread returns 0 both at the end and on an error; without this test a partly read file would
    // get a valid-looking hash.
    if (std::ferror(in.get())) throw Failure("Cannot read", file);
    return ToHex(sha.Final());
}

bool IsFileHash(const std::string& text) {
    // 32 bytes at two digits each. Capitals are refused because ToHex never produces them, and
    // identities compare as text.
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace Engine
