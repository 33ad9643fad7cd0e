#pragma once
// A thread that converts one run of values at a time for the thread that reads and writes the
// rows: while it converts a run, the caller reads the next one and writes the one before. It
// waits without using the processor when it has nothing to do.
#include "shell/batch_run.h"

#include <atomic>
#include <span>
#include <thread>

namespace shell {

class ConversionWorker {
  public:
    explicit ConversionWorker(const BatchConverter& converter);
    ~ConversionWorker(); // waits for the run in hand, then ends the thread
    ConversionWorker(const ConversionWorker&) = delete;
    ConversionWorker& operator=(const ConversionWorker&) = delete;

    // Starts converting xs into conversions; both stay untouched by the caller until wait().
    void start(std::span<const double> xs, std::span<BatchConversion> conversions);
    void wait(); // until the run started last is converted

  private:
    enum State { Idle, Working, Stopping };
    void work();

    const BatchConverter& converter_;
    std::span<const double> xs_;
    std::span<BatchConversion> conversions_;
    std::atomic<State> state_{Idle};
    std::thread thread_;
};

} // namespace shell
