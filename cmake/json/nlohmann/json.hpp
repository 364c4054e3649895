// The JSON library, with its heaviest templates compiled once for the whole tree.
//
// This folder comes first on the include path of every target that links the JSON library, so
// `#include <nlohmann/json.hpp>` lands here. The value types, their serializer and their readers
// of text are declared as explicit instantiations, so a file that parses or dumps JSON no longer
// compiles them itself (in a sanitizer tree that was most of such a file's compile time); the
// *_instances.cpp files beside this one define them, and the JSON target links them.
#pragma once

#include_next <nlohmann/json.hpp>

#include <string>

// X(...) receives each instantiation. The value type J (basic_json<M>) and its serializer:
#define CLIENT_JSON_VALUE_INSTANCES(X, J, M) \
  X(class nlohmann::basic_json<M>)           \
  X(class nlohmann::detail::serializer<J>)

// The readers of J over one kind of input A:
#define CLIENT_JSON_READ_INSTANCES_FOR(X, J, A)                                   \
  X(class nlohmann::detail::lexer<J, A>)                                          \
  X(class nlohmann::detail::parser<J, A>)                                         \
  X(bool nlohmann::detail::parser<J, A>::sax_parse_internal(                      \
      nlohmann::detail::json_sax_dom_parser<J>*))                                 \
  X(bool nlohmann::detail::parser<J, A>::sax_parse_internal(                      \
      nlohmann::detail::json_sax_dom_callback_parser<J>*))

// ... over the inputs the code parses: text as a pointer range (string_view, const char*) and as
// a std::string.
#define CLIENT_JSON_READ_INSTANCES(X, J)                                                      \
  X(class nlohmann::detail::json_sax_dom_parser<J>)                                           \
  X(class nlohmann::detail::json_sax_dom_callback_parser<J>)                                  \
  CLIENT_JSON_READ_INSTANCES_FOR(X, J, nlohmann::detail::iterator_input_adapter<const char*>) \
  CLIENT_JSON_READ_INSTANCES_FOR(X, J,                                                        \
                                 nlohmann::detail::iterator_input_adapter<std::string::const_iterator>)

#define CLIENT_JSON_DECLARE(...) extern template __VA_ARGS__;
CLIENT_JSON_VALUE_INSTANCES(CLIENT_JSON_DECLARE, nlohmann::json, std::map)
CLIENT_JSON_VALUE_INSTANCES(CLIENT_JSON_DECLARE, nlohmann::ordered_json, nlohmann::ordered_map)
CLIENT_JSON_READ_INSTANCES(CLIENT_JSON_DECLARE, nlohmann::json)
CLIENT_JSON_READ_INSTANCES(CLIENT_JSON_DECLARE, nlohmann::ordered_json)
#undef CLIENT_JSON_DECLARE
