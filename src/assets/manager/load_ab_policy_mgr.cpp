/*
 * Decides which bundles a game action needs and which ones may be put off. LoadABPolicyConfigMgr
 * reads the tab-separated policy table into rows that IsFilter consults. The Check methods build
 * lower-cased load names from a scene or pet and pass them to the current ABSetHost, which
 * installs and opens them. Pet and skill names come from tables registered through SetTables;
 * without them, those names are left out and the rest still works.
 */
#include "assets/manager/load_ab_policy_mgr.h"
#include "core/util/hotfix_hook.h"

#include <charconv>

#include "assets/manager/ab_set_host.h"
#include "assets/manager/local_asset_mgr.h"
#include "engine/assets/bundle_file.h"
#include "engine/core/instance_registry.h"
#include "engine/log/log.h"

namespace {

// Returns a reference to the one stored pointer, so the same function serves for reading and for
// setting it.
ILoadABPolicyTables*& TablesPtr() {
  static ILoadABPolicyTables* tables = nullptr;
  return tables;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Keeps empty parts, so that cell positions stay in step with the columns: "a", two tabs and "b"
// give three parts, and empty text gives one empty part. The parts are views into the input, which
// must outlive them.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = s.find(sep, start)) != std::string_view::npos; start = end + 1) parts.push_back(s.substr(start, end - start));
  parts.push_back(s.substr(start));
  return parts;
}

// from_chars does not accept a leading plus, so it is removed first. The whole cell must be a
// number that fits: "+5" gives 5, while "5x", an empty cell or an overflow gives no value.
std::optional<int32_t> ToInt(std::string_view cell) {
  if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
  int32_t v = 0;
  auto [p, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
  if (cell.empty() || ec != std::errc() || p != cell.data() + cell.size()) return std::nullopt;
  return v;
}

}  // namespace

void LoadABPolicyConfigMgr::Init() {
  HOTFIX_VOID(LoadABPolicyConfigMgr, Init);
  // Emptied before the load, so a repeated Init that finds no table does not leave the old rows in
  // force.
  config.clear();
  std::shared_ptr<engine::TextAsset> text = LocalAssetMgr::Instance().LoadConfig("sys/loadabpolicy", "loadabpolicy");
  if (!text) {
    // Content without the table defers nothing, by its own choice.
    ELOG_INFO("ABLoadPolicyConfig: table is missing; no bundle is deferred");
    return;
  }
  LoadText(text->text());
}

void LoadABPolicyConfigMgr::LoadText(const std::string& text) {
  HOTFIX_VOID(LoadABPolicyConfigMgr, LoadText, text);
  config.clear();
  const std::vector<std::string_view> lines = Split(text, '\n');
  // The first line is skipped and the second names the columns, so data starts at the third. Text
  // with fewer than two lines leaves the table empty.
  if (lines.size() < 2) return;
  std::vector<std::string_view> columns = Split(Trim(lines[1]), '\t');
  std::unordered_map<std::string_view, std::size_t> at;
  // Columns are found by name, so their order is free and extra ones are allowed. If a name occurs
  // twice, the first position counts.
  for (std::size_t i = 0; i < columns.size(); ++i) at.emplace(Trim(columns[i]), i);
  const char* required[] = {"AssetName", "Weight", "IsForceUpdateRemote", "IsInStreamAssets"};
  for (const char* c : required) {
    if (!at.contains(c)) {
      ELOG_ERROR("ABLoadPolicyConfig: column {} is missing; table left empty", c);
      return;
    }
  }
  for (std::size_t l = 2; l < lines.size(); ++l) {
    // Trimming the line also strips outer tabs, so a row needs a filled first and last cell to
    // keep its cell count.
    const std::string_view line = Trim(lines[l]);
    if (line.empty()) continue;
    std::vector<std::string_view> cells = Split(line, '\t');
    // A wrong cell count ends the reading but keeps the rows read so far, whereas a bad value
    // further down costs only its own row.
    if (cells.size() != columns.size()) {
      ELOG_ERROR("ABLoadPolicyConfig: line {} has {} cells for {} columns; reading stops", l + 1, cells.size(), columns.size());
      break;
    }
    for (auto& c : cells) c = Trim(c);
    // The lookups with [] rely on the required-column check above; an unknown name would be
    // inserted with index 0 and read the wrong cell. The cell count check keeps the indexes in
    // range.
    auto weight = ToInt(cells[at["Weight"]]);
    auto force = ToInt(cells[at["IsForceUpdateRemote"]]);
    auto inPackage = ToInt(cells[at["IsInStreamAssets"]]);
    const std::string name(cells[at["AssetName"]]);
    if (name.empty() || !weight || !force || !inPackage) {
      ELOG_ERROR("ABLoadPolicyConfig: line {} is malformed; row skipped", l + 1);
      continue;
    }
    auto row = std::make_shared<LoadABPolicyConfig>();
    row->AssetName = name;
    row->Weight = *weight;
    row->IsForceUpdateRemote = *force != 0;
    row->IsInStreamAssets = *inPackage != 0;
    // emplace does not overwrite, so the first row for a name wins over later duplicates.
    config.emplace(name, std::move(row));
  }
}

std::shared_ptr<const LoadABPolicyConfig> LoadABPolicyConfigMgr::GetConfig(const std::string& assetName) const {
  HOTFIX_RET(LoadABPolicyConfigMgr, GetConfig, assetName);
  auto it = config.find(assetName);
  return it == config.end() ? nullptr : it->second;
}

void ABNameSet::Add(std::string name) {
  HOTFIX_VOID(ABNameSet, Add, name);
  // The set takes a copy before the name is moved into the list. Duplicates are dropped and the
  // order of first adding is kept.
  if (seen_.insert(name).second) names_.push_back(std::move(name));
}

void LoadABPolicyMgr::SetTables(ILoadABPolicyTables* tables) {
  HOTFIX_STATIC_VOID(LoadABPolicyMgr, SetTables, tables);
  TablesPtr() = tables;
  // A registration lives until the next test reset, like every engine global.
  static bool recorded = false;
  // The reset action is recorded once however often tables are set. The action clears the flag
  // too, so a registration after a reset records a new one.
  if (!recorded) {
    recorded = true;
    engine::InstanceRegistry::Record([] {
      TablesPtr() = nullptr;
      recorded = false;
    });
  }
}

ILoadABPolicyTables* LoadABPolicyMgr::GetTables() {
  HOTFIX_STATIC_RET(LoadABPolicyMgr, GetTables);
  return TablesPtr();
}

// A bundle that is already open completes at once and does not touch the pending completion or the
// loading flag.
void LoadABPolicyMgr::CheckAB(const std::string& name, Completion completion, bool blocking) {
  HOTFIX_VOID(LoadABPolicyMgr, CheckAB, name, completion, blocking);
  const std::string lower = engine::ToLowerName(name);
  if (ABSetHost::Current().IsHaveAB(lower)) {
    if (completion) completion();
    return;
  }
  loadABList({lower}, std::move(completion), blocking);
}

// The completion and the flag are stored before the host is called, because a host may finish
// within that call, as the local set does. The callback holds this object, which must therefore
// outlive the load.
void LoadABPolicyMgr::loadABList(const std::vector<std::string>& names, Completion completion, bool blocking) {
  onFinishedAction = std::move(completion);
  isLoadingAB = true;
  std::vector<std::string> lower;
  lower.reserve(names.size());
  for (const std::string& n : names) lower.push_back(engine::ToLowerName(n));
  ABSetHost::Current().LoadABList(lower, [this] { onFinishedHandler(); }, blocking);
}

void LoadABPolicyMgr::onFinishedHandler() {
  Completion completion = onFinishedAction;
  isLoadingAB = false;
  if (completion) completion();
  onFinishedAction = nullptr;
}

// Collects the scene's names in an ABNameSet, so a model used by several NPCs is requested once.
// For scene "Town" with a minimap the list starts with "scene/map/town_map", "scene/main/town" and
// "scene/main/town_navmesh". Pets add only their own model, not their family's.
void LoadABPolicyMgr::CheckScene(const SceneABRequest& scene, Completion completion) {
  HOTFIX_VOID(LoadABPolicyMgr, CheckScene, scene, completion);
  if (ILoadABPolicyTables* tables = TablesPtr()) tables->MarkSceneChecked(scene.ID);
  ABNameSet names;
  if (scene.IsMiniMap) names.Add(engine::ToLowerName("scene/map/" + scene.Scene + "_map"));
  names.Add(engine::ToLowerName("scene/main/" + scene.Scene));
  names.Add(engine::ToLowerName("scene/main/" + scene.Scene + "_navmesh"));
  names.Add(engine::ToLowerName("scene/battle/" + scene.FightSceneResource));
  names.Add(engine::ToLowerName("sound/" + scene.SceneSound));
  for (const std::string& model : scene.npcModels) names.Add(engine::ToLowerName("model/human/" + model));
  for (int32_t petId : scene.petIds) handlePet(petId, names, false);
  loadABList(names.Names(), std::move(completion), false);
}

void LoadABPolicyMgr::CheckPet(const std::string& petResourceName) {
  HOTFIX_VOID(LoadABPolicyMgr, CheckPet, petResourceName);
  // Asks for a blocking load and passes no completion.
  CheckAB("model/sprite/" + petResourceName, nullptr, true);
}

void LoadABPolicyMgr::CheckFightRes(Completion completion) {
  HOTFIX_VOID(LoadABPolicyMgr, CheckFightRes, completion);
  // No bundles are requested here; the completion runs within the call.
  if (completion) completion();
}

// True means that the bundle is put off. The tests run in order of priority: the three name parts
// decide first and override the table, then start-up UI names are exempt, and only then does the
// policy row count. A name without a row is not put off.
bool LoadABPolicyMgr::IsFilter(const AssetBundleDownloadInfo& info) const {
  HOTFIX_RET(LoadABPolicyMgr, IsFilter, info);
  const std::string& name = info.LoadABName;
  for (const char* deferred : {"rpg", "vask", "sound/petcry"}) {
    if (name.find(deferred) != std::string::npos) return true;
  }
  const ILoadABPolicyTables* tables = TablesPtr();
  if ((tables != nullptr && tables->IsStartupUIName(name)) || name.find("JingJiChangZhanDou") != std::string::npos) return false;
  std::shared_ptr<const LoadABPolicyConfig> row = LoadABPolicyConfigMgr::Instance().GetConfig(name);
  // A weight equal to the threshold is already enough to keep the bundle in; only a lower one goes
  // on to the last test.
  if (!row || row->Weight >= getFilterWeight) return false;
  // A low-weight bundle is still kept in when its download info marks it as a streaming asset and
  // its row forces the remote update; either one alone is not enough.
  return !(info.IsStreamingAssets && row->IsForceUpdateRemote);
}

// Adds the pet's model and, with withFamily, the models of the other pets that share its PetDex
// value. Missing tables or an unknown id add nothing.
void LoadABPolicyMgr::handlePet(int32_t petId, ABNameSet& names, bool withFamily) const {
  HOTFIX_VOID(LoadABPolicyMgr, handlePet, petId, names, withFamily);
  const ILoadABPolicyTables* tables = TablesPtr();
  if (tables == nullptr) return;
  std::optional<ILoadABPolicyTables::PetRow> pet = tables->GetPetConfig(petId);
  if (!pet) return;
  names.Add(engine::ToLowerName("model/sprite/" + pet->ResourceName));
  if (!withFamily) return;
  for (const auto& other : tables->GetPetCfgByPetDex(pet->PetDex)) {
    if (other.ID != pet->ID) names.Add(engine::ToLowerName("model/sprite/" + other.ResourceName));
  }
}

// Adds what handlePet finds and then the effects of the pet's fight skills. A null pet, missing
// tables or an absent skill list is accepted and simply adds less.
void LoadABPolicyMgr::handlePetInfo(const PetABInfo* pet, ABNameSet& names, bool withFamily) const {
  HOTFIX_VOID(LoadABPolicyMgr, handlePetInfo, pet, names, withFamily);
  const ILoadABPolicyTables* tables = TablesPtr();
  if (pet == nullptr || tables == nullptr) return;
  handlePet(pet->petId, names, withFamily);
  std::optional<ILoadABPolicyTables::PetRow> row = tables->GetPetConfig(pet->petId);
  if (row) names.Add(engine::ToLowerName("model/sprite/" + row->ResourceName));
  if (!pet->fightSkillIds) return;
  for (int32_t skillId : *pet->fightSkillIds) {
    std::optional<std::string> resource = tables->GetSkillResource(skillId);
    if (!resource) break;
    names.Add(engine::ToLowerName("effect/skill/" + *resource));
  }
}
