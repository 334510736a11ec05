#pragma once
#include <cstdint>
#include <vector>

#include "core/shared/Currency.h"
#include "core/chips/cChip.h"

// An ordered pile of chips. Equal chips next to each other are kept as one
// run with a count, so a pile for any amount of money stays small.
class cChips {
public:
    // A new chip with every field 0 at the end; the caller sets Value.
    cChip& Add();
    // `count` chips of one value at the end.
    void Add(std::int16_t value, std::int64_t count = 1);
    // Removes the first chip of that value; nothing when there is none.
    void Remove(std::int32_t theValue);
    // 1-based position.
    const cChip& Item(std::int64_t position) const;
    std::int64_t Count() const { return count_; }
    // Chips of one value.
    std::int64_t CountOf(std::int16_t value) const;
    // Exact value: whole units, and half a unit for each half-unit chip.
    Currency TotalValue() const;

    struct Run { cChip chip; std::int64_t count; };
    const std::vector<Run>& Runs() const { return runs_; }
    void Clear() { runs_.clear(); count_ = 0; }

    // Enumeration over single chips in insertion order.
    class const_iterator {
    public:
        using value_type = cChip;
        const_iterator(const std::vector<Run>* runs, std::size_t run, std::int64_t i) : runs_(runs), run_(run), i_(i) {}
        const cChip& operator*() const { return (*runs_)[run_].chip; }
        const_iterator& operator++() { if (++i_ >= (*runs_)[run_].count) { ++run_; i_ = 0; } return *this; }
        bool operator==(const const_iterator& o) const { return run_ == o.run_ && i_ == o.i_; }
    private:
        const std::vector<Run>* runs_;
        std::size_t run_;
        std::int64_t i_;
    };
    const_iterator begin() const { return {&runs_, 0, 0}; }
    const_iterator end() const { return {&runs_, runs_.size(), 0}; }

private:
    std::vector<Run> runs_;
    std::int64_t count_ = 0;
};
