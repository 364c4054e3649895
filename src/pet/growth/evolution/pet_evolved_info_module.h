#pragma once
// The evolution tab module: the shown pet's whole evolution chain as a row of species names with
// arrows between the stages (the current species white, its next evolutions green, the rest grey),
// the conditions and materials of the chosen evolution, a species or stat-change preview, and the
// evolve button that sends 107005 (the button waits for 107006). The pet screen as shipped does
// not register it; a screen that does builds it on its tab's root. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "pet/growth/evolution/evolved_tab_parts.h"
#include "pet/ui/i_pet_info_module.h"
#include "ui/widgets/ui_table_template.h"

namespace engine {
class UIButton;
class UILabel;
class UIPanel;
}  // namespace engine

class PetEvolvedInfoModule : public IPetInfoModule {
 public:
  explicit PetEvolvedInfoModule(engine::GameObject* _parentGO);

  void OnPreOpen() override;
  void OnPreClose() override;
  void Clear() override;
  void Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) override;
  bool IsHaveRedPoint() override;

  void SelectEvolutionInfo(const PetEvolutionConfig* _petEvoCfg);
  // True: the chain row and the species preview; false: the stat change preview.
  void ShowEvolutionInfo(bool _isShow);
  static bool isPetNextEvolution(std::uint32_t _curPetCfgId, std::uint32_t _petCfgId);
  // The evolve button's action.
  void OnEvolutionClick();

  const PetEvolutionConfig* GetSelectedEvolution() const { return petEvoCfg; }
  UITableTemplate<std::uint32_t, EvolvedWidget>* GetEvolvedWidgetDict() const { return evolvedWidgetDict.get(); }
  EvolvedBaseContainer* GetEvolvedBaseContainer() const { return evolvedBaseContainer.get(); }
  engine::GameObject* GetMaterialContainer() const { return materialContainerGO.Get(); }
  engine::GameObject* GetNoEvolvedContainer() const { return noEvolvedContainer.Get(); }

 private:
  void refreshInfo(const std::shared_ptr<const pb::MsgPetInfo>& _petInfo);
  void evolvedWidgetHandle(std::uint32_t _petCfgId, const std::vector<std::shared_ptr<const PetEvolutionConfig>>& _chain);

  engine::ObjectRef<engine::UIPanel> scrollViewPanel;
  std::unique_ptr<UITableTemplate<std::uint32_t, EvolvedWidget>> evolvedWidgetDict;
  std::unique_ptr<EvolvedBaseContainer> evolvedBaseContainer;
  std::unique_ptr<EvolvedChangeInfoContainer> changeInfoContainer;
  engine::ObjectRef<engine::UIButton> evolutionButton;
  engine::ObjectRef<engine::UILabel> showChangeInfoLabel;
  engine::ObjectRef<engine::UILabel> needLv;
  engine::ObjectRef<engine::GameObject> materialContainerGO;
  std::unique_ptr<EvolvedMaterialContainer> materialContainer;
  engine::ObjectRef<engine::GameObject> noEvolvedContainer;
  const PetEvolutionConfig* petEvoCfg = nullptr;
};
