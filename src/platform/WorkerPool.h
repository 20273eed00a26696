#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// The processors that this process may run on (its affinity mask, which `taskset` narrows),
/// at least 1.
int UsableProcessorCount();

/// A fixed number of threads that run the tasks handed to them, in the order handed in.
/// With no threads, Run runs each task at once on the calling thread. Tasks must catch their
/// own exceptions. The destructor lets the tasks handed in end, then ends the threads.
class TWorkerPool {
public:
    explicit TWorkerPool(int threads);
    ~TWorkerPool();
    TWorkerPool(const TWorkerPool&) = delete;
    TWorkerPool& operator=(const TWorkerPool&) = delete;

    int Threads() const { return int(Workers.size()); }
    /// Hands in a task.
    void Run(std::function<void()> task);
    /// Returns once every task handed in so far has ended.
    void Wait();

private:
    void Work();

    std::vector<std::thread> Workers;
    std::mutex Mutex;
    std::condition_variable TaskReady, TaskEnded;
    std::deque<std::function<void()>> Tasks;
    size_t Running = 0;
    bool Stopping = false;
};
