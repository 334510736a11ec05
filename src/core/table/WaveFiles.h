#pragma once
#include <string>

// The wave files beside the program.
namespace WaveFiles {
inline const std::string Shuffle = "cardshuf.wav";
inline const std::string Place = "cardplac.wav";
inline const std::string Flip = "cardflip.wav";
inline const std::string Chips = "chips.wav";
} // namespace WaveFiles
