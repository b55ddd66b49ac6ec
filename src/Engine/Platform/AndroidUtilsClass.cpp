/*
 * Derives total memory from sysconf's page count and page size.
 */
#include "Engine/Platform/AndroidUtilsClass.h"

#include <stdexcept>
#include <unistd.h>

namespace Engine {

std::int64_t AndroidUtilsClass::GetTotalRAM() {
    long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) throw std::runtime_error("The machine's memory size is unknown");
    // Widened before multiplying, so a 32-bit long cannot overflow.
    return static_cast<std::int64_t>(pages) * pageSize;
}

} // namespace Engine
