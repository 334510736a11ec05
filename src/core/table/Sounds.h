#pragma once
#include <string>

// Wave files in the application folder, played to their end.
class Sounds {
public:
    virtual ~Sounds() = default;
    // Returns when the sound has finished; at once when it cannot play.
    virtual void PlaySync(const std::string& waveFile) = 0;
};
