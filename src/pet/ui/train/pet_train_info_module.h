#pragma once
// The pet screen's training tab: six stat icons; for the selected stat the level-up panel
// (experience bar, five training-item slots, convert and one-key training) or, with all six
// stats at the stage maximum, the break-through panel; and the stat values now and at the
// stage maximum. Requests go out through PetTrainMgr; the screen redraws from the pet record the
// server then pushes (the pet screen calls Refresh). The one-key run sends one request per
// refresh until the stage maximum or the items run out. Built once by the pet screen on its
// training tab; main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/object.h"
#include "net/net_msg_action.h"
#include "pet/pet_define.h"
#include "pet/ui/i_pet_info_module.h"
#include "pet/ui/train/pet_train_attr_widget.h"

namespace engine {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine
namespace pb {
class MsgPetTrainUpLvRes;
class MsgPetTrainBreakRes;
class MsgPetTrainItemChangeRes;
}  // namespace pb
class PetConfig;
class PetTrainConfig;
class PetTrainItemConfig;
class PetTrainBreakConfig;
class PetInfoModuleAttrLabel;
class RewardItemWidget;

// Where the shown pet stands, for the requests.
struct PetTrainTarget {
  std::function<ePetContainerType()> container;
  std::function<std::uint32_t()> index;
};

class PetTrainItemWidget {
 public:
  PetTrainItemWidget(engine::GameObject* _parentGO, std::function<void(std::uint32_t)> _onClick);
  ~PetTrainItemWidget();
  void Refresh(std::uint32_t _itemId);
  void Clear();
  bool HasItem() const;
  std::uint32_t GetItemId() const { return itemId; }
  RewardItemWidget* GetIcon() const { return icon.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> icon;
  engine::ObjectRef<engine::UISprite> addSprite;
  engine::ObjectRef<engine::UISprite> maskingSprite;
  std::uint32_t itemId = 0;
};

class PetTrainUpLvContainer {
 public:
  PetTrainUpLvContainer(engine::GameObject* _parentGO, PetTrainTarget _target);
  ~PetTrainUpLvContainer();
  void Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo, std::uint32_t _attrType);
  void SetVisible(bool _visible);
  void OnPreOpen();
  void OnPreClose();
  void PlayExpEffect();
  void SetOnOneKeyLvUp(std::function<void(std::uint32_t)> _onOneKeyLvUp) { onOneKeyLvUp = std::move(_onOneKeyLvUp); }
  bool OneKeyLvUpMode() const { return oneKeyLvUpMode; }
  bool IsVisible() const;
  PetTrainItemWidget* GetItemWidget(std::size_t i) const { return itemWidgets[i].get(); }

 private:
  void Redraw();
  void RefreshItems();
  void OnItemClick(std::uint32_t _itemId);
  void OnTrainClick();
  void OnConvertClick();
  std::uint32_t StatLevel() const;
  std::uint32_t CurrentTrainLv() const;
  std::uint32_t NeedExp() const;
  void LeaveOneKey() { oneKeyLvUpMode = false; }

  engine::ObjectRef<engine::GameObject> parentGO;
  PetTrainTarget target;
  std::array<std::unique_ptr<PetTrainItemWidget>, 5> itemWidgets;
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UIProgressBar> expBar;
  engine::ObjectRef<engine::UILabel> expLabel;
  engine::ObjectRef<engine::GameObject> expEffectPoint;
  engine::ObjectRef<engine::GameObject> maxLevelTipLabel;
  std::shared_ptr<const pb::MsgPetInfo> petInfo;
  const PetConfig* petCfg = nullptr;
  std::uint32_t attrType = 1;
  const PetTrainConfig* trainCfg = nullptr;
  const PetTrainItemConfig* trainItemCfg = nullptr;
  std::uint32_t maxLv = 0;
  std::uint64_t prevPetObjId = 0;
  std::uint32_t prevAttrType = 0;
  bool oneKeyLvUpMode = false;
  std::uint32_t startLv = 0;
  bool hasLvUp = false;
  bool listening = false;
  std::function<void(std::uint32_t)> onOneKeyLvUp;
};

class PetTrainBreakContainer {
 public:
  PetTrainBreakContainer(engine::GameObject* _parentGO, PetTrainTarget _target);
  ~PetTrainBreakContainer();
  void Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo);
  void SetVisible(bool _visible);
  bool IsVisible() const;

 private:
  void OnBreakClick();

  engine::ObjectRef<engine::GameObject> parentGO;
  PetTrainTarget target;
  std::shared_ptr<const pb::MsgPetInfo> petInfo;
  const PetTrainBreakConfig* breakCfg = nullptr;
  engine::ObjectRef<engine::UISprite> starSprite;
  std::unique_ptr<RewardItemWidget> goldWidget;
  engine::ObjectRef<engine::UILabel> fromLabel;
  engine::ObjectRef<engine::UILabel> toLabel;
};

class PetTrainInfoModule : public IPetInfoModule {
 public:
  explicit PetTrainInfoModule(engine::GameObject* _parentGO, PetTrainTarget _target = {});
  ~PetTrainInfoModule() override;

  void OnPreOpen() override;
  void OnPreClose() override;
  void Clear() override;
  void Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) override;
  bool IsHaveRedPoint() override;

  ePetValueType GetSelectAttrType() const { return selectAttrType; }
  PetTrainAttrWidget* GetAttrWidget(std::size_t i) const { return attrWidgets[i].get(); }
  PetTrainUpLvContainer* GetUpLvContainer() const { return upLvContainer.get(); }
  PetTrainBreakContainer* GetBreakContainer() const { return breakContainer.get(); }

 private:
  void RefreshModule();
  void onTrainLvUp(std::uint32_t _attrType);
  void onOneKeyTrainLvUp(std::uint32_t _attrType);
  void OnTrainLvUp(const pb::MsgPetTrainUpLvRes& _res);
  void OnTrainBreak(const pb::MsgPetTrainBreakRes& _res);
  void OnTrainItemChange(const pb::MsgPetTrainItemChangeRes& _res);
  void OnPetExchangeItemRes(NetMsgData _data);

  engine::ObjectRef<engine::GameObject> topContainer;
  engine::ObjectRef<engine::GameObject> numericContainer;
  engine::ObjectRef<engine::GameObject> breakEffectPointGO;
  std::array<std::unique_ptr<PetTrainAttrWidget>, 6> attrWidgets;
  std::array<std::unique_ptr<PetInfoModuleAttrLabel>, 6> attrLabels;
  std::unique_ptr<PetTrainUpLvContainer> upLvContainer;
  std::unique_ptr<PetTrainBreakContainer> breakContainer;
  ePetValueType selectAttrType = ePetValueType::ePVT_Hp;
  bool listening = false;
};
