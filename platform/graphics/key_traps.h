#pragma once
// Function-key traps: which of F1-F10 are caught, and their handlers.
#include "platform/keys.h"

#include <array>
#include <functional>

namespace platform::graphics {

class KeyTraps {
  public:
    void setHandler(int n, std::function<void()> handler);
    void enable(int n);
    void disable(int n);

    // True for a function key whose trap is on: such a key never reaches the program.
    bool catches(const Key& key) const;
    // Runs the handler of a caught key. While a key's handler runs, the same key is held and
    // its handler runs once more when the first returns; other keys' handlers run at once.
    // A handler that throws ends that and takes the held press with it.
    void deliver(const Key& key);

  private:
    struct Trap {
        std::function<void()> handler;
        bool enabled = false;
        bool running = false;
        bool held = false;
    };
    Trap& trap(int n);

    std::array<Trap, 10> traps_;
};

} // namespace platform::graphics
