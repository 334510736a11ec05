#pragma once

// A pause keeps the windows painting while user input waits until it ends.
class Pauses {
public:
    virtual ~Pauses() = default;
    virtual void Sleep(int milliseconds) = 0;
    // A pause that the player's key or click cuts short: true when one came
    // (the key or click itself is held and handled after the wait).
    virtual bool SleepUntilInput(int milliseconds)
    {
        Sleep(milliseconds);
        return false;
    }
};
