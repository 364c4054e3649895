#pragma once
// The new-pet share card: where and when the pet was obtained, the player's server and name and
// the pet's rank, and a share button that captures the card as a picture. A page of the share
// screen: its first argument is the pet shown, and the picture stays in the cache folder. Main
// thread only.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "proto/pet.pb.h"
#include "ui/widgets/i_share2_ui_container.h"

namespace engine {
class GameObject;
}

class NewPetDexShareContainer : public IShare2UIContainer {
 public:
  static constexpr float kCaptureOffsetY = 51.976318f;
  static constexpr std::int32_t NewPetDex = 1;

  struct CaptureSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
  };

  explicit NewPetDexShareContainer(engine::GameObject* _parentGO, std::int32_t _shareType = NewPetDex);

  // The card's size on a screen of that size: the background's size grown when the screen is
  // narrower than the design ratio, each side rounded up to whole pixels.
  static CaptureSize GetCaptureSize(float _bgWidth, float _bgHeight, std::int32_t _screenWidth, std::int32_t _screenHeight);

  // The first argument of the share screen: the pet shown. A pet without a species row shows nothing.
  void Refresh(const pb::MsgPetInfo& _pet);
  void OnShare();
  void OnClose();

  // The share screen's arguments, oldest first: the page shows the first, a pet record.
  void SetArgs(const std::vector<std::any>& _args) override;
  void OnPreClose() override;
  void OnSharedButtonClicked() override { OnShare(); }
  const pb::MsgPetInfo* GetPet() const { return pet.get(); }

 private:
  engine::ObjectRef<engine::UILabel> getWayLabel;
  engine::ObjectRef<engine::UILabel> getTimeLabel;
  engine::ObjectRef<engine::UILabel> playerAreaLabel;
  engine::ObjectRef<engine::UILabel> playerInfoLabel;
  engine::ObjectRef<engine::UITexture> qrCodeTexture;
  engine::ObjectRef<engine::UISprite> background;
  engine::ObjectRef<engine::UISprite> qualitySprite;
  std::unique_ptr<pb::MsgPetInfo> pet;
};
