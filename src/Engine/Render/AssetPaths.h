#pragma once
#include <string>

namespace Engine {

// Full path of a file in the game's assets folder (shaders, fonts, music).
std::string AssetPath(const std::string& relative);

} // namespace Engine
