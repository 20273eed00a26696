#include "platform/WorkerPool.h"

#include <algorithm>
#include <sched.h>

int UsableProcessorCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return count;
    }
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware > 0 ? int(hardware) : 1;
}

TWorkerPool::TWorkerPool(int threads)
    : TWorkerPool(threads,
                  [](std::function<void()> body) { return std::thread(std::move(body)); }) {}

TWorkerPool::TWorkerPool(int threads, const TThreadStarter& start) {
    // The pool works with any number of threads, none included: those that cannot be
    // started are done without.
    try {
        Workers.reserve(size_t(std::max(threads, 0)));
        for (int k = 0; k < threads; ++k)
            Workers.push_back(start([this] { Work(); }));
    } catch (...) {
        // The threads started so far work on; the destructor ends them.
    }
}

TWorkerPool::~TWorkerPool() {
    {
        std::lock_guard lock(Mutex);
        Stopping = true;
    }
    TaskReady.notify_all();
    for (std::thread& worker : Workers)
        worker.join();
}

void TWorkerPool::Run(std::function<void()>&& task) {
    if (Workers.empty()) {
        task();
        return;
    }
    {
        std::lock_guard lock(Mutex);
        // Moving a function cannot fail; what can is the room for it, found first.
        Tasks.push_back(std::move(task));
    }
    TaskReady.notify_one();
}

void TWorkerPool::Wait() {
    std::unique_lock lock(Mutex);
    TaskEnded.wait(lock, [this] { return Tasks.empty() && Running == 0; });
}

void TWorkerPool::Work() {
    std::unique_lock lock(Mutex);
    for (;;) {
        TaskReady.wait(lock, [this] { return Stopping || !Tasks.empty(); });
        // The tasks handed in before the destructor still run.
        if (Tasks.empty()) return;
        std::function<void()> task = std::move(Tasks.front());
        Tasks.pop_front();
        ++Running;
        lock.unlock();
        task();
        lock.lock();
        --Running;
        if (Tasks.empty() && Running == 0) TaskEnded.notify_all();
    }
}
