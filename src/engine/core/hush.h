#pragma once

namespace hamletry {

/// Mutes the standard error stream for as long as it lives. The system's display and sound libraries complain there
/// of every device that they try and do not find, which tells a player nothing.
class Hush {
public:
    Hush();
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush();

private:
    int realStream;
};

}  // namespace hamletry
