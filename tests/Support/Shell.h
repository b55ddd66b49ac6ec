#pragma once
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace TestSupport {

// Runs a shell command and returns its standard output; throws when it exits with an error.
inline std::string Shell(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run: " + command);
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    if (::pclose(pipe) != 0) throw std::runtime_error("failed: " + command);
    return out;
}

} // namespace TestSupport
