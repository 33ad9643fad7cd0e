#pragma once
// The one display error the window's own end can cause, kept from ending the program.

namespace platform::graphics {

// SDL wakes its wait for events with a message sent to the window over a second connection to
// the display. When the window is destroyed (Esc, the window closed) just as such a wake-up is on
// its way, the display refuses it (BadWindow), and Xlib's default handler would end the program
// there, with status 1 and a message, instead of in order. From this call on, that refusal is
// ignored; every other error goes on to the handler that was in place before. Called before SDL
// starts its video, so that the handler SDL puts back as it ends is this one. Calls after the
// first change nothing.
void ignoreWakeUpsOfAClosedWindow();

} // namespace platform::graphics
