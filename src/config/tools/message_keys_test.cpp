// Every message key the client's code names has its row in the shipped tables. The test reads the
// client's sources: a key is a string literal passed as the key of a lookup (the message tools, the
// hint screens' key lookups, and any function of the same file that hands its parameter on as
// such a key), or assigned in that file to the variable passed as the key; a literal joined to a
// number at run time ("Prefix" + n, "Prefix{0}") is a family.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/source_tree.h"

namespace {

struct Token {
  enum Kind { kId, kString, kOther } kind;
  std::string text;
};

bool IdChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Tokens of a source file without comments, preprocessor lines and character literals.
std::vector<Token> Tokenize(const std::string& s) {
  std::vector<Token> out;
  bool lineStart = true;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '\n') {
      lineStart = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '#' && lineStart) {
      while (i < s.size() && s[i] != '\n') i += (s[i] == '\\' && i + 1 < s.size()) ? 2 : 1;
      continue;
    }
    lineStart = false;
    if (s.compare(i, 2, "//") == 0) {
      while (i < s.size() && s[i] != '\n') ++i;
    } else if (s.compare(i, 2, "/*") == 0) {
      const std::size_t end = s.find("*/", i + 2);
      i = end == std::string::npos ? s.size() : end + 2;
    } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"' && (i == 0 || !IdChar(s[i - 1]))) {
      const std::size_t open = s.find('(', i);
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = s.find(close, open);
      out.push_back({Token::kString, s.substr(open + 1, end - open - 1)});
      i = end == std::string::npos ? s.size() : end + close.size();
    } else if (c == '"' || c == '\'') {
      std::string text;
      std::size_t j = i + 1;
      for (; j < s.size() && s[j] != c && s[j] != '\n'; ++j) {
        if (s[j] == '\\' && j + 1 < s.size()) text += s[j++];
        text += s[j];
      }
      if (c == '"') out.push_back({Token::kString, text});
      i = j + 1;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      std::size_t j = i;
      while (j < s.size() && (IdChar(s[j]) || s[j] == '.' || s[j] == '\'')) ++j;
      out.push_back({Token::kOther, s.substr(i, j - i)});
      i = j;
    } else if (IdChar(c)) {
      std::size_t j = i;
      while (j < s.size() && IdChar(s[j])) ++j;
      out.push_back({Token::kId, s.substr(i, j - i)});
      i = j;
    } else if (s.compare(i, 2, "::") == 0 || s.compare(i, 2, "->") == 0) {
      out.push_back({Token::kOther, s.substr(i, 2)});
      i += 2;
    } else {
      out.push_back({Token::kOther, std::string(1, c)});
      ++i;
    }
  }
  return out;
}

bool Opens(const std::string& t) { return t == "(" || t == "[" || t == "{"; }
bool Closes(const std::string& t) { return t == ")" || t == "]" || t == "}"; }

// The index of the bracket that closes the one at `open`.
std::size_t Matching(const std::vector<Token>& ts, std::size_t open) {
  int depth = 0;
  for (std::size_t j = open; j < ts.size(); ++j) {
    if (Opens(ts[j].text)) ++depth;
    if (Closes(ts[j].text) && --depth == 0) return j;
  }
  return ts.size();
}

// The argument ranges [first, last) of the call whose '(' is at `open`.
std::vector<std::pair<std::size_t, std::size_t>> Arguments(const std::vector<Token>& ts, std::size_t open) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  const std::size_t end = Matching(ts, open);
  std::size_t from = open + 1;
  int depth = 0;
  for (std::size_t j = open + 1; j < end; ++j) {
    if (Opens(ts[j].text)) ++depth;
    if (Closes(ts[j].text)) --depth;
    if (ts[j].text == "," && depth == 0) {
      out.emplace_back(from, j);
      from = j + 1;
    }
  }
  if (from < end) out.emplace_back(from, end);
  return out;
}

struct Lookup {
  bool pre = false;  // the start-up table, else the message table
  std::size_t keyArg = 0;
  bool family = false;  // the key is the argument with a number appended
};

// The lookups every file may call: the message tools and the hint screens' key lookups.
const std::map<std::string, Lookup>& SharedLookups() {
  static const std::map<std::string, Lookup> lookups = {
      {"GetMessage", {}},  {"GetMsgByMsgId", {}},     {"GetMsgCfgFormat", {}},    {"GetMsgCfgFormatArgs", {}},
      {"ShowByMsgId", {}}, {"ShowByFormatMsgId", {}}, {"showHintByMsgId", {}},
      {"GetStartUpMessage", {.pre = true}},  // the hot update host's start-up messages
  };
  return lookups;
}

