/*
 * Chooses what the process does from its first argument. A word without a leading `--` names a
 * registered command, which gets the remaining arguments and supplies the exit status. Everything
 * else, an empty command line included, is parsed as game options and ends in an error, the help,
 * the version or the game. The strings are registered before that choice, so both paths have them.
 */
#include "App/CommandLine.h"
#include "App/CommandRegistry.h"
#include "App/GameRun.h"
#include "Content/Strings/Strings.h"

#include <csignal>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    using namespace Korvane::App;
    // Past a file-size limit a write should fail and be reported, not kill the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    // The commands' messages come from the string tables too (in English).
    Korvane::Content::RegisterStrings();
    // rfind from position 0 can match only at the start, which makes it a prefix test: "tracks"
    // gives npos and is a command, "--help" gives 0 and is an option.
    if (!args.empty() && args[0].rfind("--", 0) != 0) {
        const Command* command = CommandRegistry::Find(args[0]);
        if (!command) {
            std::cerr << "Unknown command '" << args[0] << "' (see korvane --help)\n";
            return 2;
        }
        return command->run({args.begin() + 1, args.end()});
    }
    ParseResult parsed = ParseGameOptions(args);
    // Tested first, so a parse error wins over a help or version request on the same command line.
    if (!parsed.error.empty()) {
        std::cerr << "korvane: " << parsed.error << "\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << GameUsage();
        if (!CommandRegistry::All().empty()) {
            std::cout << "\nCommands:\n";
            for (auto& [name, c] : CommandRegistry::All()) std::cout << "  " << c.usage << "\n";
        }
        return 0;
    }
    if (parsed.options.version) {
        std::cout << "korvane " << KORVANE_VERSION << "\n";
        return 0;
    }
    return RunGame(parsed.options);
}
