#pragma once
// The chat window's tabs and the private-chat side area's tabs.
#include <cstdint>

enum class eChatUITabType : std::int32_t {
  eCUITT_CrossServer = 1,
  eCUITT_ThisServer = 2,
  eCUITT_Consortia = 3,
  eCUITT_Whipser = 4,
  eCUITT_System = 5,
};

enum class ePrivateChatUITabType : std::int32_t {
  ePCUITT_Least = 1,
  ePCUITT_Friend = 2,
};
