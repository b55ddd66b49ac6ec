/*
 * Keeps the sub-commands by name in one map that Register fills and Find and All read. A second
 * command of the same name is refused with false, and the first stays.
 */
#include "App/CommandRegistry.h"

namespace Korvane::App {
namespace {
// The map is built on first use, so static initialisers in other files can register in whatever
// order they run.
std::map<std::string, Command>& Commands() {
    static std::map<std::string, Command> commands;
    return commands;
}
} // namespace

bool CommandRegistry::Register(Command command) {
    auto name = command.name;
    return Commands().emplace(std::move(name), std::move(command)).second;
}

const Command* CommandRegistry::Find(const std::string& name) {
    auto it = Commands().find(name);
    return it == Commands().end() ? nullptr : &it->second;
}

const std::map<std::string, Command>& CommandRegistry::All() { return Commands(); }

} // namespace Korvane::App
