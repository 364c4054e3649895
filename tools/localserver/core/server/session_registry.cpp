#include "tools/localserver/core/server/session_registry.h"

void SessionRegistry::Add(std::shared_ptr<Session> session) {
  const std::uint32_t id = session->Id();
  sessions[id] = std::move(session);
}

void SessionRegistry::Remove(std::uint32_t id) { sessions.erase(id); }

Session* SessionRegistry::Find(std::uint32_t id) const {
  const auto it = sessions.find(id);
  return it == sessions.end() ? nullptr : it->second.get();
}

Session* SessionRegistry::FindByRole(std::uint64_t roleDbid) const {
  for (const auto& [id, s] : sessions) {
    if (s->state == Session::State::InWorld && s->roleDbid == roleDbid) return s.get();
  }
  return nullptr;
}

std::vector<Session*> SessionRegistry::InScene(std::uint32_t sceneId) const {
  std::vector<Session*> out;
  for (const auto& [id, s] : sessions) {
    if (s->state == Session::State::InWorld && s->sceneId == sceneId) out.push_back(s.get());
  }
  return out;
}

std::vector<Session*> SessionRegistry::InWorld() const {
  std::vector<Session*> out;
  out.reserve(sessions.size());
  for (const auto& [id, s] : sessions) {
    if (s->state == Session::State::InWorld) out.push_back(s.get());
  }
  return out;
}

bool SessionRegistry::SendTo(std::uint32_t id, MsgTypes type, const google::protobuf::Message& record) const {
  Session* s = Find(id);
  if (s == nullptr) return false;
  s->Send(type, record);
  return true;
}

std::size_t SessionRegistry::SendToScene(std::uint32_t sceneId, MsgTypes type, const google::protobuf::Message& record,
                                         std::uint32_t exceptId) const {
  std::size_t n = 0;
  for (Session* s : InScene(sceneId)) {
    if (s->Id() == exceptId) continue;
    s->Send(type, record);
    ++n;
  }
  return n;
}

std::size_t SessionRegistry::SendToAll(MsgTypes type, const google::protobuf::Message& record) const {
  const auto all = InWorld();
  if (all.empty()) return 0;
  // Encoded once; each connection queues its own copy.
  const auto frame = Session::FrameOf(type, record);
  if (frame) {
    for (Session* s : all) s->SendFrame(*frame);
  }
  return all.size();
}

std::vector<SessionEntry> SessionRegistry::Entries() const {
  std::vector<SessionEntry> out;
  for (const auto& [id, s] : sessions) {
    out.push_back({id, s->GetListener(), s->state, s->accountId, s->roleDbid, s->roleName, s->sceneId});
  }
  return out;
}

void SessionRegistry::CloseAll(Session::Listener listener) const {
  // Closing may end a connection and remove it from the map, so walk a copy.
  const auto copy = sessions;
  for (const auto& [id, s] : copy) {
    if (s->GetListener() == listener) s->Close();
  }
}

void SessionRegistry::CloseAll() const {
  const auto copy = sessions;
  for (const auto& [id, s] : copy) s->Close();
}
