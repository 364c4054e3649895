#pragma once
// The one icon that shows a reward record anywhere: it binds an icon template (background, icon,
// amount, quality frame, fragment mark) and fills it by the record's kind. An invalid record
// leaves the icon as it was. The corner mark, the name on the icon, the rune button and the shiny
// sparkle are made on first need and reused. A long press shows the item tip (or the pet's
// screen), a release hides the tip, a click runs the owner's action. The widget is a plain object
// owned by its screen; the scene objects belong to that screen. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine
namespace pb {
class MsgActivityRewardItem;
class MsgRuneDataInfo;
}  // namespace pb
class ItemConfig;
class RuneCapsuleConfig;

class RewardItemWidget {
 public:
  static constexpr std::uint32_t kPressSecondsTenths = 5;  // a press held 0.5 s is a long press

  RewardItemWidget(engine::GameObject* _parentGO, bool _isHaveRune);
  ~RewardItemWidget();
  RewardItemWidget(const RewardItemWidget&) = delete;
  RewardItemWidget& operator=(const RewardItemWidget&) = delete;

  void ShowRewardItem(const RewardItem& _rwdItem);
  void ShowItemConfig(const ItemConfig& _itemConfig);
  void ShowRewardCustom(const RewardItem& _rewardItem, const std::function<void(engine::GameObject*)>& _refreshAction);
  // Shows the rune alone on the rune button; nothing more without a rune.
  void ShowRune(const pb::MsgRuneDataInfo* _msgRuneData);
  // An activity reward entry: its first reward thing; nothing when none converts.
  void ShowRewardItem(const pb::MsgActivityRewardItem& _reward);
  // An activity reward entry as the rune capsule of its first thing; none (and nothing changed)
  // without a thing or a capsule row.
  const RuneCapsuleConfig* ShowRuneItem(const pb::MsgActivityRewardItem& _reward);
  void Clear();

  void SetVisible(bool _value);
  bool IsVisible() const;
  void SetScale(float _scale);
  void SetNumberVisible(bool _value);
  void SetNumberString(const std::string& _numberStr);
  void SetBtnClick(std::function<void()> _onClickAction) { onClickAction = std::move(_onClickAction); }
  // A click on an item opens where it can be obtained, in the main scene outside a switch.
  void SetBtnClickApproach();
  void SetEnableClicked(bool _value);
  void SetItemPressAction(std::function<void()> _pressAction) { pressOverride = std::move(_pressAction); }
  void SetItemReleaseAction(std::function<void()> _releaseAction) { releaseOverride = std::move(_releaseAction); }
  void StartShinyTexture();
  void ClearShiny();

  const std::optional<RewardItem>& GetRewardItem() const { return rewardItem; }
  engine::UIButton* GetButton() const { return uiButton.Get(); }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  engine::UISprite* GetBgSprite() const { return bgSprite.Get(); }
  engine::UISprite* GetItemSprite() const { return itemSprite.Get(); }
  engine::UILabel* GetNumberLabel() const { return numberLabel.Get(); }
  engine::UISprite* GetQualitySprite() const { return qualitySprite.Get(); }
  engine::UISprite* GetPiecesSprite() const { return piecesSprite.Get(); }
  engine::UISprite* GetLittleSignSprite() const { return littleSignSprite.Get(); }
  engine::UILabel* GetItemIconNameLabel() const { return itemIconNameLabel.Get(); }
  engine::GameObject* GetRuneButton() const { return runeWidget.Get(); }
  engine::UITexture* GetShinyTexture() const { return shinyTexture.Get(); }
  bool IsShining() const { return shining; }
  std::uint32_t GetQuality() const { return quality; }

  // The press steps as a touch runs them; public so owners and tests can drive them.
  void OnPressed();
  void OnReleased();
  void OnClicked();

 private:
  void fill(const RewardItem& _rwdItem);
  void showAsPet(std::uint32_t _petId, std::uint32_t _number, bool _shiny);
  void showAsEgg();
  void setNumber(std::uint32_t _number);
  void setQuality(std::uint32_t _q);
  void setSprite(engine::UISprite* _sprite, const char* _atlas, const char* _name);
  void setLittleSignSprite(std::int32_t _sign);
  void setIconItemName(const std::string& _name);
  void checkRuneButton();
  void showRuneData(const pb::MsgRuneDataInfo& _rune);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> uiButton;
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UISprite> itemSprite;
  engine::ObjectRef<engine::UILabel> numberLabel;
  engine::ObjectRef<engine::UISprite> qualitySprite;
  engine::ObjectRef<engine::UISprite> piecesSprite;
  engine::ObjectRef<engine::UISprite> littleSignSprite;
  engine::ObjectRef<engine::UILabel> itemIconNameLabel;
  engine::ObjectRef<engine::GameObject> runeWidget;
  std::optional<RewardItem> rewardItem;
  float originScale = 1.0f;
  std::function<void()> onClickAction;
  std::function<void()> pressOverride;
  std::function<void()> releaseOverride;
  std::uint32_t quality = 1;
  engine::ObjectRef<engine::UITexture> shinyTexture;
  bool shining = false;
  // Bumped by every press and release, so a long press fires only while its press still holds;
  // shared with the delayed check so a widget gone before it fires is noticed. Made on the first
  // press: most icons are never pressed.
  std::shared_ptr<std::uint32_t> pressSerial;
};

// A bare keyed-grid entry around the icon on the entry's own root.
class RewardItemGridWidget : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const RewardItem* _rwdItem);
  void Clear() override;
  RewardItemWidget* GetRwdItemWidget() const { return rwdItemWidget.get(); }

 private:
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
};
