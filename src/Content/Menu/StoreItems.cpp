/*
 * Turns two built-in price tables into the store's PriceItem records for cars and level themes.
 * Car designs and themes are looked up by exact name, and one without a row still gets an item at
 * a fallback price. The tables also settle the gallery order and what a new player owns, and
 * nothing here sorts, so moving a row changes both.
 */
#include "Content/Menu/StoreItems.h"

#include "Content/Levels/LevelKit.h"
#include "Content/Meshes/CarMeshes.h"
#include "Content/Themes.h"

#include <algorithm>

#include <array>
#include <cstdint>
#include <string_view>

namespace Korvane::Content {
namespace {

using PlayerInfo::ItemType;
using PlayerInfo::PriceItem;

// Holds views, not text: a row may point into a caller's string, so it must not outlive that
// string. Item() makes the owning copies.
struct Entry {
    std::string_view name;
    std::string_view alias;
    std::int32_t cost;
};

// Gallery order; the first car is every player's.
constexpr std::array<Entry, 6> kCars{{
    {"Default", "Nightline", 0},
    {"Razor", "Razor", 1200},
    {"Brute", "Brute", 2000},
    {"Dune", "Dune Hopper", 3000},
    {"Tourer", "Grand Tourer", 5000},
    {"Hatch", "Hot Hatch", 8000},
}};

// The two free themes come first.
constexpr std::array<Entry, 14> kLevels{{
    {"Vega", "Vega", 0},
    {"Retro", "Retro", 0},
    {"Horizon", "Horizon", 500},
    {"Celestial", "Celestial", 1000},
    {"Reborn", "Reborn", 1500},
    {"Fireworks", "Fireworks", 2000},
    {"Legacy", "Legacy", 2500},
    {"Legacy_2", "Legacy II", 3000},
    {"New_Kyoto", "New Kyoto", 3500},
    {"DistantLands", "Distant Lands", 4000},
    {"Station", "Station", 5000},
    {"Retro_2", "Retro II", 5500},
    {"Seeker", "Seeker", 6500},
    {"Colorful", "Colorful", 8000},
}};
constexpr std::int32_t kUnlistedCost = 3000;
// Counts rows from the front of kLevels, so the zero-cost rows must stay there and this number
// must match them.
constexpr int kFreeLevels = 2;

PriceItem Item(ItemType type, const Entry& e) {
    return {type, std::string(e.name), std::string(e.alias), e.cost, "achievement_" + std::string(e.name)};
}

} // namespace

std::vector<PriceItem> CarPriceItems() {
    std::vector<PriceItem> items;
    for (const CarDesign& design : CarDesigns()) {
        // Starts as the fallback, with the codename doubling as the alias; a matching row replaces
        // it whole, so "Dune" becomes "Dune Hopper" at 3000.
        Entry entry{design.codename, design.codename, kUnlistedCost};
        for (const Entry& e : kCars)
            if (e.name == design.codename) entry = e;
        items.push_back(Item(ItemType::Character, entry));
    }
    return items;
}

PriceItem LevelPriceItem(const std::string& theme) {
    for (const Entry& e : kLevels)
        if (e.name == theme) return Item(ItemType::Level, e);
    return Item(ItemType::Level, {theme, theme, kUnlistedCost});
}

std::vector<std::string> LevelGalleryThemes() {
    std::vector<std::string> order;
    for (const Entry& e : kLevels)
        if (FindBuiltLevelTheme(std::string(e.name))) order.emplace_back(e.name);
    // The second pass meets the themes already placed by the table again; the find keeps each from
    // being listed twice.
    for (const ThemeInfo& theme : Themes())
        if (FindBuiltLevelTheme(theme.name) && std::find(order.begin(), order.end(), theme.name) == order.end())
            order.push_back(theme.name);
    return order;
}

std::vector<PriceItem> DefaultCharacters() { return {Item(ItemType::Character, kCars.front())}; }

std::vector<PriceItem> DefaultLevels() {
    std::vector<PriceItem> items;
    for (int i = 0; i < kFreeLevels; ++i) items.push_back(Item(ItemType::Level, kLevels[static_cast<std::size_t>(i)]));
    return items;
}

} // namespace Korvane::Content
