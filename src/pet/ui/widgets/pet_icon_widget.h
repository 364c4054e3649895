#pragma once
// The square or round pet icon every pet list draws: the degree background, the species picture
// or the egg picture, the star, "Lv" and level, the rank and the sparkle of a shiny pet. Bound to
// an icon object of a screen's layout, whose parts it finds by child path; the screen owns the
// widget and the layout. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/core/slot_dictionary.h"
#include "engine/ui/ui_widget.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace pb {
class MsgPetInfo;
}

// The record each icon object of a list shows, as the sorting bar reads it: a flat table, looked
// up without dividing or following nodes, as a grid of many icons looks every one up at each
// redraw and layout. A reference from [] holds until the next addition.
class PetInfoByTransform {
 public:
  using Record = std::shared_ptr<pb::MsgPetInfo>;

  Record& operator[](const engine::Transform* _key) {
    NoteChange();
    return map[_key];
  }
  // Null when the object is not mapped.
  const Record* Find(const engine::Transform* _key) const { return map.Find(_key); }
  // std::out_of_range when the object is not mapped.
  const Record& at(const engine::Transform* _key) const {
    if (const Record* record = map.Find(_key)) return *record;
    throw std::out_of_range("PetInfoByTransform: object not mapped");
  }
  std::size_t count(const engine::Transform* _key) const { return map.ContainsKey(_key) ? 1 : 0; }
  std::size_t erase(const engine::Transform* _key) {
    NoteChange();
    return map.Remove(_key) ? 1 : 0;
  }
  std::size_t size() const { return map.Count(); }
  bool empty() const { return map.Empty(); }
  void clear() {
    NoteChange();
    map.Clear();
  }
  auto begin() const { return map.begin(); }
  auto end() const { return map.end(); }
  // Moves at every access that may write (a [] counts, as its reference may be written through);
  // numbers unique to the run, so two tables never share one.
  std::uint64_t Changes() const { return changes; }

 private:
  void NoteChange() { changes = ++changeStamp; }

  engine::SlotDictionary<const engine::Transform*, Record> map;
  std::uint64_t changes = 0;
  static inline std::uint64_t changeStamp = 0;
};

class PetIconWidget {
 public:
  using PetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;

  PetIconWidget(engine::GameObject* _parentGO, bool _isCircle);

  // The record is kept (shared) until the next Refresh or Clear.
  void Refresh(const PetInfoPtr& _petInfo);
  // A pet described by values; the sex is not drawn. Nothing happens without a species row.
  void Refresh(std::int32_t _petCfgId, std::uint32_t _star, std::uint32_t _level, std::uint32_t _sex, bool _isShiny,
               std::uint32_t _degreeQuality);
  // The mask shows a chosen pet; the mark a chosen or a banned one.
  void RefreshCustom(PetInfoPtr _petInfo, bool _isSelect, bool _isBan);
  // Empties the icon; the root keeps its visibility.
  void Clear();
  void SetVisible(bool _visible);
  void SetMask(bool _visible);

  const PetInfoPtr& GetPetInfo() const { return msgPetInfo; }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  // A record of a species without a row draws an empty icon; the fault is logged once a species.
  static void LogMissingSpecies(std::int32_t _petCfgId);
  engine::UISprite* GetBgSprite() const { return bgSprite.Get(); }
  engine::UISprite* GetStarSprite() const { return starSprite.Get(); }
  engine::UISprite* GetPetSprite() const { return petSprite.Get(); }
  engine::UILabel* GetLvLabel() const { return lvLabel.Get(); }
  engine::UISprite* GetRankSprite() const { return rankSprite.Get(); }
  engine::UITexture* GetShinyTexture() const { return shinyTexture.Get(); }

 private:
  void SetShiny(bool _isShiny);

  // What the last full draw was made from, so a redraw of the same can keep it (a shiny one only
  // restarts its sparkle, as each draw does): the record's drawn fields and the stamps of the
  // species and degree tables the draw read. Unset after a Clear or a draw that did not finish.
  struct DrawnLook {
    bool isEgg = false;
    bool isShiny = false;
    std::uint32_t petCfgId = 0;
    std::uint32_t star = 0;
    std::uint32_t level = 0;
    std::uint32_t degree = 0;
    std::uint64_t speciesRows = 0;
    std::uint64_t degreeRows = 0;
    bool operator==(const DrawnLook&) const = default;
  };
  static DrawnLook LookOf(const pb::MsgPetInfo& _pet);
  // The value form's draw; false when there is no species row (nothing drawn).
  bool Draw(std::int32_t _petCfgId, std::uint32_t _star, std::uint32_t _level, bool _isShiny, std::uint32_t _degreeQuality);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UISprite> starSprite;
  engine::ObjectRef<engine::UISprite> petSprite;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UISprite> rankSprite;
  engine::ObjectRef<engine::UITexture> shinyTexture;
  bool isCircle = false;
  engine::ObjectRef<engine::GameObject> maskSprite;
  engine::ObjectRef<engine::GameObject> markSprite;
  PetInfoPtr msgPetInfo;
  std::optional<DrawnLook> drawnLook;
};
