#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"

#include <gtest/gtest.h>

namespace {

TEST(ShaderTest, OneSourceServesDesktopAndEmbeddedGl) {
    const std::string src = "#pragma passes 2\nvoid main() {}\n";
    const std::string desktop = Engine::Shader::StageSource(src, false, true, 1);
    const std::string es = Engine::Shader::StageSource(src, true, false, 0);
    // rfind from position 0 can match only at the very start, so this demands that the version
    // line comes first, as GLSL requires.
    EXPECT_EQ(desktop.rfind("#version 330 core\n", 0), 0u);
    EXPECT_NE(desktop.find("#define VERTEX 1\n#define PASS 1\n"), std::string::npos);
    EXPECT_EQ(es.rfind("#version 300 es\nprecision highp float;", 0), 0u);
    EXPECT_NE(es.find("#define FRAGMENT 1\n#define PASS 0\n"), std::string::npos);
    EXPECT_EQ(es.find("#pragma"), std::string::npos) << "our own pragmas are blanked";
    EXPECT_NE(es.find("\nvoid main() {}"), std::string::npos);
}

TEST(ShaderTest, PragmasGiveThePassCountAndDefaultState) {
    Engine::Shader s("glow", "#pragma passes 3\n#pragma blend additive\n#pragma zwrite off\n#pragma cull off\n"
                             "#pragma queue 3000\n");
    EXPECT_EQ(s.passCount(), 3);
    EXPECT_EQ(s.defaultState().blend, Engine::BlendMode::Additive);
    EXPECT_FALSE(s.defaultState().zWrite);
    EXPECT_EQ(s.defaultState().cull, Engine::CullMode::Off);
    EXPECT_TRUE(s.defaultState().transparent());
    Engine::Material m(std::make_shared<Engine::Shader>("glow", "#pragma queue 3000\n"));
    EXPECT_EQ(m.state.renderQueue, 3000) << "a material starts from its shader's state";
}

TEST(ShaderTest, ShadersAreFoundByNameWithTheirIncludes) {
    EXPECT_EQ(Engine::Shader::Find("gaussian_blur")->passCount(), 3);
    // Compares pointers: both calls must give the same object, not two equal ones.
    EXPECT_EQ(Engine::Shader::Find("unlit"), Engine::Shader::Find("unlit")) << "cached by name";
    EXPECT_THROW(Engine::Shader::Find("no_such_shader"), std::runtime_error);
}

} // namespace
