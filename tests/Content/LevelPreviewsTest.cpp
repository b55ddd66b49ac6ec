#include "Content/Levels/LevelKit.h"
#include "Engine/Core/World.h"
#include "UI/MenuFixture.h"

#include <gtest/gtest.h>

namespace {

class LevelPreviews : public TestSupport::MenuFixture {};

// The showroom's screens row holds one preview per built theme, left to right in the theme list's
// order, each lit in its theme's own colours.
TEST_F(LevelPreviews, OneScreenPerBuiltThemeInTheThemeListsOrder) {
    std::vector<std::string> expected;
    for (const auto& theme : Korvane::Content::Themes())
        if (!theme.levelStateTemplate.empty()) expected.push_back("Preview_" + theme.name);
    std::vector<std::pair<float, std::string>> screens;
    for (const auto& go : Engine::World::Get().objects())
        if (!go->destroyed() && go->name().rfind("Preview_", 0) == 0 && go->transform().parent() &&
            go->transform().parent()->gameObject().name() == "Screens")
            screens.push_back({go->transform().position().x, go->name()});
    std::sort(screens.begin(), screens.end());
    std::vector<std::string> names;
    for (const auto& [x, name] : screens) names.push_back(name);
    EXPECT_EQ(names, expected);
    ASSERT_GE(screens.size(), 2u);
    EXPECT_NEAR(screens.front().first + screens.back().first, 0.0f, 1e-3f); // centred on the row
}

} // namespace
