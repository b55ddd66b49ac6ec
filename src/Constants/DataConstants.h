/*
 * Gathers preference keys, key suffixes, the camera distance limits and language names as
 * compile-time constants, so that code storing a value and code reading it back share one
 * spelling.
 */
#pragma once

namespace Korvane::Constants {

// Preference keys of small markers and numeric settings, and key suffixes of the save record.
struct DataConstants {
    // Changing a key's text would leave values already stored under the old text unread.
    static constexpr const char* data_resolutionScaling = "ResolutionScaling";
    static constexpr const char* data_cameraDistance = "CameraDistance";
    static constexpr float data_cameraDistance_min = 1.0f;
    static constexpr float data_cameraDistance_max = 3.0f;
    static constexpr const char* data_gdpr = "GDPR_Consent";
    static constexpr const char* data_isRated = "RateUs";
    static constexpr const char* data_lastSelectedCharacter = "LastSelectedCharacter";
    static constexpr const char* data_lastSelectedLevel = "LastSelectedLevel";
    // Unlike the keys above, these two are endings and need a leading part to form a full key.
    static constexpr const char* data_carBodyColorKey = "_bodyColor";
    static constexpr const char* data_carDiskColorKey = "_diskColor";
    static constexpr const char* lang_english = "English";
    static constexpr const char* lang_russian = "Russian";
};

} // namespace Korvane::Constants
