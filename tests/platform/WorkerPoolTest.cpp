#include "platform/WorkerPool.h"

#include "common/MemoryCeiling.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <system_error>

// A pool whose threads cannot all be started works with those that could be, and a task
// that cannot be handed in is left to its caller.

namespace {

// Starts threads until `startable` have been started, then fails as `fail` does.
TThreadStarter FailingAfter(int startable, void (*fail)()) {
    auto started = std::make_shared<int>(0);
    return [=](std::function<void()> body) {
        if (*started == startable) fail();
        ++*started;
        return std::thread(std::move(body));
    };
}

void NoThreadLeft() {
    throw std::system_error(EAGAIN, std::generic_category(), "pthread_create");
}
void NoMemoryLeft() {
    throw std::bad_alloc();
}
void SomethingElse() {
    throw std::runtime_error("refused");
}

// Blocks the tasks that wait on it until it is opened.
class TGate {
public:
    void Pass() {
        std::unique_lock lock(Mutex);
        Opened.wait(lock, [this] { return IsOpen; });
    }
    void Open() {
        {
            std::lock_guard lock(Mutex);
            IsOpen = true;
        }
        Opened.notify_all();
    }

private:
    std::mutex Mutex;
    std::condition_variable Opened;
    bool IsOpen = false;
};

} // namespace

TEST(WorkerPool, ThreadsThatCannotBeStartedAreDoneWithout) {
    struct Case {
        const char* what;
        int threads, startable;
        void (*fail)();
    } cases[] = {
        {"no thread at all", 4, 0, NoThreadLeft},
        {"the first of four", 4, 1, NoThreadLeft},
        {"three of four, then memory ran out", 4, 3, NoMemoryLeft},
        {"two, then any other failure", 3, 2, SomethingElse},
        {"every thread", 3, 3, NoThreadLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::atomic<int> ran{0};
        std::set<std::thread::id> threads;
        std::mutex mutex;
        {
            TWorkerPool pool(c.threads, FailingAfter(c.startable, c.fail));
            ASSERT_EQ(pool.Threads(), c.startable);
            for (int k = 0; k < 200; ++k)
                pool.Run([&] {
                    ++ran;
                    std::lock_guard lock(mutex);
                    threads.insert(std::this_thread::get_id());
                });
            pool.Wait();
            EXPECT_EQ(ran.load(), 200);
            // The tasks ran on the threads started, or at once on this one without any.
            EXPECT_LE(threads.size(), size_t(std::max(c.startable, 1)));
            EXPECT_EQ(threads.count(std::this_thread::get_id()), c.startable == 0 ? 1u : 0u);
            // Handed in without waiting: the destructor lets them end.
            for (int k = 0; k < 50; ++k)
                pool.Run([&] { ++ran; });
        }
        EXPECT_EQ(ran.load(), 250);
    }
}

TEST(WorkerPool, ATaskThatCannotBeHandedInIsLeftAsItWas) {
    std::atomic<int> ran{0};
    TGate gate;
    TWorkerPool pool(1);
    ASSERT_EQ(pool.Threads(), 1);
    // The one thread waits, so that every later task is kept until the gate opens.
    pool.Run([&] { gate.Pass(); });
    std::function<void()> task = [&] { ++ran; };
    int handedIn = 0;
    bool refused = false;
    {
        // Without any memory left, tasks are kept in the room there is, until a task needs
        // more.
        TMemoryCeiling ceiling(0);
        for (int k = 0; k < 10000 && !refused; ++k) {
            std::function<void()> copy = task;
            try {
                pool.Run(std::move(copy));
                ++handedIn;
            } catch (const std::bad_alloc&) {
                refused = true;
                task = std::move(copy);
            }
        }
    }
    ASSERT_TRUE(refused);
    gate.Open();
    pool.Wait();
    EXPECT_EQ(ran.load(), handedIn) << "the refused task has not run";
    ASSERT_TRUE(task) << "the refused task is still the caller's";
    task();
    EXPECT_EQ(ran.load(), handedIn + 1);
}
