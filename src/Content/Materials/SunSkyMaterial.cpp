/*
 * Turns a set of sky colours into a material for the "sky_sun" shader, copying each field to the
 * shader property it drives.
 */
#include "Content/Materials/SunSkyMaterial.h"

#include "Content/Materials/ThemeMaterials.h"
#include "Engine/Render/Material.h"

namespace Korvane::Content {

// The name alone identifies the material: a second call with the same name but other colours gets
// the first one back. The lambda captures its arguments by reference, so it must run before this
// call returns.
std::shared_ptr<Engine::Material> SunSkyMaterial(const std::string& name, const SunSkyColors& c) {
    return ThemeMaterials::Cached(name, [&] {
        auto m = ThemeMaterials::Of("sky_sun", name);
        m->SetColor("_HorizonColor", c.horizon);
        m->SetColor("_ZenithColor", c.zenith);
        m->SetColor("_GroundColor", c.ground);
        m->SetVector("_SunDir", c.sunDirection);
        m->SetFloat("_SunSize", c.sunSize);
        m->SetColor("_SunTopColor", c.sunTop);
        m->SetColor("_SunBottomColor", c.sunBottom);
        m->SetColor("_SunGlowColor", c.sunGlow);
        m->SetFloat("_SunStripes", c.sunStripes);
        m->SetFloat("_StarDensity", c.starDensity);
        m->SetFloat("_StarBrightness", c.starBrightness);
        m->SetColor("_CloudColor", c.cloud);
        m->SetFloat("_CloudAmount", c.cloudAmount);
        return m;
    });
}

} // namespace Korvane::Content
