/*
 * Works out the password and salt for the save by layering sources over built-in defaults. Read
 * starts from the shipped pair, lets the settings file replace either value, and then lets the
 * environment do the same; password and salt are settled separately, so they can come from
 * different sources. Current keeps the first result for the rest of the run.
 */
#include "PlayerInfo/SaveKeyConfig.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolders.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace Korvane::PlayerInfo {
namespace {

constexpr const char* shippedPassword = "tawnybridge";
constexpr const char* shippedSalt = "plumcarvex";

void ApplyFile(const std::filesystem::path& file, SaveKeyConfig& config) {
    std::ifstream in(file);
    // A file that cannot be opened is no error: the defaults stay.
    if (!in) return;
    try {
        auto json = nlohmann::json::parse(in);
        // An empty value means "not set", as it does in the environment: an empty key would
        // make every save fail.
        auto apply = [&](const char* name, std::string& value) {
            if (auto it = json.find(name); it != json.end() && !it->get<std::string>().empty()) value = it->get<std::string>();
        };
        apply("password", config.password);
        apply("salt", config.salt);
    } catch (const std::exception& e) {
        Engine::Log::Error("Save key settings in " + file.string() + " are unreadable, using the shipped ones: " +
                           e.what());
    }
}

void ApplyVariable(const char* name, std::string& value) {
    if (const char* v = std::getenv(name); v && *v) value = v;
}

} // namespace

SaveKeyConfig SaveKeyConfig::Read(const std::filesystem::path& configFile) {
    SaveKeyConfig config{shippedPassword, shippedSalt};
    ApplyFile(configFile, config);
    ApplyVariable(passwordVariable, config.password);
    ApplyVariable(saltVariable, config.salt);
    return config;
}

const SaveKeyConfig& SaveKeyConfig::Current() {
    // Built on the first call, so later changes to the file or environment have no effect until a
    // restart.
    static const SaveKeyConfig config = Read(Engine::DataFolders::Config() / fileName);
    return config;
}

} // namespace Korvane::PlayerInfo
