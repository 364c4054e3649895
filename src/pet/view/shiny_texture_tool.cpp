/*
 * Runs at most one looping picture animation per UI texture, as a routine on the shared host.
 * Starting records the routine's handle and a shared restart block under the texture's instance
 * id; the routine itself gives that entry up when its texture is destroyed or hidden. A restart
 * normally leaves a request in the block, which the running routine picks up at its next step, so
 * no new routine is made. All textures draw from one static picture list.
 */
#include "pet/view/shiny_texture_tool.h"

#include "assets/manager/local_asset_mgr.h"
#include "core/services/co_delegator.h"
#include "core/util/composite_format.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/script/hook_slot.h"
#include "engine/time/time.h"
#include "engine/ui/ui_widget.h"

std::vector<std::shared_ptr<engine::TextureAsset>> ShinyTextureTool::textures;
std::unordered_map<std::int32_t, ShinyTextureTool::Shine> ShinyTextureTool::shinyRoutines;

engine::UITexture* ShinyTextureTool::CreateTo(engine::GameObject* _parent, std::int32_t _depth, std::int32_t _width,
                                              std::int32_t _height) {
  HOTFIX_STATIC_RET(ShinyTextureTool, CreateTo, _parent, _depth, _width, _height);
  engine::GameObject* go = engine::GameObject::Create("ShinyTexture");
  auto* texture = go->AddComponent<engine::UITexture>();
  if (_parent != nullptr) go->transform()->SetParent(_parent->transform(), false);
  texture->depth = _depth;
  texture->SetDimensions(_width, _height);
  LoadShinyTextureResource(texture);
  return texture;
}

void ShinyTextureTool::LoadShinyTextureResource(engine::UITexture* _texture) {
  HOTFIX_STATIC_VOID(ShinyTextureTool, LoadShinyTextureResource, _texture);
  if (_texture != nullptr) _texture->uvRect = engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
}

void ShinyTextureTool::StartShiny(engine::UITexture* _texture) {
  HOTFIX_STATIC_VOID(ShinyTextureTool, StartShiny, _texture);
  if (_texture == nullptr) return;
  _texture->gameObject()->SetActive(true);
  const std::int32_t id = _texture->GetInstanceID();
  // An entry already there means the animation goes on from where it is: a second start does not
  // rewind it.
  if (shinyRoutines.count(id) != 0) return;
  // The first step only shows picture 0, so the routine is still waiting when it is recorded.
  auto restart = std::make_shared<Restart>();
  const engine::RoutineHandle handle = CoDelegator::Coroutine(ShinyCO(_texture, restart));
  // A routine that ended at once is not recorded, because a dead entry would block later starts
  // and make IsShining true.
  if (handle.IsRunning()) shinyRoutines[id] = Shine{handle, std::move(restart)};
}

void ShinyTextureTool::RestartShiny(engine::UITexture* _texture) {
  if (_texture == nullptr) return;
  const auto it = shinyRoutines.find(_texture->GetInstanceID());
  // With a script hook filled the long way is taken, so that hooks on StopShiny and StartShiny
  // still run.
  if (engine::script::HookRegistry::AnyFilled() || it == shinyRoutines.end() || !it->second.routine.IsRunning()) {
    StopShiny(_texture);
    StartShiny(_texture);
    return;
  }
  // What the stop and the start would do to the texture's object, without a new routine.
  engine::GameObject* go = _texture->gameObject();
  go->SetActive(false);
  go->SetActive(true);
  Restart& restart = *it->second.restart;
  restart.asked = true;
  // The frame number lets ShinyCO tell a request made in its own frame, which it sits out, from an
  // earlier one.
  restart.frame = engine::Time::frameCount();
  ShowPicture(*_texture, 0);
}

void ShinyTextureTool::StopShiny(engine::UITexture* _texture) {
  HOTFIX_STATIC_VOID(ShinyTextureTool, StopShiny, _texture);
  if (_texture == nullptr) return;
  _texture->gameObject()->SetActive(false);
  auto it = shinyRoutines.find(_texture->GetInstanceID());
  if (it == shinyRoutines.end()) return;
  // Copied first, since erasing the entry destroys the stored handle.
  const engine::RoutineHandle handle = it->second.routine;
  shinyRoutines.erase(it);
  engine::StopRoutine(handle);
}

void ShinyTextureTool::FollowShiny(engine::ObjectRef<engine::UITexture>& _texture, engine::GameObject* _parent,
                                   const engine::UIWidget* _picture, bool _isShiny) {
  if (!_isShiny) {
    if (engine::UITexture* shiny = _texture.Get()) StopShiny(shiny);
    return;
  }
  if (!_texture) {
    // A picture of 100 by 80 at depth 3 gives 95 by 75 at depth 4.
    const std::int32_t depth = _picture != nullptr ? _picture->depth + 1 : 1;
    const std::int32_t width = _picture != nullptr ? _picture->width() - 5 : 95;
    const std::int32_t height = _picture != nullptr ? _picture->height() - 5 : 95;
    _texture = CreateTo(_parent, depth, width, height);
  }
  StartShiny(_texture.Get());
}

bool ShinyTextureTool::IsShining(const engine::UITexture* _texture) {
  return _texture != nullptr && shinyRoutines.count(_texture->GetInstanceID()) != 0;
}

void ShinyTextureTool::ShowPicture(engine::UITexture& _texture, std::int32_t _index) {
  if (_index >= kPictures) {
    _texture.mainTexture.clear();
    return;
  }
  // Loads in order up to the index. A failed load is pushed as null too; without that the list
  // would not grow and the loop would not end.
  while (static_cast<std::int32_t>(textures.size()) <= _index) {
    const std::string name = StringFormat("ShinyEaseOut{0:0000}", textures.size() + 1);
    textures.push_back(LocalAssetMgr::Instance().LoadResource<engine::TextureAsset>("Textures", name));
  }
  const auto& picture = textures[static_cast<std::size_t>(_index)];
  _texture.mainTexture = picture != nullptr ? picture->name() : std::string();
}

engine::Routine ShinyTextureTool::ShinyCO(engine::ObjectRef<engine::UITexture> _texture, std::shared_ptr<Restart> _restart) {
  float elapsed = 0.0f;
  std::int32_t index = 0;
  // Kept now, because a destroyed texture can no longer be asked for its id.
  const std::int32_t id = _texture.Get() != nullptr ? _texture.Get()->GetInstanceID() : 0;
  if (engine::UITexture* t = _texture.Get()) ShowPicture(*t, index);
  co_await engine::NextFrame();
  for (;;) {
    if (_restart->asked) {
      if (_restart->frame == engine::Time::frameCount()) {
        co_await engine::NextFrame();
        continue;
      }
      _restart->asked = false;
      elapsed = 0.0f;
      index = 0;
    }
    engine::UITexture* t = _texture.Get();
    if (t == nullptr) {
      shinyRoutines.erase(id);
      co_return;
    }
    if (!t->gameObject()->activeInHierarchy()) {
      // Also switches the texture's own object off, so showing the parent again brings back no
      // frozen picture.
      StopShiny(t);
      co_return;
    }
    elapsed += engine::Time::deltaTime();
    // A long frame can pass several slots: 0.25 s moves on two and keeps 0.05 s.
    while (elapsed > kFrameSeconds) {
      elapsed -= kFrameSeconds;
      index = (index + 1) % kSlots;
      ShowPicture(*t, index);
    }
    co_await engine::NextFrame();
  }
}
