#pragma once

#include "platform/WorkerPool.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <vector>

/// Runs work(begin, end) on consecutive parts of 0 .. n, of at least `smallest` each
/// (one part when n is smaller), on the pool's threads and on this one, and returns once
/// every part is done; then raises the exception of the first part that raised one. The
/// parts must not change what another part reads. No other task of the pool may be
/// running: this waits for all of them.
template <typename Work>
void ForEachRange(TWorkerPool& pool, size_t n, size_t smallest, const Work& work) {
    const size_t parts =
        std::clamp<size_t>(n / std::max<size_t>(smallest, 1), 1, size_t(pool.Threads()) + 1);
    std::vector<std::exception_ptr> errors(parts);
    auto run = [&](size_t part) {
        try {
            work(n * part / parts, n * (part + 1) / parts);
        } catch (...) {
            errors[part] = std::current_exception();
        }
    };
    for (size_t part = 1; part < parts; ++part)
        pool.Run([&run, part] { run(part); });
    run(0);
    pool.Wait();
    for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
}
