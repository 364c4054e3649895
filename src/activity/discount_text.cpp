#include "activity/discount_text.h"

#include <cfenv>
#include <cmath>
#include <charconv>

namespace activity {

std::optional<double> DiscountRate(double price, std::uint32_t listPrice) {
  if (listPrice == 0) return std::nullopt;
  // The hundredths as a whole number first, so the tenfold result is the double nearest the
  // decimal and prints without a binary tail.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double hundredths = std::nearbyint(price / static_cast<double>(listPrice) * 100.0);
  std::fesetround(mode);
  return hundredths / 10.0;
}

std::optional<std::string> DiscountRateText(double price, std::uint32_t listPrice) {
  const std::optional<double> rate = DiscountRate(price, listPrice);
  if (!rate) return std::nullopt;
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, *rate).ptr;
  return std::string(text, end);
}

}  // namespace activity
