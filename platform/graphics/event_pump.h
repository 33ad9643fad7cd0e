#pragma once
// Waiting in the graphics services: keys from the back end, trapped keys run as handlers, the
// music queue kept playing, the screen shown when it changed.
#include "platform/graphics/graphics.h"
#include "platform/graphics/key_traps.h"
#include "platform/graphics/music.h"

#include <deque>
#include <functional>

namespace platform::graphics {

class EventPump {
  public:
    using Show = std::function<void(bool force)>; // shows the screen if it changed
    EventPump(GraphicsBackend& backend, Show show);

    KeyTraps& traps() { return traps_; }
    MusicQueue& music() { return music_; }

    // A key that is not trapped, or none after timeoutMs (0: only look; < 0: no limit).
    Key takeKey(int timeoutMs);
    // Runs the handlers of the trapped keys that came and keeps the others for takeKey.
    void serviceTraps();
    // Waits until `t` on the monotonic clock, servicing traps and music.
    void waitUntil(double t);
    // Waits until a key comes (kept for takeKey) or timeoutMs pass.
    void idle(int timeoutMs);
    // Throws ProgramExit when the window was closed or a signal asked the program to end.
    void checkClosed() const;

  private:
    Key nextEvent(double deadline); // one wait of the back end, bounded by the music
    void handle(const Key& key);    // trapped: run the handler; else keep it
    double deadlineAfter(int timeoutMs);

    GraphicsBackend& backend_;
    Show show_;
    KeyTraps traps_;
    MusicQueue music_;
    std::deque<Key> typedAhead_;
};

} // namespace platform::graphics
