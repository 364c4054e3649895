#pragma once
// The part every friends-window row shows of a player: head, name, VIP title, level and online
// state or time offline. Bound once on a row object; main thread only.
#include <cstdint>
#include <string>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class FriendRowLook {
 public:
  void Bind(engine::GameObject* _row);
  void Show(std::uint32_t _headImage, const std::string& _name, std::uint32_t _vipType, std::uint32_t _lv, bool _isOnline,
            std::uint32_t _offlineTime);
  void Clear();

 private:
  engine::ObjectRef<engine::UISprite> headSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> vipTitleLabel;
  engine::ObjectRef<engine::UISprite> vipSprite;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UILabel> offlineLabel;
  engine::ObjectRef<engine::UILabel> onlineLabel;
};
