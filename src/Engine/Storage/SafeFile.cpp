/*
 * Reads whole files and sets files aside under a free, time-stamped name in the same folder.
 * Failures surface as std::runtime_error carrying the path and the reason, so a caller can log the
 * message as it is.
 */
#include "Engine/Storage/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <sys/stat.h>

namespace Engine {
namespace {

std::runtime_error Failure(const std::string& what, const std::filesystem::path& file, int error) {
    return std::runtime_error(what + " " + file.string() + ": " + std::strerror(error));
}

std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

} // namespace

std::filesystem::path SafeFile::KeepAside(const std::filesystem::path& file, std::string_view tag, Aside how) {
    auto base = file.string() + "." + std::string(tag) + "-" + Stamp();
    std::filesystem::path target = base;
    // symlink_status does not follow links, so a dangling link counts as taken too. The search
    // comes before the rename because rename would silently replace an existing target. Further
    // names end in -2, -3 and so on.
    for (int i = 2; std::filesystem::exists(std::filesystem::symlink_status(target)); ++i)
        target = base + "-" + std::to_string(i);
    // When the rename fails, control falls through to the copy, and the original then stays in
    // place.
    if (how == Aside::Move && ::rename(file.c_str(), target.c_str()) == 0) return target;
    std::error_code error;
    if (!std::filesystem::copy_file(file, target, std::filesystem::copy_options::none, error)) {
        std::error_code ignored;
        std::filesystem::remove(target, ignored); // a full disk must not leave an empty copy behind
        throw std::runtime_error("Cannot keep " + file.string() + " aside as " + target.string() + ": " +
                                 error.message());
    }
    return target;
}

std::string SafeFile::ReadAll(const std::filesystem::path& file) {
    // A pipe would block the reader for good; a folder has no contents to read.
    struct stat info {};
    // Checked before opening, since opening a pipe is what can block. stat follows links, so a
    // link to a regular file is accepted.
    if (::stat(file.c_str(), &info) != 0) throw Failure("Cannot open", file, errno);
    if (S_ISDIR(info.st_mode)) throw std::runtime_error(file.string() + " is a folder, not a file");
    if (!S_ISREG(info.st_mode)) throw std::runtime_error(file.string() + " is not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure("Cannot open", file, errno);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file is no error here and gives an empty string.
    if (in.bad()) throw Failure("Cannot read", file, errno);
    return text.str();
}

} // namespace Engine
