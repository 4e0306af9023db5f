// SPDX-License-Identifier: MIT
#include "import/ordering_reference.h"

#include "common/program_error.h"
#include "common/text_rules.h"

#include <pthread.h>

#include <cstring>
#include <exception>
#include <limits>
#include <string>

namespace rowstaking::reference {

namespace {

// A 16-bit counter step: leaving the range is the legacy overflow failure.
std::int16_t Step(std::int32_t value, int delta)
{
    // The sum is formed in 32 bits so a step out of range is caught before narrowing. For example,
    // 32767 + 1 = 32768 throws ProgramError naming 32767 instead of wrapping to -32768.
    const std::int32_t next = value + delta;
    if (next > std::numeric_limits<std::int16_t>::max() || next < std::numeric_limits<std::int16_t>::min())
        throw ProgramError("Overflow: an index steps from " + std::to_string(value) + " past the 16-bit range");
    return static_cast<std::int16_t>(next);
}

// Checks an index that arrives in 32 bits, as SortByOffsetSteps receives them. first - 1 with
// first 0 gives -1, which fits.
std::int16_t Narrow(std::int32_t value)
{
    if (value > std::numeric_limits<std::int16_t>::max() || value < std::numeric_limits<std::int16_t>::min())
        throw ProgramError("Overflow: the index " + std::to_string(value) + " does not fit 16 bits");
    return static_cast<std::int16_t>(value);
}

// The suffix digit, converted afresh for every comparison.
double SuffixDigit(const StakePoint& point)
{
    // The last UTF-8 character must be one ASCII digit. "12" gives 2; "", "1A", "1 " and any
    // multi-byte last character throw, the last because its size is not 1.
    const std::string_view last = LastCharacter(point.StationSuffix);
    if (last.size() != 1 || last[0] < '0' || last[0] > '9')
        throw ProgramError("Type mismatch: the station suffix '" + point.StationSuffix + "' of point '" +
                           point.PointNumber + "' does not end in a digit");
    return last[0] - '0';
}

// The point under test is converted before the pivot.
bool After(const StakePoint& x, const StakePoint& pivot)
{
    // The order of the two conversions decides which bad suffix the error names: the point under
    // test before the pivot.
    const double dx = SuffixDigit(x);
    const double dp = SuffixDigit(pivot);
    return dx > dp || (dx == dp && x.StationValue > pivot.StationValue);
}

bool Before(const StakePoint& x, const StakePoint& pivot)
{
    const double dx = SuffixDigit(x);
    const double dp = SuffixDigit(pivot);
    return dx < dp || (dx == dp && x.StationValue < pivot.StationValue);
}

} // namespace

// A partition in which the pivot is held aside while its slot is filled alternately by the
// downward and upward scans. The pivot is then dropped where they meet, at s, and both sides are
// sorted in turn. On ordered or all-level input each split leaves one side empty, so depth grows
// with the range.
void SortByStationSteps(std::vector<StakePoint>& a, std::int16_t first, std::int16_t last)
{
    // Ranges of one point and reversed ones such as (0, -1) return before any suffix is converted,
    // so a bad suffix alone passes.
    if (first >= last) // step 1
        return;
    // A copy, because a[first] is overwritten by step 5.
    const StakePoint pivot = a[first]; // step 2
    std::int16_t i = first;
    std::int16_t j = last;
    std::int16_t s = 0;
    for (;;) {
        // Step 3: downward scan.
        while (After(a[j], pivot)) {
            // The scan stops once j reaches i, where the current hole is.
            j = Step(j, -1);
            if (!(j > i))
                break;
        }
        if (j <= i) { // step 4
            a[i] = pivot;
            s = i;
            break;
        }
        // a[j] is now duplicated; the upward scan fills the hole left at j.
        a[i] = a[j]; // step 5
        i = Step(i, +1);
        // Step 6: upward scan; the first test is made even when i equals j.
        while (Before(a[i], pivot)) {
            i = Step(i, +1);
            if (!(i < j))
                break;
        }
        if (i >= j) { // step 7
            // s is the pivot's final index; everything at or below s - 1 is not after it, and
            // everything from s + 1 is not before it.
            i = j;
            a[j] = pivot;
            s = j;
            break;
        }
        a[j] = a[i]; // step 8
    }
    // With s at 32,767, Step(s, +1) throws Overflow, which is the failure the tests expect when
    // the pivot lands on the last 16-bit index.
    SortByStationSteps(a, first, Step(s, -1)); // step 9
    SortByStationSteps(a, Step(s, +1), last);
}

// A two-way pass sort. Each upward pass carries a larger record up past smaller ones, and each
// downward pass carries a smaller one down. After each pass the range shrinks to just inside where
// the last carried record landed. A record stops at the first offset not smaller (or not larger),
// so equal offsets keep their order.
void SortByOffsetSteps(std::vector<StakePoint>& points, std::int32_t first, std::int32_t last)
{
    while (first < last) {
        // Upward pass.
        std::int16_t lastDrop = Narrow(first - 1);
        std::int16_t i = Narrow(first + 1);
        while (i <= last) {
            if (points[i - 1].Offset > points[i].Offset) {
                const StakePoint carried = points[i - 1];
                do {
                    points[i - 1] = points[i];
                    i = Step(i, +1);
                } while (!(i > last || points[i].Offset >= carried.Offset));
                points[i - 1] = carried;
                // Everything above the landing place is already in order, so the next pass need
                // not reach it.
                lastDrop = Step(i, -1);
                i = Step(i, +1);
            } else {
                i = Step(i, +1);
            }
        }
        last = lastDrop - 1;
        // Downward pass.
        std::int16_t firstDrop = Narrow(last + 1);
        std::int16_t j = Narrow(last - 1);
        while (j >= first) {
            if (points[j + 1].Offset < points[j].Offset) {
                const StakePoint carried = points[j + 1];
                do {
                    points[j + 1] = points[j];
                    j = Step(j, -1);
                } while (!(j < first || points[j].Offset <= carried.Offset));
                points[j + 1] = carried;
                // Everything below the landing place is already in order.
                firstDrop = Step(j, +1);
                j = Step(j, -1);
            } else {
                j = Step(j, -1);
            }
        }
        first = firstDrop + 1;
    }
}

// Runs work on a new pthread with a 512 MiB stack and waits for it. An exception cannot leave the
// thread's entry function, so it is kept in job.failure and rethrown here on the calling thread.
void RunWithLargeStack(const std::function<void()>& work)
{
    struct Job {
        const std::function<void()>* work;
        std::exception_ptr failure;
    } job{&work, nullptr};

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // Reserved address space only; pages are committed as the recursion reaches them.
    pthread_attr_setstacksize(&attributes, std::size_t{512} << 20);
    pthread_t thread;
    // The lambda captures nothing, so it converts to the plain function pointer pthread_create
    // takes. job lives in this frame and stays valid because the join comes before return.
    const int started = pthread_create(
        &thread, &attributes,
        [](void* argument) -> void* {
            auto* running = static_cast<Job*>(argument);
            try {
                (*running->work)();
            } catch (...) {
                running->failure = std::current_exception();
            }
            return nullptr;
        },
        &job);
    // The attributes are only read while the thread is created, so they can be destroyed before
    // the join.
    pthread_attr_destroy(&attributes);
    // pthread_create returns its error number instead of setting errno, hence strerror(started).
    if (started != 0)
        throw std::runtime_error(std::string("cannot start a thread with a large stack: ") + std::strerror(started));
    pthread_join(thread, nullptr);
    if (job.failure)
        std::rethrow_exception(job.failure);
}

} // namespace rowstaking::reference
