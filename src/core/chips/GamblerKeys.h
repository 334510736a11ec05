#pragma once

// Section and keys of a gambler file.
namespace GamblerKeys {
inline constexpr const char* Section = "Gambler";
inline constexpr const char* Name = "Name";
inline constexpr const char* CurrentStake = "CurrentStake";
inline constexpr const char* CurrentBalance = "CurrentBalance";
inline constexpr const char* BalanceHigh = "BalanceHigh";
inline constexpr const char* BalanceLow = "BalanceLow";
inline constexpr const char* Hands = "Hands";
inline constexpr const char* Wins = "Wins";
inline constexpr const char* Losses = "Losses";
inline constexpr const char* Pushes = "Pushes";
inline constexpr const char* BlackJacks = "BlackJacks";
inline constexpr const char* Surrenders = "Surrenders";
} // namespace GamblerKeys