struct Keys {
  std::map<std::string, std::string> message, pre;  // key -> a file naming it
  std::map<std::string, std::string> families;      // literal before the run-time number -> a file
};

class FileScan {
 public:
  FileScan(std::string path, std::vector<Token> tokens) : path_(std::move(path)), ts_(std::move(tokens)) {
    FindWrappers();
  }

  void Collect(Keys& keys) const {
    for (std::size_t k = 0; k + 1 < ts_.size(); ++k) {
      const std::optional<Lookup> lookup = LookupAt(k);
      if (!lookup) continue;
      const auto args = Arguments(ts_, k + 1);
      if (lookup->keyArg >= args.size()) continue;
      auto [from, to] = args[lookup->keyArg];
      if (lookup->family) {
        for (std::size_t j = from; j < to; ++j) {
          if (ts_[j].kind == Token::kString) keys.families.emplace(ts_[j].text, path_);
        }
        continue;
      }
      AddLiterals(from, to, lookup->pre, keys);
      // A key held in a variable: the literals the file assigns to it ("x = ...", "x{...}").
      if (from < to && ts_[from].text == "*") ++from;
      if (from < to && ts_[from].kind == Token::kId && (to - from == 1 || ts_[from + 1].text == "[")) {
        for (const auto& [first, last] : Assignments(ts_[from].text)) AddLiterals(first, last, lookup->pre, keys);
      }
    }
  }

 private:
  // The keys and families of the literals in tokens [from, to).
  void AddLiterals(std::size_t from, std::size_t to, bool pre, Keys& keys) const {
    for (std::size_t j = from; j < to; ++j) {
      if (ts_[j].kind != Token::kString) continue;
      const std::string& text = ts_[j].text;
      if (text.find('{') != std::string::npos) {
        keys.families.emplace(text.substr(0, text.find('{')), path_);
      } else if (j + 1 < to && ts_[j + 1].text == "+") {
        keys.families.emplace(text, path_);
      } else {
        (pre ? keys.pre : keys.message).emplace(text, path_);
      }
    }
  }

  // The right-hand sides the file gives the name: "name = ...;" or "name{...}" / "name = {...};".
  std::vector<std::pair<std::size_t, std::size_t>> Assignments(const std::string& name) const {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t j = 1; j + 2 < ts_.size(); ++j) {
      if (ts_[j].text != name || ts_[j - 1].text == "." || ts_[j - 1].text == "->") continue;
      const std::string& next = ts_[j + 1].text;
      if (next == "{") {
        out.emplace_back(j + 2, Matching(ts_, j + 1));
        continue;
      }
      if (next != "=" || ts_[j + 2].text == "=") continue;
      std::size_t end = j + 2;
      for (int depth = 0; end < ts_.size(); ++end) {
        if (Opens(ts_[end].text)) ++depth;
        if (Closes(ts_[end].text) && --depth < 0) break;
        if (depth == 0 && (ts_[end].text == ";" || ts_[end].text == ",")) break;
      }
      out.emplace_back(j + 2, end);
    }
    return out;
  }

  // The lookup called at token k (a name followed by '('), if it is one.
  std::optional<Lookup> LookupAt(std::size_t k) const {
    if (ts_[k].kind != Token::kId || ts_[k + 1].text != "(") return std::nullopt;
    if (k > 0 && (ts_[k - 1].text == "void" || ts_[k - 1].text == "string")) return std::nullopt;  // a declaration
    Lookup found;
    if (const auto s = SharedLookups().find(ts_[k].text); s != SharedLookups().end()) {
      found = s->second;
    } else if (const auto w = wrappers_.find(ts_[k].text); w != wrappers_.end()) {
      found = w->second;
    } else {
      return std::nullopt;
    }
    if (k >= 2 && ts_[k - 1].text == "::" && ts_[k - 2].text == "PreMsgCfgTool") found.pre = true;
    return found;
  }

  // Functions and named lambdas of this file that pass a parameter on as the key of a lookup.
  void FindWrappers() {
    static const std::set<std::string> notNames = {"if", "for", "while", "switch", "return", "catch", "sizeof", "decltype"};
    for (bool grew = true; grew;) {
      grew = false;
      for (std::size_t i = 1; i + 1 < ts_.size(); ++i) {
        if (ts_[i].text != "(") continue;
        std::string name;
        if (ts_[i - 1].kind == Token::kId) {
          name = ts_[i - 1].text;
        } else if (ts_[i - 1].text == "]") {
          std::size_t k = i - 1;
          while (k > 0 && ts_[k].text != "[") --k;
          if (k >= 2 && ts_[k - 1].text == "=" && ts_[k - 2].kind == Token::kId) name = ts_[k - 2].text;
        }
        if (name.empty() || notNames.count(name) || SharedLookups().count(name) || wrappers_.count(name)) continue;
        const std::size_t close = Matching(ts_, i);
        std::vector<std::string> params;
        for (const auto& [from, to] : Arguments(ts_, i)) {
          std::string last;
          for (std::size_t j = from; j < to && ts_[j].text != "="; ++j) {
            if (ts_[j].kind == Token::kId) last = ts_[j].text;
          }
          params.push_back(last);
        }
        std::size_t body = close + 1;
        while (body < ts_.size() && (ts_[body].text == "const" || ts_[body].text == "override" || ts_[body].text == "noexcept" ||
                                     ts_[body].text == "mutable" || ts_[body].text == "->" || ts_[body].text == "::" ||
                                     ts_[body].text == "std" || ts_[body].text == "string" || ts_[body].text == "auto")) {
          ++body;
        }
        if (body >= ts_.size() || ts_[body].text != "{") continue;
        const std::size_t bodyEnd = Matching(ts_, body);
        for (std::size_t k = body; k + 1 < bodyEnd && !wrappers_.count(name); ++k) {
          const std::optional<Lookup> lookup = LookupAt(k);
          if (!lookup) continue;
          const auto args = Arguments(ts_, k + 1);
          if (lookup->keyArg >= args.size() || lookup->family) continue;
          const auto [from, to] = args[lookup->keyArg];
          // The parameter itself, or the parameter with a number appended ("prefix + ...").
          const bool whole = to - from == 1;
          if (!whole && !(to - from > 2 && ts_[from + 1].text == "+")) continue;
          const auto p = std::find(params.begin(), params.end(), ts_[from].text);
          if (p == params.end()) continue;
          wrappers_[name] = {lookup->pre, static_cast<std::size_t>(p - params.begin()), !whole};
          grew = true;
        }
      }
    }
  }

  std::string path_;
  std::vector<Token> ts_;
  std::map<std::string, Lookup> wrappers_;
};

