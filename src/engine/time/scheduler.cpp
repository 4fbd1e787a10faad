/*
 * Keeps delayed calls, routines and delayed destruction as jobs in one map, ordered by due time.
 * RunDue takes the due jobs out and runs them; each answers with its next due time and goes back
 * into the map, or with nothing and ends. Tasks share the job's `pending` flag, so cancelling only
 * marks the job, which is then passed over when its time comes.
 */
#include "engine/time/scheduler.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace hamletry {
namespace {

/// Six frames of 1/60 s make a tenth of a second, whichever way the floats round.
constexpr double Tolerance = 1e-5;

struct Job {
    Ref<Referable> owner;
    // Points at a counter inside the owner. Once that counter differs from `round`, the job is no
    // longer wanted; null means that no counter applies.
    const std::uint32_t* ownersRound = nullptr;
    std::uint32_t round = 0;
    /// Does the work, and tells when to come back.
    std::function<std::optional<double>(double due)> run;
    std::uint64_t scheduledInFrame = 0;
    bool pending = true;

    // The owner is checked before the counter is read, as the counter lives inside it.
    bool IsWanted() const { return pending && owner && (!ownersRound || *ownersRound == round); }
};
using JobPtr = std::shared_ptr<Job>;

std::multimap<double, JobPtr> jobs;

Task TaskOf(const JobPtr& job) { return Task(std::shared_ptr<bool>(job, &job->pending)); }

void Schedule(const JobPtr& job, double due) {
    job->scheduledInFrame = Time::Frame();
    jobs.emplace(due, job);
}

void Run(const JobPtr& job, double due) {
    std::optional<double> next;
    // An unwanted job leaves `next` empty and so ends here. A job that is cancelled during its own
    // run may still be put back, and ends at its next turn.
    if (job->IsWanted()) Guarded([&] { next = job->run(due); });
    if (next)
        Schedule(job, *next);
    else
        job->pending = false;
}

}  // namespace

Task Scheduler::Call(Component& owner, float delay, float period, std::function<void()> action) {
    const auto run = [period, action = std::move(action)](double due) -> std::optional<double> {
        Guarded(action);
        if (period <= 0) return std::nullopt;
        // Counting from the due time keeps lateness from adding up: due at 1.0 with a period of
        // 0.1 and run at 1.05, it comes next at 1.1. Run at 1.5, it comes next at 1.5, so missed
        // calls are not made up one by one.
        return std::max(due + period, Time::Now());
    };
    const auto job = std::make_shared<Job>(owner, &owner.invokeRound, owner.invokeRound, run);
    Schedule(job, Time::Now() + delay);
    return TaskOf(job);
}

Task Scheduler::Start(Component& owner, Routine routine) {
    // Shared because std::function needs a copyable callable, and a Routine can only be moved.
    const auto run = [routine = std::make_shared<Routine>(std::move(routine))](double) -> std::optional<double> {
        if (!routine->Resume()) return std::nullopt;
        return Time::Now() + routine->Wait();
    };
    const auto job = std::make_shared<Job>(owner, &owner.routineRound, owner.routineRound, run);
    // The routine runs up to its first wait before Start returns, so the task may already have
    // ended.
    Run(job, Time::Now());
    return TaskOf(job);
}

void Scheduler::DestroyLater(Object& object, float delay) {
    const auto run = [&object](double) {
        object.Destroy();
        return std::optional<double>();
    };
    Schedule(std::make_shared<Job>(object, nullptr, 0, run), Time::Now() + delay);
}

void Scheduler::RunDue() {
    std::vector<std::pair<double, JobPtr>> due;
    for (auto entry = jobs.begin(); entry != jobs.end() && entry->first <= Time::Now() + Tolerance;) {
        // A job put in during this frame stays, even if due: a repeat or a wait of 0 would
        // otherwise run twice in one frame.
        if (entry->second->scheduledInFrame == Time::Frame()) {
            ++entry;
        } else {
            due.emplace_back(*entry);
            entry = jobs.erase(entry);
        }
    }
    // Running a job can add to the map, so this happens after the walk over it. The order is by
    // due time.
    for (const auto& [time, job] : due) Run(job, time);
}

void Scheduler::DropAll() { jobs.clear(); }

}  // namespace hamletry
