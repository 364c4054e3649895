#pragma once
// The discount of an offer as the shop rows show it: the price paid over the list price, rounded
// to two decimals with halves to the even digit, times ten ("5.3" for 68 of 128). None when the
// list price is 0, so a row without one shows no discount instead of dividing by zero.
#include <cstdint>
#include <optional>
#include <string>

namespace activity {

std::optional<double> DiscountRate(double price, std::uint32_t listPrice);
// The rate in its shortest general form ("5.3", "10", "0.1"); none as above.
std::optional<std::string> DiscountRateText(double price, std::uint32_t listPrice);

}  // namespace activity
