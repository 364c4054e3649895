#include "quest/guide/guide_world.h"

#include "config/tables/guide_config.h"
#include "core/loop/stage_mgr.h"
#include "engine/log/log.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "mainui/hud/icons/main_item_button_mgr.h"
#include "mainui/hud/icons/main_top_icon_container.h"
#include "npc/talk/movie_talk_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "proto/pet.pb.h"
#include "ui/ui_mgr.h"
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
  bool IsUIReady(const std::string& _name) override {
    BaseUI* ui = UIMgr::Instance().GetUI(_name);
    return ui != nullptr && ui->IsVisible() && !ui->IsUIAnimating();
  }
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
      team.emplace_back(pos, std::move(runes));
    }
    return team;
  }
  void PlayMovie(std::int32_t _movieId, std::function<void()> _end) override { MovieTalkMgr::Instance().Play(_movieId, std::move(_end)); }
};

}  // namespace

std::unique_ptr<IGuideWorld> MakeGameGuideWorld() { return std::make_unique<GameGuideWorld>(); }

void GuideScreenStandIn::ShowGuideConfig(const GuideConfig& _config, std::function<void()> _finish) {
  ELOG_INFO("guide: type {} row {} on {} {} passed", _config.GuideType, _config.ID, _config.UIName.value_or(""),
            _config.UICtrlPath.value_or(""));
  if (_finish) _finish();
}
