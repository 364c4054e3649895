#pragma once
// Fixed names shared by the layers below and above asset delivery.
#include <string_view>

struct ResourceNames {
  // Name of the streaming-assets folder; also the salt of every hashed bundle name.
  static constexpr std::string_view GET_STREAMASSETS_PATHNAME = "7D2B9E40-3F6A-4C81-95E2-B04A1C6F8D35";
};
