/*
 * Takes the worker count from oneTBB's default concurrency on each call.
 */
#include "Engine/Tasks/Tasks.h"

#include <tbb/info.h>

namespace Engine {

std::size_t WorkerCount() { return static_cast<std::size_t>(tbb::info::default_concurrency()); }

} // namespace Engine
