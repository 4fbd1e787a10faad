/*
 * Advances a chain of nested coroutines from the innermost outwards, and goes on with an outer one
 * in the same call once its inner one has ended.
 */
#include "engine/time/routine.h"

namespace hamletry {

bool Routine::Resume() {
    promise_type& promise = handle.promise();
    do {
        if (promise.inner && promise.inner->Resume()) {
            promise.wait = promise.inner->Wait();
            return true;
        }
        // Cleared before resuming, because the coroutine may set it anew by awaiting another
        // routine.
        promise.inner = nullptr;
        handle.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
    } while (promise.inner);
    return !handle.done();
}

}  // namespace hamletry
