#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>

namespace Korvane::Logic {

// The level configuration handed from the menu to a level: key → value whose kind depends on the
// key (see CommonConstants). One dictionary object is shared by the menu logic and the level state.
using LevelArgs = std::map<std::string, std::any>;
using LevelArgsPtr = std::shared_ptr<LevelArgs>;

// Looks a key up; throws std::out_of_range for a missing key and std::bad_any_cast for a wrong kind.
template <class T>
T LevelArg(const LevelArgs& args, const std::string& key) {
    return std::any_cast<T>(args.at(key));
}

} // namespace Korvane::Logic
