#include "net/web/tirq_php_return.h"
#include "core/util/hotfix_hook.h"

#include <charconv>
#include <limits>

std::string WebReqJson::Text(const nlohmann::json& value) {
  HOTFIX_STATIC_RET(WebReqJson, Text, value);
  if (value.is_string()) return value.get_ref<const std::string&>();
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::int32_t WebReqJson::ParseInt32(const nlohmann::json& value) {
  HOTFIX_STATIC_RET(WebReqJson, ParseInt32, value);
  const std::string text = Text(value);
  std::int32_t out = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, out);
  if (text.empty() || ec != std::errc() || ptr != end) {
    throw WebReqDataError("not a 32-bit integer: " + text.substr(0, 64));
  }
  return out;
}

std::optional<std::int32_t> WebReqJson::Int32Member(const nlohmann::json& object, const char* name) {
  const nlohmann::json* v = Find(object, name);
  if (v == nullptr || !v->is_number_integer()) return std::nullopt;
  if (v->is_number_unsigned()) {
    const auto u = v->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<std::int32_t>(u);
  }
  const auto s = v->get<std::int64_t>();
  if (s < std::numeric_limits<std::int32_t>::min() || s > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(s);
}

std::optional<std::string> WebReqJson::StringMember(const nlohmann::json& object, const char* name) {
  const nlohmann::json* v = Find(object, name);
  if (v == nullptr || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

const nlohmann::json* WebReqJson::Find(const nlohmann::json& object, const char* name) {
  HOTFIX_STATIC_RET(WebReqJson, Find, object, name);
  if (!object.is_object()) return nullptr;
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

void TirqPHPReturn_GameServerInfoItem::SetData(const nlohmann::json& data) {
  HOTFIX_VOID(TirqPHPReturn_GameServerInfoItem, SetData, data);
  const auto* v = WebReqJson::Find(data, "id");
  if (v == nullptr) {
    isEnable = false;
    return;
  }
  id = WebReqJson::ParseInt32(*v);
  if ((v = WebReqJson::Find(data, "number"))) number = WebReqJson::ParseInt32(*v);
  if ((v = WebReqJson::Find(data, "name"))) name = WebReqJson::Text(*v);
  if ((v = WebReqJson::Find(data, "ip")) == nullptr) {
    isEnable = false;
    return;
  }
  ip = WebReqJson::Text(*v);
  if ((v = WebReqJson::Find(data, "port")) == nullptr) {
    isEnable = false;
    return;
  }
  port = WebReqJson::ParseInt32(*v);
  if ((v = WebReqJson::Find(data, "state"))) state = WebReqJson::ParseInt32(*v);
  if ((v = WebReqJson::Find(data, "isRecommended"))) isRecommend = WebReqJson::ParseInt32(*v) == 1;
  if ((v = WebReqJson::Find(data, "playerLevel"))) player_level = WebReqJson::ParseInt32(*v);
  if ((v = WebReqJson::Find(data, "playerName"))) player_name = WebReqJson::Text(*v);
  if ((v = WebReqJson::Find(data, "playerHeadId"))) player_head_id = WebReqJson::ParseInt32(*v);
  if ((v = WebReqJson::Find(data, "playerVip"))) playerVip = WebReqJson::ParseInt32(*v);
  isEnable = true;
}

std::optional<std::vector<TirqPHPReturn_GameServerInfoItem>> TirqPHPReturn_GameServerInfoItem::GetServerList(
    const nlohmann::json* data) {
  if (data == nullptr || !data->is_array()) return std::nullopt;
  std::vector<TirqPHPReturn_GameServerInfoItem> list;
  list.reserve(data->size());
  for (const nlohmann::json& element : *data) {
    TirqPHPReturn_GameServerInfoItem item;
    item.SetData(element);
    if (item.isEnable) list.push_back(std::move(item));
  }
  return list;
}

const TirqPHPReturn_GameServerInfoItem* TirqPHPReturn_GameServerInfoList::getServerInfo(std::int32_t serverId) const {
  HOTFIX_RET(TirqPHPReturn_GameServerInfoList, getServerInfo, serverId);
  for (const auto& item : allServerInfoList) {
    if (item.id == serverId) return &item;
  }
  return nullptr;
}
