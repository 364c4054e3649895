#pragma once
// The pop-up in which the player picks which pets a list shows: 18 attribute-type check buttons
// and 5 rank check buttons, each group with a select-all button. It edits the caller's two lists
// in place at every click (shared with the caller, so they outlive neither side) and calls the
// caller back when the player confirms; confirming is the only way out.
#include <functional>
#include <memory>
#include <vector>

#include "config/tables/pet_config.h"
#include "pet/ui/pet_attr_classify_option_button.h"
#include "ui/base_ui.h"

class PetAttrClassifyUI : public TBaseUI<PetAttrClassifyUI> {
 public:
  using AttrList = std::vector<ePetAttributeType>;
  using RankList = std::vector<ePetRank>;
  using ConfirmAction = std::function<void()>;
  static constexpr std::uint32_t kAttrCount = 18;
  static constexpr std::uint32_t kRankCount = 5;

  // New lists of every type 1 to 18 and every rank 1 to 5, ascending.
  static AttrList GetAllPetAttributeTypes();
  static RankList GetAllPetRanks();

  // Opens on the lists; does not open when either is absent.
  void Show(std::shared_ptr<AttrList> _attrTypes, std::shared_ptr<RankList> _ranks, ConfirmAction _onConfirm);

  void OnInitUICtrl() override;

  PetAttrClassifyOptionButton* GetAllCheckAttrOptionButton() const { return allCheckAttrOptionButton.get(); }
  PetAttrClassifyOptionButton* GetAllCheckRankOptionButton() const { return allCheckRankOptionButton.get(); }
  // Button i from 1.
  PetAttrClassifyOptionButton* GetAttrOption(std::size_t _i) const { return attrOptions.at(_i - 1).get(); }
  PetAttrClassifyOptionButton* GetRankOption(std::size_t _i) const { return rankOptions.at(_i - 1).get(); }

 private:
  using Buttons = std::vector<std::unique_ptr<PetAttrClassifyOptionButton>>;

  void onAllCheckAttrChanged(PetAttrClassifyOptionButton* _button);
  void onAllCheckRankChanged(PetAttrClassifyOptionButton* _button);
  void onAttrOptionChanged(PetAttrClassifyOptionButton* _button);
  void onRankOptionChanged(PetAttrClassifyOptionButton* _button);
  void OnConfirm();

  std::unique_ptr<PetAttrClassifyOptionButton> allCheckAttrOptionButton;
  std::unique_ptr<PetAttrClassifyOptionButton> allCheckRankOptionButton;
  Buttons attrOptions;
  Buttons rankOptions;
  std::shared_ptr<AttrList> filterAttributeTypes;
  std::shared_ptr<RankList> filterRanks;
  ConfirmAction onConfirm;
};
