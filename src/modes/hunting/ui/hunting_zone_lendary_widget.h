#pragma once
// The legendary pet of the hunting zone screen: a zone pet with its countdown and area, or the
// activity's pet with the time until it flees or, once gone, until it shows up again; its stars,
// the caught mark and a grey model when caught. Both times are counts of seconds and read as
// durations. Registered with the time manager while visible; main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/services/time_mgr.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "proto/hunting.pb.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
class CreateModelPreviewInfo;
class ModelPreviewWidget;

// Seconds left of a count taken at syncTime: elapsed time is clamped at 0 when the clock stepped
// back, so a late correction never ends a countdown early.
std::uint32_t HuntingCountDown(std::uint32_t _seconds, std::uint32_t _syncTime, std::uint32_t _now);

class HuntingZoneLendaryWidget : public ITimeModule {
 public:
  static constexpr float kModelScale = 1.3f;
  static constexpr std::uint32_t kModelMaxSize = 600;

  explicit HuntingZoneLendaryWidget(engine::GameObject* _parentGO);
  ~HuntingZoneLendaryWidget() override;

  void Show(const pb::MsgHuntingFiledLendaryPetInfo* _msgRes, bool isAtvtLendary, bool isCatched, std::uint32_t _atyOpentTimestamp);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void OnTimeEvent(eTimeEventType _eTET) override;

  std::uint32_t GetLeftTime() const;
  std::uint32_t GetAppearTime() const;
  const pb::MsgHuntingFiledLendaryPetInfo* GetShown() const { return msgRes ? &*msgRes : nullptr; }
  engine::UILabel* GetLeftTimeLabel() const { return leftTimeLabel.Get(); }
  engine::UILabel* GetAreaLabel() const { return areaLabel.Get(); }
  engine::UILabel* GetFleeTitleLabel() const { return fleeTimeTitleLabel.Get(); }
  engine::UILabel* GetAppearTitleLabel() const { return appearTimeTitleLabel.Get(); }
  engine::GameObject* GetFleeContainer() const { return fleeTimeContainerGO.Get(); }
  engine::GameObject* GetAppearContainer() const { return appearTimeContainerGO.Get(); }
  engine::GameObject* GetLeftTimeContainer() const { return leftTimeContainerGO.Get(); }
  engine::GameObject* GetCatchMark() const;
  // The H, M and S labels of the flee (false) or appearance (true) clock, joined by ':'.
  std::string ClockText(bool _appear) const;
  std::size_t ShownStars() const;
  // The colour the model was last asked for; none before the first model.
  std::optional<engine::Color> GetModelColor() const;

 private:
  void refreshTimeLabels();
  void setStar(std::uint32_t _count);
  void refreshPet3dWidget(engine::Color _color);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> leftTimeContainerGO;
  engine::ObjectRef<engine::UILabel> leftTimeLabel;
  engine::ObjectRef<engine::GameObject> areaContainerGO;
  engine::ObjectRef<engine::UILabel> areaLabel;
  engine::ObjectRef<engine::GameObject> fleeTimeContainerGO;
  engine::ObjectRef<engine::UILabel> fleeTimeTitleLabel;
  engine::ObjectRef<engine::UILabel> fleeTimeHLabel;
  engine::ObjectRef<engine::UILabel> fleeTimeMLabel;
  engine::ObjectRef<engine::UILabel> fleeTimeSLabel;
  engine::ObjectRef<engine::GameObject> appearTimeContainerGO;
  engine::ObjectRef<engine::UILabel> appearTimeTitleLabel;
  engine::ObjectRef<engine::UILabel> appearTimeHLabel;
  engine::ObjectRef<engine::UILabel> appearTimeMLabel;
  engine::ObjectRef<engine::UILabel> appearTimeSLabel;
  engine::ObjectRef<engine::UILabel> petNameLabel;
  std::vector<engine::ObjectRef<engine::GameObject>> starSpriteList;
  engine::ObjectRef<engine::GameObject> catchSprite;
  engine::ObjectRef<engine::GameObject> activitySprite;
  std::unique_ptr<ModelPreviewWidget> previewWidget;
  std::unique_ptr<CreateModelPreviewInfo> previewInfo;
  std::uint32_t syncTime = 0;
  std::optional<pb::MsgHuntingFiledLendaryPetInfo> msgRes;
  bool isActivityLendaryPet = false;
  std::uint32_t atyOpentTimestamp = 0;
  bool visible = false;
};
