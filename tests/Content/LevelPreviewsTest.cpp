#include "Content/Levels/LevelKit.h"
#include "Content/Menu/StoreItems.h"
#include "Engine/Core/World.h"
#include "UI/LevelsGallery.h"
#include "UI/MenuFixture.h"
#include "UI/SelectLevelUI.h"

#include <gtest/gtest.h>

namespace {

class LevelPreviews : public TestSupport::MenuFixture {
protected:
    static std::vector<std::pair<float, std::string>> Screens() {
        std::vector<std::pair<float, std::string>> screens;
        for (const auto& go : Engine::World::Get().objects())
            if (!go->destroyed() && go->name().rfind("Preview_", 0) == 0 && go->transform().parent() &&
                go->transform().parent()->gameObject().name() == "Container")
                screens.push_back({go->transform().position().x, go->name()});
        std::sort(screens.begin(), screens.end());
        return screens;
    }
};

// The showroom's screens row holds one preview per built theme, left to right in the level
// gallery's order, each lit in its theme's own colours; the gallery's current theme stands in the
// middle of the row.
TEST_F(LevelPreviews, OneScreenPerBuiltThemeInTheGallerysOrder) {
    std::vector<std::string> expected;
    for (const auto& theme : Korvane::Content::LevelGalleryThemes()) expected.push_back("Preview_" + theme);
    EXPECT_EQ(expected.size(), Korvane::Content::BuiltLevelThemes().size());
    const auto screens = Screens();
    std::vector<std::string> names;
    for (const auto& [x, name] : screens) names.push_back(name);
    EXPECT_EQ(names, expected);
    ASSERT_GE(screens.size(), 1u);
    EXPECT_NEAR(screens.front().first, 0.0f, 1e-3f); // the first theme is shown first

    auto& gallery = *Module()->selectLevelUI->Gallery();
    if (gallery.Length() < 2) return;
    gallery.MoveNext();
    Frames(240); // the row has slid
    const auto moved = Screens();
    EXPECT_NEAR(moved[1].first, 0.0f, 0.05f) << moved[1].second;
}

TEST_F(LevelPreviews, ANewPlayerFindsTheFreeThemesFirstAndOpen) {
    const auto themes = Korvane::Content::LevelGalleryThemes();
    ASSERT_FALSE(themes.empty());
    EXPECT_EQ(themes.front(), "Vega");
    for (const auto& go : Engine::World::Get().objects())
        if (!go->destroyed() && go->name() == "Locked" && go->transform().parent()->gameObject().name() == "Preview_Vega") {
            EXPECT_FALSE(go->activeSelf());
        }
}

} // namespace
