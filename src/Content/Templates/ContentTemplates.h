#pragma once

namespace Korvane::Content {

// The race content's templates. Crystals and pillars carry trigger colliders on the content layer,
// which the car's detector sweeps; every root carries the coordinate component it is placed by.
inline constexpr const char* kCrystalTemplate = "Crystal";
inline constexpr const char* kPillarTemplate = "Pillar";
inline constexpr const char* kEndWallTemplate = "EndWall";
inline constexpr const char* kCrystalBurstTemplate = "CrystalBurst";
inline constexpr int kContentLayer = 8;

} // namespace Korvane::Content
