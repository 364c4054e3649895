#pragma once
// The item cell of the sandbag screens: an item icon (number hidden) that reports a tap with its
// item id, and the two sprites that show it selected. The screen or grid owns it.
#include <cstdint>
#include <functional>

#include "pet/ui/convert/convert_item_widget.h"

class SandbagItemWidget final : public ConvertItemWidget {
 public:
  SandbagItemWidget() = default;
  explicit SandbagItemWidget(engine::GameObject* _parentGO) { Init(_parentGO); }

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(std::uint32_t _itemId);
  void SetSelect(bool _select);
  bool IsSelect() const;
  void SetOnItemClick(std::function<void(std::uint32_t)> _onItemClick) { onItemClick = std::move(_onItemClick); }
  void Clear() override;

 private:
  engine::ObjectRef<engine::GameObject> selectSprite;
  engine::ObjectRef<engine::GameObject> maskingSprite;
  std::function<void(std::uint32_t)> onItemClick;
};
