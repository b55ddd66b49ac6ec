#pragma once

namespace Korvane::Content {

struct LevelScene;

// Vega's spectrum visualizer below and ahead of the car: a carpet of bars reaching forward and back
// from a row across the road, four spectrum lines standing over it and two particle streams.
void BuildVegaSpectrum(LevelScene& scene);

} // namespace Korvane::Content
