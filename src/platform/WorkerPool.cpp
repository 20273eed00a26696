#include "platform/WorkerPool.h"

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

TWorkerPool::TWorkerPool(int threads) {
    for (int k = 0; k < threads; ++k)
        Workers.emplace_back([this] { Work(); });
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

void TWorkerPool::Run(std::function<void()> task) {
    if (Workers.empty()) {
        task();
        return;
    }
    {
        std::lock_guard lock(Mutex);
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
