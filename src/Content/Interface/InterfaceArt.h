#pragma once
#include <memory>

namespace Engine {
class Texture;
}

namespace Korvane::Content {

// Procedural pictures of the interface, made once.
struct InterfaceArt {
    // A white five-pointed star with a soft glow, on transparent ground (tinted by the image).
    static std::shared_ptr<Engine::Texture> Star();
    // Its alpha at a point of the unit square (0..1 both ways, y up): the star's coverage plus glow.
    static float StarAlpha(float x, float y, float pixel);
    // A gold coin with a raised rim and a diamond in the middle, beside every price and the coin count.
    static std::shared_ptr<Engine::Texture> Coin();
    // A white padlock on transparent ground (tinted by the image): a locked item.
    static std::shared_ptr<Engine::Texture> Lock();
};

} // namespace Korvane::Content
