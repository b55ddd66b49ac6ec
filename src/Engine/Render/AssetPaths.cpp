/*
 * Joins the assets folder fixed at build time with a relative path.
 */
#include "Engine/Render/AssetPaths.h"

namespace Engine {

std::string AssetPath(const std::string& relative) { return std::string(KORVANE_BUILD_ASSETS_DIR) + "/" + relative; }

} // namespace Engine
