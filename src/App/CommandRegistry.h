#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Korvane::App {

// A sub-command of the korvane executable (`korvane analyse FILE`, `korvane save --path`, ...).
// Each lives in its own file and registers itself with KORVANE_COMMAND.
struct Command {
    std::string name;
    std::string usage;    // one line, shown by --help
    std::function<int(const std::vector<std::string>& args)> run; // args after the name; returns the exit code
};

class CommandRegistry {
public:
    static bool Register(Command command);
    static const Command* Find(const std::string& name);
    static const std::map<std::string, Command>& All();
};

} // namespace Korvane::App

#define KORVANE_COMMAND_CONCAT2(a, b) a##b
#define KORVANE_COMMAND_CONCAT(a, b) KORVANE_COMMAND_CONCAT2(a, b)
#define KORVANE_COMMAND(...) \
    static const bool KORVANE_COMMAND_CONCAT(korvaneCommand_, __LINE__) = \
        ::Korvane::App::CommandRegistry::Register(::Korvane::App::Command{__VA_ARGS__})
