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

/// Starts a thread that runs `body`, or raises (std::system_error, std::bad_alloc) when the
/// system cannot start one.
using TThreadStarter = std::function<std::thread(std::function<void()> body)>;

/// Up to a fixed number of threads that run the tasks handed to them, in the order handed in.
/// With no threads, Run runs each task at once on the calling thread. Tasks must catch their
/// own exceptions. The destructor lets the tasks handed in end, then ends the threads.
class TWorkerPool {
public:
    /// Starts `threads` threads, or as many of them as the system can start (memory or the
    /// process's thread limit may run out): Threads() tells how many.
    explicit TWorkerPool(int threads);
    /// The same with the threads started by `start`.
    TWorkerPool(int threads, const TThreadStarter& start);
    ~TWorkerPool();
    TWorkerPool(const TWorkerPool&) = delete;
    TWorkerPool& operator=(const TWorkerPool&) = delete;

    int Threads() const { return int(Workers.size()); }
    /// Hands in a task. When there is no memory to keep it, raises std::bad_alloc with
    /// `task` left as it was and not run.
    void Run(std::function<void()>&& task);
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
