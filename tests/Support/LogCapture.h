#pragma once
#include "Engine/Core/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// Collects the log lines written while it lives, without echoing them.
class LogCapture {
public:
    LogCapture() {
        Engine::Log::SetEcho(false);
        id_ = Engine::Log::AddListener([this](Engine::LogLevel level, const std::string& m) { lines_.emplace_back(level, m); });
    }
    ~LogCapture() {
        Engine::Log::RemoveListener(id_);
        Engine::Log::SetEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Number of lines of that level containing the text.
    int Count(Engine::LogLevel level, const std::string& text = {}) const {
        int n = 0;
        for (const auto& [l, m] : lines_) n += l == level && m.find(text) != std::string::npos;
        return n;
    }
    const std::vector<std::pair<Engine::LogLevel, std::string>>& lines() const { return lines_; }

private:
    int id_ = 0;
    std::vector<std::pair<Engine::LogLevel, std::string>> lines_;
};

} // namespace TestSupport
