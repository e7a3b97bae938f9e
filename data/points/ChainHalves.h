#pragma once
// A pass over a long list by two threads at once, each taking one half of the chain: such a
// pass is bound by reading memory, which two cores do faster than one. The halves are fixed by
// a middle point that an earlier pass noted on its way (one point in, with n points, n / 2 are
// behind it), so the sums come out the same every time.

#include <array>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>

#include "data/points/VellData.h"

namespace ChainHalves {

// Lists shorter than this are walked by one thread: handing half over costs more than it saves.
constexpr std::int32_t kSplitFrom = 1 << 16;

// The thread that sums second halves, started once and kept: starting a thread for every pass
// would cost a good part of what the pass saves.
class Helper {
public:
    static Helper& Get() {
        static Helper helper;
        return helper;
    }

    // Runs job on the helper while `mine` runs here; returns when both are done, also when
    // `mine` throws. One caller at a time; `job` must not throw.
    void Both(const std::function<void()>& job, const std::function<void()>& mine) {
        const std::lock_guard<std::mutex> one(caller_);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            job_ = &job;
        }
        changed_.notify_all();
        // The job reads what the caller holds: the caller waits for it whichever way it leaves.
        struct Wait {
            Helper& helper;
            ~Wait() {
                std::unique_lock<std::mutex> lock(helper.mutex_);
                helper.changed_.wait(lock, [this] { return helper.job_ == nullptr; });
            }
        } wait{*this};
        mine();
    }

    ~Helper() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

private:
    Helper() : thread_([this] { Work(); }) {}

    void Work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stop_ || job_ != nullptr; });
            if (stop_) return;
            lock.unlock();
            (*job_)();
            lock.lock();
            job_ = nullptr;
            changed_.notify_all();
        }
    }

    std::mutex caller_, mutex_;
    std::condition_variable changed_;
    const std::function<void()>* job_ = nullptr;
    bool stop_ = false;
    std::thread thread_;
};

// walk(from, to) over the whole chain from `first` (`to` nullptr: to its end), the half from
// `middle` (when not nullptr) on the helper thread; both halves' results, the second made by
// default when there is no middle.
template <class Walk>
auto Halves(const VellData::Point* first, const VellData::Point* middle, const Walk& walk) {
    std::array<decltype(walk(first, first)), 2> results{};
    if (middle == nullptr) {
        results[0] = walk(first, nullptr);
        return results;
    }
    Helper::Get().Both([&] { results[1] = walk(middle, nullptr); }, [&] { results[0] = walk(first, middle); });
    return results;
}

// The middle to split a pass over d at, or nullptr when d is too short to be worth it.
inline const VellData::Point* SplitAt(const VellData::Data& d) { return d.mn >= kSplitFrom ? d.Middle() : nullptr; }

}  // namespace ChainHalves