const Keys& ScanSources() {
  static const Keys scanned = [] {
  Keys keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::SourcePath("src"))) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !(name.ends_with(".cpp") || name.ends_with(".h"))) continue;
    // Tests and their fixtures supply their own rows.
    if (name.find("_test") != std::string::npos) continue;
    const std::string relative = std::filesystem::relative(entry.path(), testsupport::SourceDir()).string();
    FileScan(relative, Tokenize(testsupport::ReadText(entry.path()))).Collect(keys);
  }
  return keys;
  }();
  return scanned;
}

// The table's keys whose first text column is filled (two heading lines, then "key<TAB>text...").
std::set<std::string> TableKeys(const char* relative) {
  std::set<std::string> out;
  const std::string text = testsupport::ReadText(testsupport::SourcePath(relative));
  std::size_t line = 0;
  for (std::size_t at = 0; at < text.size(); ++line) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string row = text.substr(at, end - at);
    at = end + 1;
    if (!row.empty() && row.back() == '\r') row.pop_back();
    const std::size_t tab = row.find('\t');
    if (line < 2 || tab == std::string::npos) continue;
    const std::size_t next = row.find('\t', tab + 1);
    if (row.substr(tab + 1, next == std::string::npos ? std::string::npos : next - tab - 1).empty()) continue;
    out.insert(row.substr(0, tab));
  }
  return out;
}

