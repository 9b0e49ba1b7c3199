/*
 * Checks the life of a piece of background work: Start runs it and hands back a Job, Settle waits
 * for pieces to end, and Collect makes their end visible to the jobs and to Busy. Dropping a Job
 * or destroying the BackgroundWork asks the piece to stop through its token.
 */
#include "platform/background_work.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <stdexcept>

#include "support/console_capture.h"
#include "support/patience.h"

namespace quendale {
namespace {

using namespace std::chrono_literals;

// Gives up with a failure after a while, so a missing stop request does not hang the whole run.
void WaitForStop(const std::stop_token& stop) {
    EXPECT_TRUE(Eventually([&] { return stop.stop_requested(); })) << "the piece was never asked to stop";
}

TEST(BackgroundWork, ResultsShowOnlyOnceTheyAreCollected) {
    std::array<int, 8> results{};
    BackgroundWork work;
    std::vector<BackgroundWork::Job> jobs;
    jobs.reserve(results.size());
    for (int& result : results) jobs.push_back(work.Start([&result](std::stop_token) { result = 7; }));

    work.Settle(1min);
    // The pieces have ended by now, yet no job may say so before Collect has run.
    EXPECT_FALSE(std::ranges::any_of(jobs, &BackgroundWork::Job::Finished));
    work.Collect();
    EXPECT_TRUE(std::ranges::all_of(jobs, &BackgroundWork::Job::Finished));
    EXPECT_THAT(results, testing::Each(7));
    EXPECT_FALSE(work.Busy());
}

TEST(BackgroundWork, DroppingOrReplacingAJobStopsIt) {
    BackgroundWork work;
    {
        BackgroundWork::Job job = work.Start(WaitForStop);
        // The assignment drops the first job and the end of the block drops the second, so both
        // pieces must see a stop.
        job = work.Start(WaitForStop);
    }
    work.Settle(1min);
    work.Collect();
    EXPECT_FALSE(work.Busy());
}

TEST(BackgroundWork, WaitsForAnEndlessPieceOnceAndStopsItAtTheEnd) {
    std::atomic<bool> ended = false;
    // Outlives the work below, so the stop cannot come from dropping the job.
    BackgroundWork::Job job;
    {
        BackgroundWork work;
        job = work.Start([&](std::stop_token stop) {
            WaitForStop(stop);
            ended = true;
        });
        work.Settle(1ms);
        // Must return at once, since the wait above has already given up on this piece; a second
        // full wait would take a day.
        work.Settle(24h);
        work.Collect();
        EXPECT_FALSE(job.Finished());
    }
    EXPECT_TRUE(ended);
}

TEST(BackgroundWork, TheEndWaitsOnlyBrieflyForAPieceThatNoStopReaches) {
    std::promise<void> release;
    // Shared with the piece, which may still run after the BackgroundWork and its scope are gone.
    const auto held = std::make_shared<std::promise<void>>();
    std::future<void> pieceEnded = held->get_future();
    std::future<void> workEnded = std::async(std::launch::async, [gate = release.get_future().share(), held] {
        BackgroundWork work;
        const auto job = work.Start([gate, held](std::stop_token) {
            gate.wait();
            held->set_value();
        });
    });

    const bool workEndedFirst = workEnded.wait_for(10s) == std::future_status::ready &&
                                pieceEnded.wait_for(0s) == std::future_status::timeout;
    // Comes before the checks because the future of std::async blocks when destroyed, and the
    // piece has to be let go either way.
    release.set_value();
    EXPECT_TRUE(workEndedFirst);
    EXPECT_EQ(pieceEnded.wait_for(10s), std::future_status::ready);
}

TEST(BackgroundWork, WhatAPieceThrowsIsLoggedByTheCollector) {
    ConsoleCapture log;
    BackgroundWork work;
    const auto job = work.Start([](std::stop_token) { throw std::runtime_error("broken"); });
    work.Settle(1min);
    work.Collect();
    EXPECT_TRUE(job.Finished());
    EXPECT_THAT(log.TakeExceptions(), testing::ElementsAre(testing::HasSubstr("broken")));
}

}  // namespace
}  // namespace quendale
