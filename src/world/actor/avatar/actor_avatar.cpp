/*
 * Dresses a role model and merges the worn parts into one skinned mesh. The constructor records
 * the model's bones, part children and merge target once; Refresh then shows all parts, swaps in
 * the meshes the record names and calls Combine, which hides each part it merges. Reset therefore
 * has to come before another Combine, or the parts merged last time are skipped as hidden. A
 * part's Param1 is the item whose mesh it really holds, while avatarInfo keeps the item asked for,
 * and the two differ when a model cannot be loaded.
 */
#include "world/actor/avatar/actor_avatar.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "assets/manager/local_asset_mgr.h"
#include "core/util/presentation_tools.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/render/texture_packer.h"
#include "engine/ui/ui_template.h"

namespace {

constexpr std::int32_t kFirstStylish = static_cast<std::int32_t>(eStylishType::eST_Hair);
constexpr std::int32_t kLastStylish = static_cast<std::int32_t>(eStylishType::eST_CNT);

// Parents come before their children. The root is taken whatever its state, but an inactive child
// cuts off its whole subtree, so nothing below it can serve as a bone.
void CollectActive(engine::Transform* t, std::vector<engine::ObjectRef<engine::Transform>>& out) {
  out.emplace_back(t);
  for (engine::Transform* child : t->children()) {
    if (child->gameObject()->activeSelf()) CollectActive(child, out);
  }
}

// What a part model gives: its renderer's bone names, shared mesh and shared materials.
struct LoadedPartMesh {
  std::vector<std::string> boneNames;
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<std::shared_ptr<engine::Material>> materials;
};

// Builds the part's template as a temporary model and takes the renderer's data from it. The
// result is empty when the asset, the model or its skinned renderer is absent.
std::optional<LoadedPartMesh> LoadPartMesh(eAvatarPartType part, std::uint32_t id, ePlayerRoleType role) {
  LocalAssetMgr::Template asset =
      LocalAssetMgr::Instance().LoadAvatarPart(static_cast<std::int32_t>(part), id, static_cast<std::int32_t>(role));
  if (!asset) return std::nullopt;
  engine::GameObject* model = engine::UITemplate::Instantiate(asset->bytes(), nullptr, "model/role");
  if (model == nullptr) return std::nullopt;
  std::optional<LoadedPartMesh> out;
  if (const auto* smr = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
    out = LoadedPartMesh{smr->BoneNames(), smr->sharedMesh, smr->sharedMaterials()};
  }
  // The shared pointers in the result keep the mesh and materials alive after the model goes.
  engine::DestroyImmediate(model);
  return out;
}

}  // namespace

ActorAvatar::ActorAvatar(engine::GameObject* _parentGO, ePlayerRoleType _roleType)
    : parentGO(_parentGO), playerRoleType(_roleType) {
  // Every field present, as the server sends it.
  for (auto set : {&pb::MsgPlayerAvatarInfo::set_hair, &pb::MsgPlayerAvatarInfo::set_hat, &pb::MsgPlayerAvatarInfo::set_face,
                   &pb::MsgPlayerAvatarInfo::set_body, &pb::MsgPlayerAvatarInfo::set_leg, &pb::MsgPlayerAvatarInfo::set_shoe,
                   &pb::MsgPlayerAvatarInfo::set_bag, &pb::MsgPlayerAvatarInfo::set_watch, &pb::MsgPlayerAvatarInfo::set_accessory,
                   &pb::MsgPlayerAvatarInfo::set_shorts, &pb::MsgPlayerAvatarInfo::set_socks}) {
    (avatarInfo.*set)(0u);
  }
  if (_parentGO != nullptr) {
    CollectActive(_parentGO->transform(), bonesList);
    // A name maps to a list, since several objects of the model may share it.
    for (std::size_t i = 0; i < bonesList.size(); ++i) bonesByName[bonesList[i]->name()].push_back(i);
    const bool male = _roleType == ePlayerRoleType::ePST_RoleMale;
    for (std::int32_t t = kFirstStylish; t <= kLastStylish; ++t) {
      const auto type = static_cast<eStylishType>(t);
      // The male role model wears neither shorts nor socks.
      if (male && (type == eStylishType::eST_Shorts || type == eStylishType::eST_Socks)) continue;
      std::vector<AvatarPart> parts;
      for (eAvatarPartType part : AvatarTool::GetStylishAvatarType(type)) {
        if (engine::Transform* child = _parentGO->transform()->Find(AvatarTool::GetAvatarMainName(part))) {
          parts.emplace_back(child->gameObject(), part);
        }
      }
      if (!parts.empty()) avatarPartDict.emplace(type, std::move(parts));
    }
    if (engine::Transform* merged = _parentGO->transform()->Find(kCombineMeshName)) {
      combineSmr = merged->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    }
  }
  HOTFIX_CTOR(ActorAvatar, ctor, _parentGO, static_cast<std::int32_t>(_roleType));
}