// The distinct cells of a column of a table (named by its second heading line), but "0".
std::vector<std::string> Column(const char* relative, const std::string& column) {
  std::set<std::string> cells;
  const std::string text = testsupport::ReadText(testsupport::SourcePath(relative));
  std::size_t line = 0, index = std::string::npos;
  for (std::size_t at = 0; at < text.size(); ++line) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string row = text.substr(at, end - at);
    at = end + 1;
    if (!row.empty() && row.back() == '\r') row.pop_back();
    std::vector<std::string> split;
    for (std::size_t from = 0;;) {
      const std::size_t tab = row.find('\t', from);
      split.push_back(row.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    if (line == 1) index = std::find(split.begin(), split.end(), column) - split.begin();
    if (line >= 2 && index < split.size() && !split[index].empty() && split[index] != "0") cells.insert(split[index]);
  }
  return {cells.begin(), cells.end()};
}

std::string Missing(const std::map<std::string, std::string>& named, const std::set<std::string>& rows) {
  std::string out;
  for (const auto& [key, file] : named) {
    if (!rows.count(key)) out += "  " + key + " (" + file + ")\n";
  }
  return out;
}

TEST(MessageKeysTest, TheScanFindsKeysOfEachKindOfLookup) {
  const Keys& keys = ScanSources();
  // A sample the scan must find: a message tool, a hint screen's lookup, a start-up message, a
  // file's own helper, a branch of a choice, a key held in a variable or a table, and run-time
// families.
  for (const char* key : {"LackDiamond", "NpcFightUI_ThreeStarAutoFight", "Currency_Gold", "PetFilterWidget_8", "ArenaMgr_1",
                          "RankUI_0", "PetFilterWidget_4"}) {
    EXPECT_TRUE(keys.message.count(key)) << key;
  }
  EXPECT_TRUE(keys.pre.count("LoadingUI_3"));
  EXPECT_TRUE(keys.pre.count("AssetBundleGameNewestData_0"));
  EXPECT_TRUE(keys.families.count("ArenaNewUI_FightFail_"));
  EXPECT_TRUE(keys.families.count("PetFightAttrName_"));
  EXPECT_TRUE(keys.families.count("CantMergePet"));
  EXPECT_TRUE(keys.families.count("RuneTypeSuitName"));  // through the message tools' own helper
  EXPECT_FALSE(keys.message.count("ArenaNewUI_FightFail_"));
}

TEST(MessageKeysTest, EveryKeyTheClientNamesHasItsRow) {
  const Keys& keys = ScanSources();
  ASSERT_GT(keys.message.size(), 300u) << "the scan found too few keys: is the source folder read?";
  const std::set<std::string> message = TableKeys("content/tables/Message.txt");
  const std::set<std::string> pre = TableKeys("content/tables/sys/PreMessage.txt");
  EXPECT_EQ(Missing(keys.message, message), "") << "keys without a row in Message.txt";
  EXPECT_EQ(Missing(keys.pre, pre), "") << "keys without a row in sys/PreMessage.txt";
}

// A family's number comes from the server or a table; the numbers listed are those they can
// take. Every other family has at least one numbered row.
TEST(MessageKeysTest, EveryFamilyHasItsNumberedRows) {
  const auto ids = [](const char* table) {
    std::vector<std::string> out;
    for (const std::string& id : TableKeys(table)) out.push_back(id);
    return out;
  };
  const std::vector<std::string> power = ids("content/tables/power.txt");
  const std::vector<std::string> fatigue = ids("content/tables/fatigue.txt");
  const std::vector<std::string> cards = ids("content/tables/MonthCard.txt");
  const std::vector<std::string> attributes = Column("content/tables/Attribute.txt", "ID");
  const std::vector<std::string> characters = Column("content/tables/Characteristics.txt", "ID");
  std::vector<std::string> statsMoved = Column("content/tables/Characteristics.txt", "AddValueType");
  for (const std::string& n : Column("content/tables/Characteristics.txt", "DelValueType")) statsMoved.push_back(n);
  ASSERT_FALSE(power.empty() || fatigue.empty() || cards.empty() || attributes.empty() || characters.empty() || statsMoved.empty());
  const std::map<std::string, std::vector<std::string>> numbers = {
      {"ArenaNewUI_FightFail_", {"1", "2", "3", "4", "5", "6"}},  // the server's refusals of a challenge
      {"Daily_Title_Power", power},
      {"Daily_Desc_Power", power},
      {"Daily_Title_Fatigue", fatigue},
      {"Daily_Desc_Fatigue", fatigue},
      {"Daily_Title_MonthCard_", cards},
      {"Daily_Desc_MonthCard_", cards},
      {"NpcFightUI_NoWinPreDiffecluty", {"2", "3"}},  // the difficulties above the first
      {"Quality", {"1", "2", "3", "4", "5", "6"}},
      {"AttributeNameType_", attributes},
      {"SingleAttributeNameType_", attributes},
      {"PetCharacteristics_", characters},
      {"PetFightAttrName_", statsMoved},  // the stats a character raises and lowers
      {"PetEggGroup_", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},  // ePetEggGroupType
  };
  const Keys& keys = ScanSources();
  const std::set<std::string> message = TableKeys("content/tables/Message.txt");
  for (const auto& [prefix, file] : keys.families) {
    const auto listed = numbers.find(prefix);
    if (listed != numbers.end()) {
      for (const std::string& n : listed->second) EXPECT_TRUE(message.count(prefix + n)) << prefix << n << " (" << file << ")";
      continue;
    }
    const auto row = std::find_if(message.lower_bound(prefix), message.end(), [&](const std::string& k) {
      return !k.starts_with(prefix) || (k.size() > prefix.size() && std::isdigit(static_cast<unsigned char>(k[prefix.size()])));
    });
    EXPECT_TRUE(row != message.end() && row->starts_with(prefix)) << "no numbered row of " << prefix << " (" << file << ")";
  }
  for (const auto& [prefix, list] : numbers) EXPECT_TRUE(keys.families.count(prefix)) << prefix << " is no family the code builds";
}

}  // namespace
