#pragma once
#include <string>

namespace Engine {

class WebRequest {
public:
    // Whether `url` answers a HEAD request within `timeoutMs`. Blocks: call it off the main thread.
    static bool Reachable(const std::string& url, long timeoutMs);
};

} // namespace Engine
