#pragma once
// The kinds of the main icon bars' icons and of the context button groups.
#include <cstdint>

enum class eMainTopIconItemType : std::int32_t {
  eMTIIT_Mail = 1,
  eMTIIT_Charge = 100,
  eMTIIT_FirstCharge = 101,
  eMTIIT_AtyGiftBag = 102,
  eMTIIT_Welfare = 103,
  eMTIIT_Activity = 104,
  eMTIIT_ShinyPetCome = 105,
  eMTIIT_Festival = 106,
  eMTIIT_LuckyCat = 107,
  eMTIIT_NewerRecruit = 108,
  eMTIIT_Share = 109,
  eMTIIT_Store = 200,
  eMTIIT_OpenRankAty = 201,
  eMTIIT_OpenServ = 202,
  eMTIIT_WarToken = 203,
  eMTIIT_Rank = 204,
  eMTIIT_LotteryEgg = 205,
  eMTIIT_LuckWheel = 206,
  eMTIIT_LeaguePwd = 207,
  eMTIIT_LeagueLotto = 208,
  eMTIIT_Stylish = 209,
  eMTITI_PerfectCatch = 210,
  eMTIIT_Strengthen = 211,
  eMTIIT_Bike = 212,
};

enum class eMainBottomIconItemType : std::int32_t {
  eMBIIT_Computer = 1,
  eMBIIT_Bag = 2,
  eMBIIT_Research = 3,
  eMBIIT_Team = 4,
  eMBIIT_Consortia = 5,
  eMBIIT_Friend = 6,
  eMBIIT_Stylish = 7,
  eMBIIT_RankList = 8,
  eMBIIT_Quest = 100,
  eMBIIT_Fight = 101,
  eMBIIT_League = 102,
};

// The older icon kind; nothing in the client makes one.
enum class eMainIconItemType : std::int32_t {
  eMITT_Bag = 10,
  eMITT_Computer = 11,
  eMITT_Mall = 12,
  eMITT_Activity = 13,
  eMITT_Consortia = 20,
  eMITT_Friend = 21,
  eMITT_Mail = 22,
};

enum class eMainItemButtonType : std::int32_t {
  eMIBT_HideAndShow = 0,
  eMIBT_NpcTalk = 1,
  eMIBT_PickItem = 2,
  eMIBT_Berry = 3,
  eMIBT_ScenePet = 4,
  eMIBT_Fishing = 5,
  eMIBT_FriendInteract = 6,
};

enum class eFishingState : std::int32_t { eFS_None = 0, eFS_Start = 1, eFS_Hook = 2 };

// A target screen that opens on a tab or a category (bag, quest book, store, rankings, friends);
// a screen without it is simply shown.
class IShowByTabUI {
 public:
  virtual ~IShowByTabUI() = default;
  virtual void ShowUIByTabType(std::int32_t _tab) = 0;
};

// A screen its icon opens through its own Show, which may leave the choice to a script screen.
class IShowDefaultUI {
 public:
  virtual ~IShowDefaultUI() = default;
  virtual void Show() = 0;
};

// The activity centre's two entries: the welfare icon's window and the activity icon's window.
class IActivityEntryUI {
 public:
  virtual ~IActivityEntryUI() = default;
  virtual void ShowByWelfare() = 0;
  virtual void ShowByActivity() = 0;
};
