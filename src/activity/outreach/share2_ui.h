#pragma once
// The host of the typed share pages; the one page is the newly obtained pet's card. Every new pet
// the pet manager reports queues its record and, once the main-scene screens may show, hands the
// card to the main-scene open queue (one waiting hand-over at a time, so new pets of one frame
// make one opening). The page always presents the oldest pending record, and each close drops
// that one, so the next new pet is what the next opening presents. Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/routine/routine.h"
#include "mainui/hud/main_icon_types.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/i_share2_ui_container.h"

enum class eShare2Type : std::int32_t { None = 0, NewPetDex = 1 };

class Share2UI : public TBaseUI<Share2UI>, public IShowDefaultUI {
 public:
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void ShowUI(eShare2Type _shareType, const std::vector<std::any>& _args);
  // The main icon's and the daily go-to's opening: the new-pet card of the first team pet; with
  // no pet there, the screen stays closed.
  void Show() override;
  eShare2Type GetShareType() const { return curShareType; }
  void Refresh();
  void OnNewPetDexAction(const pb::MsgPetInfo& _pet);

  IShare2UIContainer* GetCurShareContainer() const { return curShareContainer; }
  const std::vector<std::any>& GetArguments() const { return arguments; }

 private:
  void fillWhenOpenedPlainly();
  engine::Routine waitMainSceneCO();

  std::vector<std::pair<eShare2Type, std::unique_ptr<IShare2UIContainer>>> sharedCtnDict;
  IShare2UIContainer* curShareContainer = nullptr;
  eShare2Type curShareType = eShare2Type::None;
  std::vector<std::any> arguments;
  bool subscribed = false;
  engine::RoutineHandle waitMainScene;
};
