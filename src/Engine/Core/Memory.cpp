/*
 * Uses glibc's malloc_trim, with zero padding kept at the heap top.
 */
#include "Engine/Core/Memory.h"

#include <malloc.h>

namespace Engine {

void ReleaseUnusedMemory() { malloc_trim(0); }

} // namespace Engine
