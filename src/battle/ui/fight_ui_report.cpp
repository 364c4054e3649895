/*
 * Builds the battle screen's text report from the live widgets rather than the battle data, so it
 * tells what is on display. DescribeFightUI first makes sure the screen is there with its template
 * object, then writes one line for the whole screen, one for each plate it finds and, if the
 * top-left panel is a FightTopLeftContainer, a speed line. A missing widget reads as hidden, as
 * empty text or as a dash.
 */
#include "battle/ui/fight_ui_report.h"

#include <fmt/format.h>

#include "battle/ui/fight_pet_info_container.h"
#include "battle/ui/fight_top_left_container.h"
#include "battle/ui/fight_ui.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "ui/ui_mgr.h"

namespace {

const char* OnOff(bool value) { return value ? "shown" : "hidden"; }

// Asks for activeInHierarchy, so a widget that is on itself but sits under a hidden parent counts
// as hidden.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// What the player reads: the colour codes the screens put in give no letters.
std::string Text(const engine::UILabel* label) {
  return label != nullptr ? engine::UILabel::StripSymbols(label->text()) : std::string();
}

}  // namespace

std::vector<std::string> DescribeFightUI() {
  if (!UIMgr::HasInstance() || !UIMgr::Instance().IsContainUI("FightUI")) return {"FightUI not loaded"};
  FightUI* ui = FightUI::Instance();
  if (ui == nullptr || ui->GetParentGO() == nullptr) return {"FightUI not loaded"};
  std::vector<std::string> lines;
  const IFightBallContainer* ownBalls = ui->GetBallContainer(eFightCampType::eFCT_ACamp);
  const IFightBallContainer* enemyBalls = ui->GetBallContainer(eFightCampType::eFCT_BCamp);
  // The round text is printed even when its label is hidden, so the line can read round hidden
  // "3".
  lines.push_back(fmt::format("FightUI {} commands {} balls {}/{} ballback {} caught {} round {} \"{}\"", OnOff(ui->IsVisible()),
                              OnOff(ui->IsExcepPetInfoVisible()), OnOff(ownBalls != nullptr && ownBalls->IsVisible()),
                              OnOff(enemyBalls != nullptr && enemyBalls->IsVisible()), OnOff(Shown(ui->GetBallBackButton())),
                              OnOff(Shown(ui->GetIsCatchedSprite())), OnOff(Shown(ui->GetFightRoundLabel())),
                              Text(ui->GetFightRoundLabel())));
  for (std::int32_t side = 1; side <= 2; ++side) {
    const FightPetInfoContainer* plate = ui->GetPetInfoBySide(side);
    if (plate == nullptr) continue;
    const engine::UISprite* band = plate->GetHpSprite();
    lines.push_back(fmt::format("  plate {} {} name \"{}\" lv {} hp {} band {}", side, OnOff(plate->IsVisible()),
                                Text(plate->GetNameLabel()), Text(plate->GetLvLabel()), Text(plate->GetHpLabel()),
                                band != nullptr ? band->spriteName : std::string("-")));
  }
  // The interface offers no labels to read, so a null panel or one of another class fails the cast
  // and the speed line is left out.
  if (const auto* top = dynamic_cast<const FightTopLeftContainer*>(ui->GetTopLefContainer())) {
    lines.push_back(fmt::format("  speed {} scale {:.2f} auto {}", Text(top->GetSpeedLabel()), engine::Time::timeScale(),
                                top->GetAutoSprite() != nullptr ? top->GetAutoSprite()->spriteName : std::string("-")));
  }
  return lines;
}
