#include "core/chips/cChips.h"

#include <stdexcept>

cChip& cChips::Add()
{
    runs_.push_back({cChip{}, 1});
    ++count_;
    return runs_.back().chip;
}

void cChips::Add(std::int16_t value, std::int64_t count)
{
    if (count <= 0)
        return;
    cChip c;
    c.Value(value);
    // Only chips alike in every field share a run.
    if (!runs_.empty() && runs_.back().chip == c)
        runs_.back().count += count;
    else
        runs_.push_back({c, count});
    count_ += count;
}

void cChips::Remove(std::int32_t theValue)
{
    for (auto it = runs_.begin(); it != runs_.end(); ++it) {
        if (it->chip.Value() == theValue) {
            if (--it->count == 0)
                runs_.erase(it);
            --count_;
            return;
        }
    }
}

const cChip& cChips::Item(std::int64_t position) const
{
    if (position < 1 || position > count_)
        throw std::out_of_range("Chip position " + std::to_string(position) + " is outside the pile.");
    std::int64_t left = position - 1;
    for (const Run& r : runs_) {
        if (left < r.count)
            return r.chip;
        left -= r.count;
    }
    throw std::out_of_range("Chip position outside the pile.");
}

std::int64_t cChips::CountOf(std::int16_t value) const
{
    std::int64_t n = 0;
    for (const Run& r : runs_)
        if (r.chip.Value() == value)
            n += r.count;
    return n;
}

Currency cChips::TotalValue() const
{
    Currency total;
    for (const Run& r : runs_) {
        if (r.chip.Value() == 0)
            total += Currency::FromTicks(Currency::Scale / 2).Times(r.count);
        else
            total += Currency::FromUnits(r.chip.Value()).Times(r.count);
    }
    return total;
}
