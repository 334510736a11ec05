#pragma once

// What a hand tells the table when money changes on it: the table redraws
// the bet chips, sounds the chips and shows the bet.
class HandHost {
public:
    // The house took the bet (or half of it, on a surrender).
    virtual void HandPaidIn() = 0;
    // The house paid the bet.
    virtual void HandPaidOut() = 0;

protected:
    ~HandHost() = default;
};
