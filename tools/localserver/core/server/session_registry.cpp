/*
 * Keeps the connected sessions in one array sorted by id, so finding one by id is a binary search,
 * while finding by role, account or scene walks the array and filters on the session's state. The
 * sends are built on those lookups. The raw pointers handed out do not keep a session alive, so
 * they must not be held past its removal.
 */
#include "tools/localserver/core/server/session_registry.h"

#include <algorithm>

namespace {

// The argument order is the one std::lower_bound calls with: element first, sought id second.
bool IdBelow(const std::shared_ptr<Session>& s, std::uint32_t id) { return s->Id() < id; }

}  // namespace

void SessionRegistry::Add(std::shared_ptr<Session> session) {
  // Read before the session is moved from below.
  const std::uint32_t id = session->Id();
  const auto at = std::lower_bound(sessions.begin(), sessions.end(), id, IdBelow);
  // An id already present has its session replaced, so an id never stands twice in the array.
  if (at != sessions.end() && (*at)->Id() == id) {
    *at = std::move(session);
  } else {
    // Inserting at the lower bound keeps the order: with ids 3, 5 and 9, adding 7 finds 9 and goes
    // in before it.
    sessions.insert(at, std::move(session));
  }
}

void SessionRegistry::Remove(std::uint32_t id) {
  const auto at = std::lower_bound(sessions.begin(), sessions.end(), id, IdBelow);
  // The lower bound may be the next higher id, so the match is checked before erasing; an unknown
  // id changes nothing.
  if (at != sessions.end() && (*at)->Id() == id) sessions.erase(at);
}

Session* SessionRegistry::Find(std::uint32_t id) const {
  const auto at = std::lower_bound(sessions.begin(), sessions.end(), id, IdBelow);
  return at != sessions.end() && (*at)->Id() == id ? at->get() : nullptr;
}

Session* SessionRegistry::FindByRole(std::uint64_t roleDbid) const {
  for (const auto& s : sessions) {
    // The state is checked too, since a session that has not entered the world still has the
    // default roleDbid of 0.
    if (s->state == Session::State::InWorld && s->roleDbid == roleDbid) return s.get();
  }
  return nullptr;
}

std::vector<Session*> SessionRegistry::OfAccount(std::uint64_t accountId) const {
  std::vector<Session*> out;
  for (const auto& s : sessions) {
    if (s->GetListener() == Session::Listener::Gate && s->state != Session::State::Connected && s->accountId == accountId) {
      out.push_back(s.get());
    }
  }
  return out;
}

std::vector<Session*> SessionRegistry::InScene(std::uint32_t sceneId) const {
  std::vector<Session*> out;
  for (const auto& s : sessions) {
    if (s->state == Session::State::InWorld && s->sceneId == sceneId) out.push_back(s.get());
  }
  return out;
}

std::vector<Session*> SessionRegistry::InWorld() const {
  std::vector<Session*> out;
  out.reserve(sessions.size());
  for (const auto& s : sessions) {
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
  // InScene returns a list of its own, and each receiver's Send encodes the record again.
  for (Session* s : InScene(sceneId)) {
    if (s->Id() == exceptId) continue;
    s->Send(type, record);
    ++n;
  }
  return n;
}

std::size_t SessionRegistry::SendToAll(MsgTypes type, const google::protobuf::Message& record) const {
  const auto inWorld = [](const std::shared_ptr<Session>& s) { return s->state == Session::State::InWorld; };
  const auto first = std::find_if(sessions.begin(), sessions.end(), inWorld);
  // With nobody in the world the record is not encoded at all.
  if (first == sessions.end()) return 0;
  // Encoded once; every connection queues the same buffer. Queuing never ends a connection at
  // once, so the array stays as it is during the walk.
  const auto frame = Session::FrameOf(type, record);
  std::size_t n = 0;
  // Sessions before the first match were already found to be outside the world.
  for (auto it = first; it != sessions.end(); ++it) {
    if (!inWorld(*it)) continue;
    // FrameOf gives null for a record too long to send, and a null frame must not reach a writer.
    if (frame) (*it)->SendFrame(frame);
    ++n;
  }
  return n;
}

std::vector<SessionEntry> SessionRegistry::Entries() const {
  std::vector<SessionEntry> out;
  for (const auto& s : sessions) {
    out.push_back({s->Id(), s->GetListener(), s->state, s->accountId, s->roleDbid, s->roleName, s->sceneId});
  }
  return out;
}

void SessionRegistry::CloseAll(Session::Listener listener) const {
  // Closing may end a connection and remove it from the map, so walk a copy.
  const auto copy = sessions;
  // The copy shares ownership, so each session outlives its own Close even if the registry drops
  // it meanwhile.
  for (const auto& s : copy) {
    if (s->GetListener() == listener) s->Close();
  }
}

void SessionRegistry::CloseAll() const {
  const auto copy = sessions;
  for (const auto& s : copy) s->Close();
}
