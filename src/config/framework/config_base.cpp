/*
 * Turns the text cells of a table row into vectors, pairs and language texts. Each read finds its
 * cell in the row's current line, cuts it at its separators and converts the pieces. A missing
 * column gives an empty or zero result here, while a piece that should be a number and is not
 * throws ConfigError. The language reads first pass their key through LangColumnKey, which adds
 * the current language's suffix.
 */
#include "config/framework/config_base.h"
#include "core/util/hotfix_hook.h"

#include <array>

#include "core/services/language_mgr.h"

namespace {

// Cuts at every separator into at most N pieces; the count says how many there really were.
template <std::size_t N>
std::size_t SplitInto(std::string_view text, char sep, std::array<std::string_view, N>& out) {
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t pos = text.find(sep, start);
    const std::size_t len = pos == std::string_view::npos ? std::string_view::npos : pos - start;
    // Pieces past N are counted but not stored, so "1;2;3;4" with N = 3 returns 4 and the caller
    // can refuse it. An empty text counts as one empty piece.
    if (count < N) out[count] = text.substr(start, len);
    ++count;
    if (pos == std::string_view::npos) return count;
    start = pos + 1;
  }
}

float RequiredFloat(std::string_view piece) {
  // Malformed text throws inside ParseValue; only an empty piece comes back as none and reaches
  // the throw below.
  if (auto f = StringTool::ParseValue<float>(piece)) return *f;
  throw ConfigError("empty vector component");
}

}  // namespace

void ConfigBase::ThrowMissing(std::string_view key) {
  throw ConfigError("column '" + std::string(key) + "' is missing or empty");
}

void ConfigBase::ThrowNoLine() { throw ConfigError("a row's cells are read outside its load step"); }

engine::Vector3 ConfigBase::VectorOf(std::string_view text, bool& ok) const {
  std::array<std::string_view, 3> pieces;
  // The flag reports the number of pieces only: "1;2" clears it, while "1;;3" sets it and then
  // throws on the empty middle piece.
  ok = SplitInto(text, ';', pieces) == 3;
  if (!ok) return engine::Vector3(0.0f, 0.0f, 0.0f);
  const float x = RequiredFloat(pieces[0]);
  const float y = RequiredFloat(pieces[1]);
  const float z = RequiredFloat(pieces[2]);
  return engine::Vector3(x, y, z);
}

engine::Vector3 ConfigBase::GetVector3(std::string_view _value) const {
  HOTFIX_RET(ConfigBase, GetVector3, _value);
  const std::optional<std::string_view> cell = Line().Find(_value);
  if (!cell) return engine::Vector3(0.0f, 0.0f, 0.0f);
  bool ok = false;
  return VectorOf(*cell, ok);
}

std::vector<engine::Vector3> ConfigBase::GetVector3List(std::string_view _value) const {
  HOTFIX_RET(ConfigBase, GetVector3List, _value);
  std::vector<engine::Vector3> list;
  const std::optional<std::string_view> cell = Line().Find(_value);
  if (!cell) return list;
  const std::string_view s = *cell;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = s.find('|', start);
    const std::size_t len = bar == std::string_view::npos ? std::string_view::npos : bar - start;
    bool ok = false;
    engine::Vector3 v = VectorOf(s.substr(start, len), ok);
    // Drops this piece and all that follow it: "1;2;3|4;5|7;8;9" gives one vector. A trailing "|"
    // ends the list the same way, through its empty last piece.
    if (!ok) break;
    list.push_back(v);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return list;
}

std::pair<int32_t, int32_t> ConfigBase::ParseIntPair(std::string_view key, std::string_view, bool) const {
  const std::vector<int32_t> list = GetList<int32_t>(key);
  // GetList has already skipped empty pieces, so "-3;;4" is a pair, while "3" and "3;4;5" are not.
  if (list.size() != 2) return {0, 0};
  return {list[0], list[1]};
}

std::pair<uint32_t, uint32_t> ConfigBase::ParseUIntPair(std::string_view key) const {
  HOTFIX_RET(ConfigBase, ParseUIntPair, key);
  const std::vector<uint32_t> list = GetList<uint32_t>(key);
  if (list.size() != 2) return {0u, 0u};
  return {list[0], list[1]};
}

std::pair<std::optional<std::string>, int32_t> ConfigBase::ParseStringIntPair(std::string_view key) const {
  HOTFIX_RET(ConfigBase, ParseStringIntPair, key);
  std::vector<std::string> list = GetList<std::string>(key);
  if (list.size() != 2) return {std::nullopt, 0};
  auto n = StringTool::TryParseDecimal<int32_t>(list[1]);
  // A wrong number of elements is tolerated above, but a second element that is not an integer
  // throws.
  if (!n) StringTool::ThrowNotA("32-bit integer", list[1]);
  return {std::move(list[0]), *n};
}

std::string ConfigBase::LangColumnKey(std::string_view key) {
  HOTFIX_STATIC_RET(ConfigBase, LangColumnKey, key);
  const std::optional<std::string>& subfix = LanguageMgr::Instance().GetConfigSubfix();
  std::string column(key);
  // With the suffix EN, "Message" becomes "Message_EN"; without a suffix the key stays as it is.
  if (subfix && !subfix->empty()) {
    column += '_';
    column += *subfix;
  }
  return column;
}

std::optional<std::string> ConfigBase::GetLangString(std::string_view _value) const {
  // A missing language column gives none; the plain column is not tried instead.
  if (auto cell = LangCell(_value)) return std::string(*cell);
  return std::nullopt;
}

std::vector<std::string> ConfigBase::GetLangStrList(std::string_view key) const {
  HOTFIX_RET(ConfigBase, GetLangStrList, key);
  std::vector<std::string> list;
  const std::optional<std::string_view> cell = LangCell(key);
  if (!cell || cell->empty()) return list;
  std::string_view s = *cell;
  // Only one separator goes, so "a;;" still yields "a" and an empty piece. The check for an empty
  // cell above must come first, as back() needs a character.
  if (s.back() == ';') s.remove_suffix(1);
  // A cell of just ";" gives no pieces, rather than one empty piece.
  if (s.empty()) return list;
  std::size_t start = 0;
  while (true) {
    const std::size_t sep = s.find(';', start);
    const std::size_t len = sep == std::string_view::npos ? std::string_view::npos : sep - start;
    list.emplace_back(s.substr(start, len));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  return list;
}