// Order matters: Reset makes the parts visible, the type changes hide what is not worn, and only
// then does Combine merge what is left showing. The record is stored even when an item has no
// model.
void ActorAvatar::Refresh(const pb::MsgPlayerAvatarInfo& _avatarInfo) {
  HOTFIX_VOID(ActorAvatar, Refresh, &_avatarInfo);
  Reset();
  // The loads fill the asset cache so the swaps below find their models at hand.
  for (const auto& [type, parts] : avatarPartDict) {
    const std::uint32_t id = AvatarTool::GetAvatarParam(_avatarInfo, type);
    if (id == 0) continue;
    for (const AvatarPart& part : parts) {
      (void)LocalAssetMgr::Instance().LoadAvatarPart(static_cast<std::int32_t>(part.GetAvatarPartType()), id,
                                                     static_cast<std::int32_t>(playerRoleType));
    }
  }
  for (std::int32_t t = kFirstStylish; t <= kLastStylish; ++t) {
    const auto type = static_cast<eStylishType>(t);
    changeStylishType(type, AvatarTool::GetAvatarParam(_avatarInfo, type));
  }
  avatarInfo = _avatarInfo;
  Combine();
  Layer::SetLayer(parentGO.Get(), Layer::PlayerLayer);
}

void ActorAvatar::Reset() {
  HOTFIX_VOID(ActorAvatar, Reset);
  if (engine::SkinnedMeshRenderer* smr = combineSmr.Get(); smr != nullptr && smr->sharedMesh) smr->sharedMesh->Clear();
  for (auto& [type, parts] : avatarPartDict) {
    for (AvatarPart& part : parts) part.SetVisible(true);
  }
}

void ActorAvatar::changeStylishType(eStylishType _type, std::uint32_t _param) {
  HOTFIX_VOID(ActorAvatar, changeStylishType, static_cast<std::int32_t>(_type), _param);
  auto it = avatarPartDict.find(_type);
  // A type the model has no part of is ignored, such as shorts on the male role.
  if (it == avatarPartDict.end()) return;
  for (AvatarPart& part : it->second) setAvatarPart(&part, _param);
  if (_type == eStylishType::eST_Hat) {
    // A hat covers the second hair part.
    if (AvatarPart* hat = getAvatarPart(eAvatarPartType::eAPT_Hat)) hat->SetVisible(_param != 0);
    if (AvatarPart* hair2 = getAvatarPart(eAvatarPartType::eAPT_Hair2)) hair2->SetVisible(_param == 0);
  }
}

// Item 0 hides the part and forgets its item. Any other new item replaces mesh, bones and
// materials together, or changes nothing when its model cannot be loaded: a shoe holding item 1
// that is asked for 99 keeps the mesh and Param1 of 1, so asking for 99 again tries the load anew.
void ActorAvatar::setAvatarPart(AvatarPart* _part, std::uint32_t _param) {
  if (_part == nullptr) return;
  if (_param == 0) {
    _part->SetParam1(0);
    _part->SetVisible(false);
    return;
  }
  if (_param == _part->GetParam1()) return;
  std::optional<LoadedPartMesh> loaded = LoadPartMesh(_part->GetAvatarPartType(), _param, playerRoleType);
  engine::SkinnedMeshRenderer* smr = _part->GetSkinnedMeshRenderer();
  if (!loaded || smr == nullptr) {
    ELOG_WARN("ActorAvatar: no model for {}", AvatarTool::GetAvatarFullName(_part->GetAvatarPartType(), _param));
    return;
  }
  std::vector<engine::ObjectRef<engine::Transform>> bones;
  // The part's bones are rebuilt from this model by name. A name the model lacks is dropped and a
  // name it has twice adds both, so the list can differ in length from the part's own.
  for (const std::string& name : loaded->boneNames) {
    auto found = bonesByName.find(name);
    if (found == bonesByName.end()) continue;
    for (std::size_t i : found->second) bones.push_back(bonesList[i]);
  }
  smr->bones = std::move(bones);
  smr->sharedMesh = std::move(loaded->mesh);
  smr->SetSharedMaterials(std::move(loaded->materials));
  _part->SetParam1(_param);
}

