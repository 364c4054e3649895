#pragma once
// The player's pet dex as the server pushes it: one record per species met, caught when the record
// says so. A game module on the main thread. Syncs add or replace records species by species and
// never remove one; the records belong to the account that logged in, so they are dropped when the
// game goes back to the login stage (a quiet reconnection keeps them). The dex order and the form
// groups of the species table are the table layer's (PetDexConfigMgr).
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/pet_dex.pb.h"

enum eGameStage : std::int32_t;

class PetDexMgr : public Singleton<PetDexMgr>, public IGameModule {
 public:
  using PetDexDict = std::unordered_map<std::uint32_t, pb::MsgPetDexInfo>;

  void Init() override;
  void Release() override;
  void Run() override {}

  // The species' record, or null when it was never met.
  const pb::MsgPetDexInfo* GetPetDexInfo(std::uint32_t _petId) const;
  const PetDexDict& GetPetDexDict() const { return petDexDict; }
  // Species met (records held, whether the species has a row or not).
  std::uint32_t GetPetDexCnt() const { return static_cast<std::uint32_t>(petDexDict.size()); }
  // Caught: the species has a record with isCatched set.
  bool IsHave(std::uint32_t _petId) const;
  std::uint32_t GetCatchedPetDexCnt() const { return catchedCnt; }
  // Records with isShiny set, caught or not.
  std::uint32_t GetCatchedPetDexShinyCnt() const { return shinyCnt; }

  // Raised after every sync, an empty one too.
  Event<> OnPetDexUpdateAction;

 private:
  void OnPetDexSync(NetMsgData data);
  void OnDisConnec();
  void OnStartSwitchGameStage(eGameStage _target, eGameStage _current);
  void Store(const pb::MsgPetDexInfo& _info);
  void Clear();

  PetDexDict petDexDict;
  // Kept with the records so the counts the screens and the world ask every frame cost nothing.
  std::uint32_t catchedCnt = 0;
  std::uint32_t shinyCnt = 0;
};
