/*
 * Reads both links from the preferences, so a stored value takes the place of the built-in one.
 */
#include "UI/ExternalLinks.h"

#include "Engine/Storage/PlayerPrefs.h"

namespace Korvane::UI {

std::string ExternalLinks::StorePage() { return Engine::PlayerPrefs::GetString(prefs_storePageLink, kStorePage); }

std::string ExternalLinks::CommunityPage() { return Engine::PlayerPrefs::GetString(prefs_communityPageLink); }

} // namespace Korvane::UI
