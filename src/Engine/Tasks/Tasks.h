#pragma once
#include <cstddef>
#include <functional>
#include <memory>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

namespace Engine {

// The worker pool (oneTBB's). A set of tasks that can be waited on together.
class TaskGroup {
public:
    template <class F>
    void Run(F&& task) { group_.run(std::forward<F>(task)); }
    // Blocks until every task run so far has finished; rethrows the first failure.
    void Wait() { group_.wait(); }

private:
    tbb::task_group group_;
};

// A blocking parallel loop over [begin, end): returns when every index has been visited.
template <class F>
void ParallelFor(std::size_t begin, std::size_t end, F&& body) {
    if (end <= begin) return;
    tbb::parallel_for(tbb::blocked_range<std::size_t>(begin, end), [&](const tbb::blocked_range<std::size_t>& r) {
        for (std::size_t i = r.begin(); i != r.end(); ++i) body(i);
    });
}

// Number of threads the pool uses.
std::size_t WorkerCount();

} // namespace Engine