// Collects one entry per sub-mesh of each visible worn part, packs the textures into an atlas,
// then fills the merged mesh and gives it a material of its own.
void ActorAvatar::Combine() {
  HOTFIX_VOID(ActorAvatar, Combine);
  std::vector<engine::CombineInstance> entries;
  std::vector<engine::ObjectRef<engine::Transform>> bones;
  std::vector<std::shared_ptr<engine::Texture2D>> textures;
  std::vector<std::int32_t> entryTextures;  // per entry, the texture whose atlas place its uvs take; -1 for none
  std::shared_ptr<engine::Material> combineMaterial;
  std::string shader;
  bool haveShader = false;
  for (auto& [type, parts] : avatarPartDict) {
    for (AvatarPart& part : parts) {
      if (!part.IsVisible() || part.GetParam1() == 0) continue;
      engine::SkinnedMeshRenderer* smr = part.GetSkinnedMeshRenderer();
      if (smr == nullptr) continue;
      // The first worn part whose renderer has a material supplies it, even without a mesh; the
      // shader comes from the first textured part instead.
      if (!combineMaterial) combineMaterial = smr->sharedMaterial();
      // A part without a mesh stays visible and draws by itself.
      if (!smr->sharedMesh) continue;
      const engine::Mesh& mesh = *smr->sharedMesh;
      const std::shared_ptr<engine::Material> first = smr->sharedMaterial();
      const bool textured = first && first->mainTexture();
      const auto textureBase = static_cast<std::int32_t>(textures.size());
      // With a base of 1, two textures and three sub-meshes, the entries below get textures 1, 2
      // and 2.
      const std::int32_t textureCount = textured ? static_cast<std::int32_t>(smr->sharedMaterials().size()) : 0;
      for (std::int32_t s = 0; s < mesh.subMeshCount(); ++s) {
        // The offset is read before this sub-mesh's bones are appended: after a part of two bones
        // and one sub-mesh, a part of one bone and two sub-meshes gets offsets 2 and 3.
        entries.push_back({smr->sharedMesh, s, static_cast<std::int32_t>(bones.size())});
        bones.insert(bones.end(), smr->bones.begin(), smr->bones.end());
        // Each sub-mesh's uvs pair with the part's texture of the same place (its last one when it
        // has fewer); a part without a main texture keeps its own uvs.
        entryTextures.push_back(textureCount > 0 ? textureBase + std::min(s, textureCount - 1) : -1);
      }
      if (textured) {
        for (const std::shared_ptr<engine::Material>& m : smr->sharedMaterials()) {
          // A material without a 2D texture still adds a null, so that places in the list match
          // the part's material order.
          textures.push_back(m ? std::dynamic_pointer_cast<engine::Texture2D>(m->mainTexture()) : nullptr);
        }
        if (!haveShader) {
          shader = first->shader();
          haveShader = true;
        }
      }
      // Left visible, the part would be drawn a second time beside the merged mesh.
      part.SetVisible(false);
    }
  }

  engine::SkinnedMeshRenderer* target = combineSmr.Get();
  if (target == nullptr) return;
  std::vector<PackedFrom> from;
  from.reserve(textures.size());
  // Readability is noted along with the pointer because it can change while the texture object
  // stays the same.
  for (const auto& t : textures) from.push_back({t, t != nullptr && t->isReadable});
  if (!packed.atlas || from != packedFrom) {
    packed = engine::PackTexturesShared(textures, 0, kAtlasSize);
    packedFrom = std::move(from);
  }
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (entryTextures[k] < 0) continue;
    const engine::Rect& rect = packed.rects[static_cast<std::size_t>(entryTextures[k])];
    // An empty rectangle (a texture that is not a readable 2D one) maps nothing: own uvs stay.
    if (rect.width > 0.0f && rect.height > 0.0f) entries[k].uvRect = rect;
  }
  // The mesh that Reset emptied is filled again when nothing else holds it, keeping its storage.
  std::shared_ptr<engine::Mesh> merged = target->sharedMesh.use_count() == 1 ? std::move(target->sharedMesh) : std::make_shared<engine::Mesh>();
  merged->name = kCombineMeshName;
  engine::CombineMeshes(*merged, entries);
  target->sharedMesh = std::move(merged);
  target->bones = std::move(bones);
  target->SetSharedMaterial(combineMaterial);
  // The atlas goes on the target's own material, so the part's shared one keeps its texture for
  // the next merge.
  if (engine::Material* own = combineMaterial ? target->material() : nullptr) {
    if (haveShader) own->SetShader(shader);
    own->SetMainTexture(packed.atlas);
    own->SetTexture(engine::Material::kMainTex, "CombineAtlas");
  }
}

// Null when the model has no such part. The pointer stays good for the avatar's life, as the
// dictionary is not changed after construction.
AvatarPart* ActorAvatar::getAvatarPart(eAvatarPartType _type) {
  for (auto& [type, parts] : avatarPartDict) {
    for (AvatarPart& part : parts) {
      if (part.GetAvatarPartType() == _type) return &part;
    }
  }
  return nullptr;
}

std::uint32_t ActorAvatar::GetStylishParam(eStylishType _type) const {
  HOTFIX_RET(ActorAvatar, GetStylishParam, static_cast<std::int32_t>(_type));
  // The record's item, so a part whose model is missing from the content still reads as worn.
  if (avatarPartDict.find(_type) == avatarPartDict.end()) return 0;
  return AvatarTool::GetAvatarParam(avatarInfo, _type);
}
