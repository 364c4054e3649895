#pragma once
// Another player in the world, built from the server's announcement record: marked on the minimap
// (kind 2), given a capsule collider so a tap can hit him, named (never titled) and followed by
// his pet as far as the local follow-pet limit and the player's settings allow. Made by
// SceneObjectMgr::CreateProxyPlayerObject when PPObjectMgr's turn comes; owns a copy of the record
// that the manager also keeps among its created records. Main thread only.
#include <cstdint>

#include "proto/proxy_player.pb.h"
#include "world/objects/player_base_object.h"

class ProxyPlayerObject : public PlayerBaseObject {
 public:
  static constexpr std::int32_t kMinimapMarkerKind = 2;
  static constexpr engine::Vector3 kColliderCenter{0.0f, 1.0f, 0.0f};
  static constexpr float kColliderRadius = 0.8f;
  static constexpr float kColliderHeight = 2.5f;

  explicit ProxyPlayerObject(const pb::ProxyPlayerObject& _info);

  const pb::ProxyPlayerObject& GetProxyPlayerInfo() const { return proxyPlayerInfo; }
  // The pet shown changes only with the next CreateFollowPet.
  void SetFollowPetInfo(const pb::MsgPPObjectFollowPetInfo* _info);
  // Shows the record's pet while fewer other players than the stored "FOLLOW_PET_CNT" show one
  // and the settings allow other players' pets; otherwise nothing changes.
  void CreateFollowPet() override;

 protected:
  void CreateFollowPetImpl() override;

 private:
  pb::ProxyPlayerObject proxyPlayerInfo;
};
