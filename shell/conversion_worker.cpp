/*
 * Passes runs of values to one thread through state_: start() sets Working, work() converts and
 * returns it to Idle, and wait() blocks until then. The spans are plain members, published by the
 * release store and acquire load of state_. A second start() therefore needs a wait() before it.
 */
#include "shell/conversion_worker.h"

#include <csignal>
#include <pthread.h>

namespace shell {

ConversionWorker::ConversionWorker(const BatchConverter& converter)
    : converter_(converter), thread_([this] { work(); }) {}

ConversionWorker::~ConversionWorker() {
    // Without this wait, work() could store Idle over Stopping after its run, and join() would
    // never return.
    wait();
    state_.store(Stopping, std::memory_order_release);
    state_.notify_one();
    thread_.join();
}

void ConversionWorker::start(std::span<const double> xs, std::span<BatchConversion> conversions) {
    xs_ = xs;
    conversions_ = conversions;
    state_.store(Working, std::memory_order_release);
    state_.notify_one();
}

void ConversionWorker::wait() {
    for (State s = state_.load(std::memory_order_acquire); s == Working;
         s = state_.load(std::memory_order_acquire))
        state_.wait(Working, std::memory_order_acquire);
}

void ConversionWorker::work() {
    // Signals are for the thread that owns the terminal and the output, never this one.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    for (;;) {
        state_.wait(Idle, std::memory_order_acquire);
        if (state_.load(std::memory_order_acquire) == Stopping) return;
        converter_.convertAll(xs_, conversions_);
        state_.store(Idle, std::memory_order_release);
        state_.notify_one();
    }
}

} // namespace shell
