#pragma once
// Money on the local server is integer cents in the pay ledger and the orders. A table or schedule
// price (price units, the charge table's language column) becomes cents here, and a record that
// carries an amount gets it here, once: whole price units for the integer fields (the pay total,
// today's pay), price units for the VIP record's float.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace money {

// A price of the tables or the schedule; a price that is not a finite, non-negative number is 0.
inline std::int64_t Cents(float price) {
  if (!std::isfinite(price) || price <= 0.0f) return 0;
  return std::llround(static_cast<double>(price) * 100.0);
}

// The whole price units of an amount, rounded down, as the integer records carry them.
inline std::uint32_t WholeUnits(std::int64_t cents) {
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(cents / 100, 0, UINT32_MAX));
}

// The amount in price units, for the one float record (the VIP state).
inline float Units(std::int64_t cents) { return static_cast<float>(static_cast<double>(cents) / 100.0); }

// A price-unit threshold reached by an amount, compared as the client compares it: the whole units
// it was shown against the threshold, as floats.
inline bool Reaches(std::int64_t cents, float threshold) { return static_cast<float>(WholeUnits(cents)) >= threshold; }

}  // namespace money
