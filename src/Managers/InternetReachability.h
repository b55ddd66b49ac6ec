#pragma once

// Whether the online services can be reached: the saved-games service's own test where there is
// one (on desktop, the saved-games folder is there and writable), else a web request to the host
// of the "ReachabilityHost" setting. Tests run on their own thread; the main thread only reads
// their latest answer.
class InternetReachability {
public:
    static constexpr const char* prefs_reachabilityHost = "ReachabilityHost";
    static constexpr const char* kDefaultHost = "https://www.example.com/";
    // A test that has not answered by then counts as no connection.
    static constexpr long kTimeoutMs = 3000;

    // The latest answer (false before the first); starts a new test unless one is running. Never blocks.
    static bool TestConnection();
};
