#pragma once
#include <string>

namespace Korvane::UI {

// The store and community links: settings, with the shipped values as defaults.
struct ExternalLinks {
    static constexpr const char* prefs_storePageLink = "StorePageLink";
    static constexpr const char* prefs_communityPageLink = "CommunityPageLink";
    static constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.quillfen.korvane_legacy";

    static std::string StorePage();
    // Empty while none is set: there is no shipped community page.
    static std::string CommunityPage();
};

} // namespace Korvane::UI
