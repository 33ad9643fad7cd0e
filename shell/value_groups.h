#pragma once
// The values of a stream waiting for their rows, in groups: once a group is full it is handed
// to a conversion thread, and while that converts it the rows of the group before are written
// and the next group is read. The rows are written in the order the values came, by the
// caller's writer, on the caller's thread.
#include "shell/batch_run.h"
#include "shell/conversion_worker.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace shell {

struct GroupedLine {
    long number = 0;       // the line's, counted from 1
    std::string_view text; // as read
};

class ValueGroups {
  public:
    using Writer = std::function<void(const BatchConversion&, const GroupedLine&)>;
    ValueGroups(const BatchConverter& converter, Writer writer);
    ValueGroups(const ValueGroups&) = delete;
    ValueGroups& operator=(const ValueGroups&) = delete;

    // May write the rows of the values added before it. The text is copied.
    void add(double x, long number, std::string_view text);
    // Converts what is left and writes the rows of every value added so far.
    void drain();

    static constexpr std::size_t groupSize = 4096;

  private:
    struct Group {
        std::array<double, groupSize> values{};
        std::array<long, groupSize> numbers{};
        std::array<std::size_t, groupSize + 1> textStarts{}; // in texts
        std::string texts; // every value's text, one after another
        std::array<BatchConversion, groupSize> conversions{};
        std::size_t count = 0;
    };
    void handOn();
    void finishConverting();
    void write(Group& group);

    const BatchConverter& converter_;
    Writer writer_;
    std::unique_ptr<Group> filling_;
    std::unique_ptr<Group> converting_; // with the worker, when converting_->count > 0
    std::unique_ptr<Group> converted_;  // being written while the worker converts the next
    // Started with the first full group. Declared after the groups, so that it ends (waiting
    // for the group in hand) before they go.
    std::unique_ptr<ConversionWorker> worker_;
    bool noWorker_ = false; // none could be started: groups convert here
};

} // namespace shell
