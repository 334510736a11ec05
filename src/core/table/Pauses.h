#pragma once

// A pause keeps the windows painting while user input waits until it ends.
class Pauses {
public:
    virtual ~Pauses() = default;
    virtual void Sleep(int milliseconds) = 0;
};
