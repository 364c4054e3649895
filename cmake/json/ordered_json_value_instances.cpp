// The one definition of the value type and serializer of nlohmann::ordered_json (nlohmann/json.hpp here).
#include <nlohmann/json.hpp>

#define CLIENT_JSON_DEFINE(...) template __VA_ARGS__;
CLIENT_JSON_VALUE_INSTANCES(CLIENT_JSON_DEFINE, nlohmann::ordered_json, nlohmann::ordered_map)
