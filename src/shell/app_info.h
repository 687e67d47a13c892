#pragma once

/// What the settings panel tells about this release, and the pages that it links to.
struct AppInfo {
    static constexpr const char* kVersion = "1.0.0";
    static constexpr const char* kTermsUrl = "https://saltwind.example/terms";
    static constexpr const char* kPrivacyUrl = "https://saltwind.example/privacy";
};
