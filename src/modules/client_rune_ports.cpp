/*
 * Connects the rune layer to the pet maths, the rune panels and the login manager. Pet code
 * reaches RuneTool and the local new-rune marks through RunePetPort, while the panels call screen
 * hosts that open, place or hide the rune screens. Slots already filled are kept. The button
 * groups are the one piece of state here: they live inside the refresh callback and are matched to
 * panels by object.
 */
#include "modules/client_rune_ports.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "config/tables/rune_config.h"
#include "engine/core/game_object.h"
#include "login/login_mgr.h"
#include "pet/math/fight_math_value.h"
#include "pet/pet_ports.h"
#include "proto/rune.pb.h"
#include "rune/manager/rune_local_save.h"
#include "rune/manager/rune_mgr.h"
#include "rune/screens/rune_convert_new_ui.h"
#include "rune/screens/rune_convert_ui.h"
#include "rune/screens/rune_press_ui.h"
#include "rune/screens/rune_reinforce_ui.h"
#include "rune/tools/rune_tool.h"
#include "rune/ui/rune_operator_button_group.h"
#include "rune/ui/rune_screen_hosts.h"

namespace {

class RunePetPort final : public IPetRunePort {
 public:
  std::uint32_t AddPetAttrValue(ePetValueType _ePVT, std::uint32_t _baseValue,
                                const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes) override {
    // The value types and the rune types share their numbers.
    return RuneTool::AddPetAttrValue(static_cast<eRuneTypeDef>(_ePVT), _baseValue, _runes,
                                     FightMathValue::GetMathValue(eFMCT_RuneTransitioTransitionWeight));
  }
  void AddOrRead(const std::string& _runeId) override { RuneLocalSave::Instance().AddOrRead(_runeId); }
  // Besides the runes, the bonus reads the rune type rows and the maths' own weight constant,
  // which the fight-power cache follows with the maths' tables.
  std::optional<std::uint64_t> Changes() const override { return RuneTypeConfigMgr::Instance().config.Changes(); }
};

// One operator group per panel object, made at the panel's first refresh; a destroyed panel's
// group goes at the next refresh.
class OperatorGroups {
 public:
  // The panel must not be null, since null marks a destroyed entry. The returned reference
  // survives later growth of the list, because each group sits behind its own unique pointer.
  RuneOperatorButtonGroup& For(engine::GameObject* _panel) {
    // Dead entries go before the search, so the list does not grow with each panel that is opened
    // and destroyed.
    std::erase_if(groups, [](const auto& entry) { return entry.first.Get() == nullptr; });
    for (auto& [panel, group] : groups) {
      if (panel.Get() == _panel) return *group;
    }
    groups.emplace_back(engine::ObjectRef<engine::GameObject>(_panel), std::make_unique<RuneOperatorButtonGroup>(_panel));
    return *groups.back().second;
  }

 private:
  std::vector<std::pair<engine::ObjectRef<engine::GameObject>, std::unique_ptr<RuneOperatorButtonGroup>>> groups;
};

}  // namespace

void InstallRunePorts() {
  PetPorts& pets = PetPorts::Instance();
  if (pets.rune == nullptr) pets.rune = std::make_shared<RunePetPort>();
  RuneScreenHosts& screens = RuneScreenHosts::Instance();
  if (!screens.refreshOperatorButtons) {
    // The callback owns the groups through a shared pointer. That keeps it copyable although the
    // groups themselves are not, and copies of the callback see the same groups.
    screens.refreshOperatorButtons = [groups = std::make_shared<OperatorGroups>()](
                                         engine::GameObject* _panel, std::uint64_t _groupId, std::uint32_t _index,
                                         const pb::MsgRuneDataInfo& _rune) {
      if (_panel != nullptr) groups->For(_panel).Refresh(_groupId, _index, _rune);
    };
  }
  if (!screens.showReinforce) {
    screens.showReinforce = [](std::uint64_t _groupId, std::uint32_t _index, const pb::MsgRuneDataInfo& _rune) {
      if (RuneReinforceUI* ui = RuneReinforceUI::Instance()) ui->ShowUI(_groupId, _index, _rune);
    };
  }
  if (!screens.showConvert) {
    screens.showConvert = [] {
      if (RuneConvertUI* ui = RuneConvertUI::Instance()) {
        // The resources are checked before the screen is made visible, so it has its objects when
        // it shows.
        ui->CheckLoadResource();
        ui->SetVisible(true, false);
      }
    };
  }
  if (!screens.showConvertNew) {
    screens.showConvertNew = [](const pb::MsgRuneDataInfo& _rune, const pb::MsgRunePosInfo& _pos) {
      if (RuneConvertNewUI* ui = RuneConvertNewUI::Instance()) ui->Show(_rune, _pos);
    };
  }
  if (!screens.showRunePress) {
    screens.showRunePress = [](const pb::MsgRuneDataInfo& _rune, engine::Vector3 _pos, float _width) {
      if (RunePressUI* ui = RunePressUI::Instance()) {
        // The rune is shown first and the pop-up is then moved beside it with the given width.
        ui->Show(_rune);
        ui->SetPoition(_pos, _width);
      }
    };
  }
  if (!screens.hideRunePress) {
    screens.hideRunePress = [] {
      // Nothing is done for a pop-up that is already hidden.
      if (RunePressUI* ui = RunePressUI::Instance(); ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    };
  }
  LoginMgr& login = LoginMgr::Instance();
  // Taking the subscription off before adding it leaves exactly one after repeated calls, so a
  // lost connection reaches the rune manager once.
  login.OnDisConnecAction.Remove(&RuneMgr::Instance(), &RuneMgr::OnDisConnecAction);
  login.OnDisConnecAction.Add(&RuneMgr::Instance(), &RuneMgr::OnDisConnecAction);
}
