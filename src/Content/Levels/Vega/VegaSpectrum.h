#pragma once

namespace Korvane::Content {

struct LevelScene;

// Vega's spectrum visualizer below and ahead of the car: a wall of bars across the way standing on
// height 0 with its reflection, four spectrum lines echoing it further ahead, two particle streams.
void BuildVegaSpectrum(LevelScene& scene);

} // namespace Korvane::Content
