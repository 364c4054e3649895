#pragma once
// List builders of the fashion screens: the slots behind a tab, the owned rows of a tab, the
// offers for sale and one NPC's offers. Static; main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/tables/store_config.h"
#include "core/loop/singleton.h"

enum class eStylishTypeWidgetType : std::int32_t {
  eSTWT_None = 0,
  eSTWT_Hat = 1,
  eSTWT_Body = 2,
  eSTWT_Trousers = 3,
  eSTWT_Bag = 4,
  eSTWT_Shoe = 5,
  eSTWT_Socks = 6,
  eSTWT_Accessory = 7,
};

// The NPC-talk check the offer filters ask of the NPC layer above the bag; filled where the
// client is assembled. Unfilled, no store talk counts as had. An offer's unlock rule is the
// store's own (StoreTool::IsStoreUnlock).
class StylishUnlockPorts : public Singleton<StylishUnlockPorts> {
 public:
  // Whether the player has talked to the NPC's fashion store.
  std::function<bool(std::uint32_t)> isNpcTalked;

  bool IsNpcTalked(std::uint32_t _npcId) const;
};

class StylishUITool {
 public:
  using StylishRows = std::vector<std::shared_ptr<const StylishConfig>>;
  using StoreRows = std::vector<const StylishStoreConfig*>;
  using NpcRows = std::vector<std::shared_ptr<const NpcStylishStoreConfig>>;

  static std::vector<eStylishType> GetStylishTypeList(eStylishTypeWidgetType _tab);
  static StylishRows GetStylishBagCfgList(eStylishTypeWidgetType _tab);
  static StoreRows GetStylishStoreCfgList(ePlayerRoleType _role, eStylishTypeWidgetType _tab);
  static NpcRows GetNpcStylishStoreCfgList(std::uint32_t _npcId, eStylishTypeWidgetType _tab);
  // Whether the offer passes its unlock rule and, when it names one, its NPC talk.
  static bool IsOfferOpen(const StylishStoreConfig& _offer);
  // A name that sorts the grid items by id for ids of any length.
  static std::string ItemObjectName(std::uint32_t _id);
};
