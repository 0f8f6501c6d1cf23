// How the window's pictures reach the X server: over the connection, not in shared memory.
#pragma once

namespace polinetta::ui {

// While alive, the X11 platform that starts sends its images over the connection. With shared
// memory, Qt waits for the server (a round trip, which wakes its event reader too) before it
// repaints a region it sent before the server may have read it: every tick of the clock, and
// every click that repaints what the one before did. Held only while the application object is
// made, which is when Qt reads the setting: a user's own choice stands, and nothing the game
// starts inherits it.
class ImagesOverTheConnection {
public:
    ImagesOverTheConnection();
    ~ImagesOverTheConnection();
    ImagesOverTheConnection(const ImagesOverTheConnection&) = delete;
    ImagesOverTheConnection& operator=(const ImagesOverTheConnection&) = delete;

private:
    bool set_ = false;
};

} // namespace polinetta::ui
