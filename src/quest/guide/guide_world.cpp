/*
 * Answers the guide's questions about the game by asking the manager singletons at the moment of
 * each call. GameGuideWorld has no fields, so it caches nothing between frames. An absent UI, room
 * or pet becomes false or an empty optional where the code tests for it, which lets guide routines
 * poll while screens and battles come and go. The class is local to this file, and callers get it
 * through MakeGameGuideWorld().
 */
#include "quest/guide/guide_world.h"

#include "config/tables/guide_config.h"
#include "battle/manager/fight_mgr.h"
#include "battle/object/pet_object.h"
#include "battle/room/fight_room.h"
#include "core/loop/stage_mgr.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "mainui/hud/icons/main_item_button_mgr.h"
#include "mainui/hud/icons/main_top_icon_container.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "net/values/misc_mgr.h"
#include "npc/talk/movie_talk_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "proto/pet.pb.h"
#include "quest/manager/quest_mgr.h"
#include "quest/walk/quest_auto_walk_mgr.h"
#include "ui/ui_mgr.h"
#include "world/player/player_mgr.h"
#include "world/walk/walk_mgr.h"

namespace {

class GameGuideWorld final : public IGuideWorld {
 public:
  bool IsMainStage() override { return StageMgr::Instance().GetCurrentGameStage() == eGS_Main; }
  bool IsFightStage() override { return StageMgr::Instance().GetCurrentGameStage() == eGS_Fight; }
  bool IsInSwitchStage() override { return StageMgr::Instance().IsInSwitchStage(); }
  bool IsCanWalk() override { return WalkMgr::Instance().IsCanWalk(); }
  bool IsMainIconUIVisible() override {
    BaseUI* ui = UIMgr::Instance().GetUI("MainIconUI");
    return ui != nullptr && ui->IsVisible();
  }
  bool HasUI(const std::string& _name) override { return UIMgr::Instance().GetUI(_name) != nullptr; }
  // Stricter than IsUIVisible(): a visible screen that is still animating is not ready, so a step
  // waiting for it holds until the animation ends.
  bool IsUIReady(const std::string& _name) override {
    BaseUI* ui = UIMgr::Instance().GetUI(_name);
    return ui != nullptr && ui->IsVisible() && !ui->IsUIAnimating();
  }
  // Each pointer is tested before the next is followed, so a missing UI or container reads as not
  // expanded.
  bool IsTopIconExpand() override {
    MainIconUI* ui = MainIconUI::Instance();
    return ui != nullptr && ui->GetTopIconContainer() != nullptr && ui->GetTopIconContainer()->IsExpand();
  }
  bool IsItemButtonExpand() override {
    MainIconUI* ui = MainIconUI::Instance();
    return ui != nullptr && ui->GetMainItemBtnMgr() != nullptr && ui->GetMainItemBtnMgr()->IsExpand();
  }
  std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> GetTeamPetRunes() override {
    std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> team;
    for (const auto& [pos, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
      std::vector<std::uint32_t> runes;
      if (pet != nullptr) {
        for (const auto& rune : pet->runedata()) runes.push_back(rune.pos());
      }
      // Runs for a null pet too: its position stays in the result with an empty rune list.
      team.emplace_back(pos, std::move(runes));
    }
    return team;
  }
  void PlayMovie(std::int32_t _movieId, std::function<void()> _end) override { MovieTalkMgr::Instance().Play(_movieId, std::move(_end)); }
  bool IsUIVisible(const std::string& _name) override {
    BaseUI* ui = UIMgr::Instance().GetUI(_name);
    return ui != nullptr && ui->IsVisible();
  }
  // Visibility alone is not enough: opening must be allowed and the main scene must be current
  // with no switch under way.
  bool IsMainSceneUIReady() override {
    return MainSceneOpenUIMgr::Instance().IsCanOpenMainSceneUI() && StageMgr::Instance().IsMainSceneAndNoInSwitching() &&
           MainSceneUIMgr::Instance().IsMainSceneUIVisible();
  }
  QuestInfoPtr GetQuestInfo(std::uint32_t _questId) override { return QuestMgr::Instance().GetQuestInfo(_questId); }
  QuestInfoPtr GetMainQuestInfo() override { return QuestMgr::Instance().GetMainQuestInfo(); }
  bool IsMainQuestFinished(std::uint32_t _questId) override { return QuestMgr::Instance().IsMainQuestFinished(_questId); }
  std::optional<eFightRoomType> GetFightRoomType() override {
    const FightRoom* room = FightMgr::Instance().GetFightRoom();
    if (room == nullptr) return std::nullopt;
    return room->GetFightRoomType();
  }
  // There are three answers: empty without a battle room, false for a room without an NPC
  // configuration, true for one with it. Callers must test for the empty case before reading the
  // value.
  std::optional<bool> FightRoomHasNpcConfig() override {
    const FightRoom* room = FightMgr::Instance().GetFightRoom();
    if (room == nullptr) return std::nullopt;
    return room->GetNpcConfig() != nullptr;
  }
  std::optional<float> GetOppositePetHpRatio(std::uint32_t _pos) override {
    const FightRoom* room = FightMgr::Instance().GetFightRoom();
    const PetObject* pet = room != nullptr ? room->GetOppositeCampPetObject(_pos) : nullptr;
    if (pet == nullptr) return std::nullopt;
    const std::uint32_t maxHp = pet->GetMaxHp();
    // A maximum of 0 gives 0.0 instead of a division by zero. Otherwise 30 of 120 hit points gives
    // 0.25; dividing the integers directly would give 0.
    return maxHp == 0 ? 0.0f : static_cast<float>(pet->GetHp()) / static_cast<float>(maxHp);
  }
  bool HasTeamPet() override { return PetMgr::Instance().GetTeamAllPetInfo().Count() > 0; }
  bool HasPlayerObject() override { return PlayerMgr::Instance().GetPlayerObject() != nullptr; }
  void AutoWalk(std::uint32_t _questId) override { QuestAutoWalkMgr::Instance().AutoWalk(_questId); }
  std::uint32_t GetFirstPetCfgId() override { return MiscMgr::Instance().GetFirstPetCfgId(); }
};

}  // namespace

// Each call makes a separate object that the caller owns; having no fields, they all give the same
// answers.
std::unique_ptr<IGuideWorld> MakeGameGuideWorld() { return std::make_unique<GameGuideWorld>(); }
