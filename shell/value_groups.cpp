#include "shell/value_groups.h"

#include <system_error>
#include <utility>

namespace shell {

ValueGroups::ValueGroups(const BatchConverter& converter, Writer writer)
    : converter_(converter), writer_(std::move(writer)), filling_(std::make_unique<Group>()),
      converting_(std::make_unique<Group>()), converted_(std::make_unique<Group>()) {}

void ValueGroups::add(double x, long number, std::string_view text) {
    Group& group = *filling_;
    group.values[group.count] = x;
    group.numbers[group.count] = number;
    group.texts.append(text);
    group.textStarts[++group.count] = group.texts.size();
    if (group.count == groupSize) handOn();
}

void ValueGroups::drain() {
    finishConverting();
    Group& group = *filling_;
    converter_.convertAll({group.values.data(), group.count},
                          {group.conversions.data(), group.count});
    write(group);
}

// The full group goes to the worker once it has converted the one before, whose rows are then
// written while the worker goes on. Without a worker the group is converted here.
void ValueGroups::handOn() {
    if (!worker_ && !noWorker_) {
        try {
            worker_ = std::make_unique<ConversionWorker>(converter_);
        } catch (const std::system_error&) { // no thread to be had
            noWorker_ = true;
        }
    }
    if (noWorker_) {
        drain();
        return;
    }
    if (converting_->count > 0) worker_->wait();
    std::swap(converting_, converted_);
    std::swap(filling_, converting_);
    worker_->start(converting_->values, converting_->conversions);
    write(*converted_);
}

void ValueGroups::finishConverting() {
    if (converting_->count == 0) return;
    worker_->wait();
    write(*converting_);
}

void ValueGroups::write(Group& group) {
    const std::string_view texts = group.texts;
    for (std::size_t i = 0; i < group.count; ++i) {
        const std::size_t start = group.textStarts[i];
        writer_(group.conversions[i],
                {group.numbers[i], texts.substr(start, group.textStarts[i + 1] - start)});
    }
    group.count = 0;
    group.texts.clear();
}

} // namespace shell
