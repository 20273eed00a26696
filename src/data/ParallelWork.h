#pragma once

#include "platform/WorkerPool.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <latch>
#include <utility>
#include <vector>

/// Runs work(begin, end) on consecutive parts of 0 .. n, of at least `smallest` each
/// (one part when n is smaller), on the pool's threads and on this one, and returns once
/// every part is done; then raises the exception of the first part that raised one. The
/// parts must not change what another part reads.
template <typename Work>
void ForEachRange(TWorkerPool& pool, size_t n, size_t smallest, const Work& work) {
    const size_t parts =
        std::clamp<size_t>(n / std::max<size_t>(smallest, 1), 1, size_t(pool.Threads()) + 1);
    std::vector<std::exception_ptr> errors(parts);
    std::latch done(std::ptrdiff_t(parts - 1));
    auto run = [&](size_t part) {
        try {
            work(n * part / parts, n * (part + 1) / parts);
        } catch (...) {
            errors[part] = std::current_exception();
        }
    };
    for (size_t part = 1; part < parts; ++part)
        pool.Run([&run, &done, part] {
            run(part);
            done.count_down();
        });
    run(0);
    done.wait();
    for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
}

/// A piece of work run on one of the pool's threads beside the caller's (at once on the
/// caller's when the pool has none). Wait returns once it is done and raises what it
/// raised; the destructor waits too, so that nothing the work uses goes before it ends.
class TBackgroundWork {
public:
    TBackgroundWork(TWorkerPool& pool, std::function<void()> work) : Work(std::move(work)) {
        pool.Run([this] {
            try {
                Work();
            } catch (...) {
                Error = std::current_exception();
            }
            Done.count_down();
        });
    }
    ~TBackgroundWork() { Done.wait(); }
    TBackgroundWork(const TBackgroundWork&) = delete;
    TBackgroundWork& operator=(const TBackgroundWork&) = delete;

    void Wait() {
        Done.wait();
        if (Error) std::rethrow_exception(std::exchange(Error, nullptr));
    }

private:
    std::function<void()> Work;
    std::exception_ptr Error;
    std::latch Done{1};
};
