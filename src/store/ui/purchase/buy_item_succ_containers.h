#pragma once
// The two halves of the purchase success screen, one per kind of purchase: the bike bought, with
// a ride button, and the fashion piece bought, with a wear button. Each shows its thing as a model
// preview in its texture and owns that preview until it is hidden, shown anew or destroyed, so
// at most one preview per container is alive. Owned by BuyItemSuccessUI; main thread only.
#include <cstdint>
#include <functional>
#include <optional>

#include "config/tables/store_config.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_base_preview.h"

class BuyItemSuccContainerBase {
 public:
  // `_close` closes the success screen.
  BuyItemSuccContainerBase(engine::GameObject* _parentGO, const char* _textureName, eModelPreviewType _type,
                           std::function<void()> _close);
  virtual ~BuyItemSuccContainerBase();
  BuyItemSuccContainerBase(const BuyItemSuccContainerBase&) = delete;
  BuyItemSuccContainerBase& operator=(const BuyItemSuccContainerBase&) = delete;

  virtual void Show(std::uint32_t _id) = 0;
  // Hiding releases the preview.
  void SetVisible(bool _visible);
  bool IsVisible() const;
  ModelBasePreview* GetModelPreview() const { return modelPreview; }

 protected:
  virtual void onWearButtonClicked() = 0;
  // Clears the texture and closes the preview.
  void releasePreview();
  ModelBasePreview* createPreview(CreateModelPreviewInfo _request, float _scale);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UITexture> texture;
  ModelBasePreview* modelPreview = nullptr;
  std::function<void()> close;

 private:
  // The preview refers to its request until it is closed.
  CreateModelPreviewInfo request;
};

class BuyItemSuccRideContainer : public BuyItemSuccContainerBase {
 public:
  static constexpr float kViewSize = 1.4f;

  BuyItemSuccRideContainer(engine::GameObject* _parentGO, std::function<void()> _close)
      : BuyItemSuccContainerBase(_parentGO, "BikeTexture", eMPT_Ride, std::move(_close)) {}

  // A bike missing from the table leaves the container as it was, without a model.
  void Show(std::uint32_t _bikeCfgId) override;
  std::uint32_t GetBikeCfgId() const { return bikeCfgId; }

 private:
  // Rides the bike shown and closes the screen.
  void onWearButtonClicked() override;

  std::uint32_t bikeCfgId = 0;
};

class BuyItemSuccStylishContainer : public BuyItemSuccContainerBase {
 public:
  static constexpr float kViewSize = 2.5f;
  static constexpr float kBodyScale = 2.0f;

  BuyItemSuccStylishContainer(engine::GameObject* _parentGO, std::function<void()> _close)
      : BuyItemSuccContainerBase(_parentGO, "StylishTexture", ePMT_Stylish, std::move(_close)) {}

  // Nothing changes for a piece missing from the fashion table.
  void Show(std::uint32_t _stylishCfgId) override;
  std::uint32_t GetStylishCfgId() const { return stylishCfgId; }

  // The camera height that frames a piece of the slot; none for hair, which keeps the preview's
  // own camera.
  static std::optional<float> CameraHeight(eStylishType _type);

 private:
  // Closes the screen, then asks to wear a piece the table has (156001).
  void onWearButtonClicked() override;

  std::uint32_t stylishCfgId = 0;
};
