#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log: thread-safe, printed to stderr, with listeners (diagnostics overlay, tests).
class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Quiet mode keeps listeners but stops printing (tests that expect errors).
    static void SetEcho(bool echo);
};

} // namespace Engine
