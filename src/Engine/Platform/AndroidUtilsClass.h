#pragma once
#include <cstdint>

namespace Engine {

// The desktop side of the device-utility helper.
class AndroidUtilsClass {
public:
    // The machine's total memory in bytes.
    static std::int64_t GetTotalRAM();
};

} // namespace Engine
