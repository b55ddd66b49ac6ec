#pragma once

namespace Korvane::LevelModules {
class LevelContentGeneratorBase;
}

namespace Korvane::Content {

// The race content's templates. Crystals and pillars carry trigger colliders on the content layer,
// which the car's detector sweeps; every root carries the coordinate component it is placed by.
inline constexpr const char* kCrystalTemplate = "Crystal";
inline constexpr const char* kPillarTemplate = "Pillar";
inline constexpr const char* kEndWallTemplate = "EndWall";
inline constexpr const char* kCrystalBurstTemplate = "CrystalBurst";
inline constexpr int kContentLayer = 8;

// Gives a level's content generator the race content: the crystal, pillar and end-wall templates
// and the three lanes the car steps between (its default slide range, −14, 0 and 14).
void SetRaceContent(LevelModules::LevelContentGeneratorBase& generator);

} // namespace Korvane::Content
