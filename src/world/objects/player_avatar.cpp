/*
 * Draws one item number per clothing slot, collects them in an avatar message and hands that to
 * the ActorAvatar, which applies it to the node. Start does this once, and later calls to Refresh
 * draw a new outfit. The order of the draws matters to a scripted random source.
 */
#include "world/objects/player_avatar.h"

#include "world/actor/avatar/actor_avatar.h"

PlayerAvatar::PlayerAvatar() = default;

// A copy dresses its own node from scratch.
PlayerAvatar::PlayerAvatar(const PlayerAvatar& other)
    : engine::Behaviour(other), playerRoleType(other.playerRoleType), randomSource(other.randomSource) {}

PlayerAvatar::~PlayerAvatar() = default;

void PlayerAvatar::Start() {
  actorAvatar = std::make_unique<ActorAvatar>(gameObject(), playerRoleType);
  Refresh();
}

void PlayerAvatar::Update() {
  // Start already sets the flag through Refresh, so this does nothing on later frames.
  if (actorAvatar && !refresh) Refresh();
}

std::int32_t PlayerAvatar::RandomInclusive(std::int32_t _min, std::int32_t _max) {
  // A slot with no rows gives the range 1 to 0 and yields 1. One with a single row also yields 1,
  // and neither uses up a random number.
  if (_max <= _min) return _min;
  IRandomSource& source = randomSource != nullptr ? *randomSource : RandomSource::Current();
  // Range leaves out its upper end, hence the + 1: five hair styles ask for Range(1, 6) and get 1
  // to 5.
  return source.Range(_min, _max + 1);
}

std::uint32_t PlayerAvatar::getRandStylishType(eStylishType _type) {
  std::int32_t count = 0;
  if (_type == eStylishType::eST_Hair) {
    count = static_cast<std::int32_t>(StylishConfigTool::GetMaxHairCnt(playerRoleType));
  } else {
    count = static_cast<std::int32_t>(StylishConfigTool::GetAllStylishConfig(playerRoleType, _type).size());
  }
  return static_cast<std::uint32_t>(RandomInclusive(1, count));
}

void PlayerAvatar::Refresh() {
  // The hair store table stands for all three: if it has rows, none of them is loaded here.
  if (NpcHairStoreConfigMgr::Instance().config.Count() == 0) {
    // A scene started without the game's table loading.
    StylishConfigMgr::Instance().Init("Stylish", "");
    StylishStoreConfigMgr::Instance().Init("stylishstore", "");
    NpcHairStoreConfigMgr::Instance().Init();
  }
  // Refresh is public and may be called before Start has built the avatar.
  if (!actorAvatar) actorAvatar = std::make_unique<ActorAvatar>(gameObject(), playerRoleType);
  pb::MsgPlayerAvatarInfo info;
  info.set_hair(getRandStylishType(eStylishType::eST_Hair));
  info.set_hat(getRandStylishType(eStylishType::eST_Hat));
  info.set_face(getRandStylishType(eStylishType::eST_Face));
  for (eStylishType slot : {eStylishType::eST_Body, eStylishType::eST_Leg, eStylishType::eST_Shoe, eStylishType::eST_Bag}) {
    AvatarTool::SetAvatarInfo(info, playerRoleType, slot, getRandStylishType(slot));
  }
  info.set_watch(getRandStylishType(eStylishType::eST_Watch));
  info.set_accessory(getRandStylishType(eStylishType::eST_Accessory));
  if (playerRoleType == ePlayerRoleType::ePST_RoleFemale) {
    for (eStylishType slot : {eStylishType::eST_Shorts, eStylishType::eST_Socks}) {
      AvatarTool::SetAvatarInfo(info, playerRoleType, slot, getRandStylishType(slot));
    }
  }
  // Half of the outfits go without a hat, and none carries an accessory.
  if (RandomInclusive(0, 1) == 0) info.set_hat(0);
  // Overwrites the accessory drawn above; that draw still takes its turn in the random sequence.
  info.set_accessory(0);
  // The male role skips the shorts and socks draws, so both fields are set to 0 explicitly.
  if (!info.has_shorts()) info.set_shorts(0);
  if (!info.has_socks()) info.set_socks(0);
  actorAvatar->Refresh(info);
  refresh = true;
}
