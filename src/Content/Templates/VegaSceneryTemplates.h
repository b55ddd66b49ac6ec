#pragma once

namespace Korvane::Content {

// The Vega theme's scenery templates. Each root carries the coordinate component through which its
// creator places it; every spectrum observer sits below the root.
inline constexpr const char* kVegaArcTemplate = "Vega_Arc";
inline constexpr const char* kVegaObelisk0Template = "Vega_Obelisk0";
inline constexpr const char* kVegaObelisk1Template = "Vega_Obelisk1";

} // namespace Korvane::Content
