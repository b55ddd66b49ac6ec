/*
 * Prints the save file's path, or exports or imports the save through SaveTransfer, depending on
 * the arguments. Exceptions from any of these become a message on stderr and exit code 1, while
 * arguments of another form give the usage text and 2.
 */
#include "App/CommandRegistry.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/Storage/HomeLock.h"
#include "PlayerInfo/PlayerStorage.h"
#include "PlayerInfo/SaveTransfer.h"

#include <iostream>

namespace {

int Save(const std::vector<std::string>& args) {
    using Korvane::PlayerInfo::SaveTransfer;
    try {
        if (args.size() == 1 && args[0] == "--path") {
            std::cout << Korvane::PlayerInfo::PlayerStorage::SaveFullPath().string() << "\n";
            return 0;
        }
        // An export may move an unreadable save aside, an import writes it: never beside a running game.
        const bool writes = args.size() == 2 && (args[0] == "--export" || args[0] == "--import");
        // Kept in a named variable at this scope so that it lives until the export or import has
        // returned; a temporary would be gone before the work began. --path has returned by now
        // and takes no lock.
        const auto lock = writes ? Engine::HomeLock::Acquire(Engine::DataFolders::Data()) : std::nullopt;
        if (args.size() == 2 && args[0] == "--export") {
            std::cout << SaveTransfer::Export(args[1]) << "\n";
            return 0;
        }
        if (args.size() == 2 && args[0] == "--import") {
            std::cout << SaveTransfer::Import(args[1]) << "\n";
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "korvane save: " << e.what() << "\n";
        return 1;
    }
    std::cerr << "Usage: korvane save --path | --export FILE.json | --import FILE.json\n";
    return 2;
}

} // namespace

KORVANE_COMMAND("save", "save --path | --export FILE.json | --import FILE.json   the player's save file", Save);
