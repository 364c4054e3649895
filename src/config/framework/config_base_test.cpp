/*
 * Checks the row reads and StringTool's readers on small texts. CellProbe builds a one-row table
 * and gives its line to a ConfigBase; ReadOrError turns a ConfigError into an empty optional, so
 * that one case table can hold both values and failures. Other tests call StringTool directly, at
 * the limits of the number widths and against std::from_chars. The language test changes the
 * shared LanguageMgr and ends by choosing a language without a suffix.
 */
#include "config/framework/config_base.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "core/services/language_mgr.h"

namespace {

// One row whose column V holds the cell; V sits between two filled columns so an empty cell
// survives the line trim.
class CellProbe {
 public:
  // The extra keys and cells are appended straight after the End column, so each must begin with a
  // tab and both must add the same number of columns.
  explicit CellProbe(const std::string& cell, const std::string& extraKeys = "", const std::string& extraCells = "")
      : cells_(ConfigUtility::ParseFileToConfigDataDict(
            "n\nID\tV\tEnd" + extraKeys + "\n1\t" + cell + "\tx" + extraCells + "\n", 2, "probe")) {
    // The line is not reset afterwards, so the tests can read the row as if its load step were
    // still running.
    row_.LoadByLine(cells_.LineAt(0));
  }
  // The reference is good for as long as the probe lives. A temporary probe lasts to the end of
  // the full expression, which is enough for a chained read whose result owns its data.
  const ConfigBase& row() const { return row_; }

 private:
  ConfigCellTable cells_;
  ConfigBase row_;
};

// T has to be named at the call, because it cannot be deduced from a lambda passed as a
// std::function.
template <class T>
std::optional<T> ReadOrError(const std::string& cell, const std::function<T(const ConfigBase&)>& read) {
  // Built outside the try, so an error while parsing the table itself is not taken for the cell's
  // expected failure.
  CellProbe probe(cell);
  try {
    return read(probe.row());
  } catch (const ConfigError&) {
    return std::nullopt;
  }
}

using IntList = std::vector<int32_t>;
using TextList = std::vector<std::string>;

TEST(ConfigBaseTest, ScalarCells) {
  struct Case {
    std::string cell;
    std::optional<uint32_t> u;
    std::optional<int32_t> i;
  };
  // 4294967295 is the highest uint32_t and too large for int32_t; "-5" is the reverse case. A
  // leading plus is accepted by both.
  const Case cases[] = {{"5", 5, 5},       {"+5", 5, 5},    {"-5", std::nullopt, -5}, {"", std::nullopt, std::nullopt},
                        {"4294967295", 4294967295u, std::nullopt},                  {"1.5", std::nullopt, std::nullopt},
                        {"abc", std::nullopt, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReadOrError<uint32_t>(c.cell, [](const ConfigBase& r) { return r.GetUInt("V"); }), c.u) << c.cell;
    EXPECT_EQ(ReadOrError<int32_t>(c.cell, [](const ConfigBase& r) { return r.GetInt("V"); }), c.i) << c.cell;
  }
  CellProbe probe("1.5");
  EXPECT_EQ(probe.row().GetRequiredValue<float>("V"), 1.5f);
  EXPECT_THROW(probe.row().GetRequiredValue<double>("V"), ConfigError);  // doubles are written as integers
  EXPECT_THROW(probe.row().GetRequiredValue<float>("Missing"), ConfigError);
  EXPECT_FALSE(probe.row().GetValue<float>("Missing"));
  EXPECT_EQ(CellProbe("70000").row().GetValue<int64_t>("V"), 70000);
  // Out of range throws instead of wrapping: 70000 would wrap to 4464 in 16 bits, and 300 below to
  // 44 in 8.
  EXPECT_THROW(CellProbe("70000").row().GetValue<int16_t>("V"), ConfigError);
  EXPECT_THROW(CellProbe("300").row().GetValue<uint8_t>("V"), ConfigError);
  EXPECT_EQ(CellProbe("-2e1").row().GetValue<float>("V"), -20.0f);
  // std::from_chars would accept this text as a float; the cell reader refuses it.
  EXPECT_THROW(CellProbe("nan").row().GetValue<float>("V"), ConfigError);
}

TEST(ConfigBaseTest, BooleanAndTextCells) {
  EXPECT_EQ(CellProbe("0").row().GetValue<bool>("V"), false);
  // The word is not interpreted: of the three texts tried here only "0" reads as false.
  EXPECT_EQ(CellProbe("false").row().GetValue<bool>("V"), true);
  EXPECT_EQ(CellProbe("1").row().GetValue<bool>("V"), true);
  EXPECT_EQ(CellProbe("").row().GetString("V"), std::nullopt);
  EXPECT_EQ(CellProbe("hello world").row().GetString("V"), "hello world");
  EXPECT_EQ(CellProbe("x").row().GetString("Missing"), std::nullopt);
  EXPECT_TRUE(CellProbe("").row().IsContainKey("V"));
}

TEST(ConfigBaseTest, ListCells) {
  struct Case {
    std::string cell;
    std::optional<IntList> ints;
    TextList texts;
  };
  // A piece holding one space is not empty, so it is kept: as text it trims to "", as an integer
  // it throws. A lone ";" is dropped as the trailing separator and leaves no elements.
  const Case cases[] = {
      {"1;2;3;", IntList{1, 2, 3}, {"1", "2", "3"}},
      {"1;;3", IntList{1, 3}, {"1", "3"}},
      {";", IntList{}, {}},
      {"", IntList{}, {}},
      {"1; ;3", std::nullopt, {"1", "", "3"}},
      {"7", IntList{7}, {"7"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadOrError<IntList>(c.cell, [](const ConfigBase& r) { return r.GetList<int32_t>("V"); }), c.ints)
        << c.cell;
    EXPECT_EQ(CellProbe(c.cell).row().GetList<std::string>("V"), c.texts) << c.cell;
  }
  EXPECT_TRUE(CellProbe("1").row().GetList<int32_t>("Missing").empty());
}

// Lists around sixteen numbers read alike, with empty pieces and a bad piece anywhere.
TEST(ConfigBaseTest, LongListCells) {
  for (std::size_t n : {15u, 16u, 17u, 40u}) {
    std::string cell;
    IntList expected;
    for (std::size_t i = 0; i < n; ++i) {
      // Every fifth number is followed by two separators, which makes an empty piece to be
      // skipped; with n = 15 the text ends in "14;;".
      cell += std::to_string(i) + (i % 5 == 4 ? ";;" : ";");
      expected.push_back(static_cast<int32_t>(i));
    }
    EXPECT_EQ(StringTool::GetList<int32_t>(cell, ';'), expected) << n;
    // The bad piece comes after n good ones and before another good one, so the error has to be
    // noticed wherever it falls.
    EXPECT_THROW(StringTool::GetList<int32_t>(cell + "x;1", ';'), ConfigError) << n;
  }
}

template <class T>
std::optional<std::vector<int64_t>> ReadNumberList(const std::string& cell) {
  try {
    // Read as T first and widened afterwards, so the range check is that of T while every width
    // can share one expected type.
    const std::vector<T> list = StringTool::GetList<T>(cell, ';');
    return std::vector<int64_t>(list.begin(), list.end());
  } catch (const ConfigError&) {
    return std::nullopt;
  }
}

// Lists of numbers at each width's limits, with the lengths of digits around nine, signs, spaces
// and leading zeros: a value is read alike whatever the rest of its list holds.
TEST(ConfigBaseTest, NumberListsAtTheirWidthsLimits) {
  using Wide = std::vector<int64_t>;
  const std::optional<Wide> none;
  struct Case {
    std::string cell;
    std::optional<Wide> u32, u16, i32, u8;
  };
  // One element out of range fails the whole list: "65535;255" has no uint8_t result although 255
  // alone would fit. Leading zeros, a plus sign and spaces around a number do not matter, so
  // "0012;+3; 4 " reads as 12, 3, 4.
  const Case cases[] = {
      {"999999999;1", Wide{999999999, 1}, none, Wide{999999999, 1}, none},
      {"4294967295;1", Wide{4294967295, 1}, none, none, none},
      {"4294967296", none, none, none, none},
      {"2147483648", Wide{2147483648}, none, none, none},
      {"65535;255", Wide{65535, 255}, Wide{65535, 255}, Wide{65535, 255}, none},
      {"65536;1", Wide{65536, 1}, none, Wide{65536, 1}, none},
      {"255;0;", Wide{255, 0}, Wide{255, 0}, Wide{255, 0}, Wide{255, 0}},
      {"256", Wide{256}, Wide{256}, Wide{256}, none},
      {"0012;+3; 4 ", Wide{12, 3, 4}, Wide{12, 3, 4}, Wide{12, 3, 4}, Wide{12, 3, 4}},
      {"-3;4", none, none, Wide{-3, 4}, none},
      {"7;x", none, none, none, none},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadNumberList<uint32_t>(c.cell), c.u32) << c.cell;
    EXPECT_EQ(ReadNumberList<uint16_t>(c.cell), c.u16) << c.cell;
    EXPECT_EQ(ReadNumberList<int32_t>(c.cell), c.i32) << c.cell;
    EXPECT_EQ(ReadNumberList<uint8_t>(c.cell), c.u8) << c.cell;
  }
}

TEST(ConfigBaseTest, ListListCells) {
  using Lists = std::vector<IntList>;
  struct Case {
    std::string cell;
    std::optional<Lists> lists;
  };
  // Unlike GetList, a trailing ";" is not dropped here: "1,2;" ends with an empty inner list.
  // Inside an inner list empty pieces are still skipped, and an empty cell throws because the
  // column is required.
  const Case cases[] = {{"1,2;3", Lists{{1, 2}, {3}}}, {"1,2;", Lists{{1, 2}, {}}}, {"", std::nullopt},
                        {"1,,2", Lists{{1, 2}}}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReadOrError<Lists>(c.cell, [](const ConfigBase& r) { return r.GetListList<int32_t>("V"); }), c.lists)
        << c.cell;
  }
}

TEST(ConfigBaseTest, VectorCells) {
  struct Case {
    std::string cell;
    std::optional<std::vector<float>> v;  // x, y, z; none: error
  };
  // A wrong number of pieces gives the zero vector, but "1;;3" has the right number with an empty
  // one among them, and that is an error.
  const Case cases[] = {{"1;2;3", std::vector<float>{1, 2, 3}}, {"1;2", std::vector<float>{0, 0, 0}},
                        {"1;2;3;4", std::vector<float>{0, 0, 0}}, {"", std::vector<float>{0, 0, 0}},
                        {"1;;3", std::nullopt},                   {"1.5;-2;0.25", std::vector<float>{1.5f, -2, 0.25f}}};
  for (const Case& c : cases) {
    auto v = ReadOrError<std::vector<float>>(c.cell, [](const ConfigBase& r) {
      const engine::Vector3 v3 = r.GetVector3("V");
      return std::vector<float>{v3.x, v3.y, v3.z};
    });
    EXPECT_EQ(v, c.v) << c.cell;
  }

  const struct {
    std::string cell;
    std::size_t count;
  } lists[] = {{"1;2;3|4;5;6", 2}, {"1;2;3|4;5", 1}, {"1;2;3|", 1}, {"", 0}};
  // "1;2;3|" gives one vector, because the empty piece after the bar ends the list; the empty cell
  // ends it at once.
  for (const auto& c : lists) {
    EXPECT_EQ(CellProbe(c.cell).row().GetVector3List("V").size(), c.count) << c.cell;
  }
  const std::vector<engine::Vector3> two = CellProbe("1;2;3|4;5;6").row().GetVector3List("V");
  EXPECT_EQ(two[1].x, 4.0f);
  EXPECT_EQ(two[1].z, 6.0f);
  EXPECT_TRUE(CellProbe("1").row().GetVector3List("Missing").empty());
}

TEST(ConfigBaseTest, PairCells) {
  using IntPair = std::pair<int32_t, int32_t>;
  const struct {
    std::string cell;
    IntPair pair;
  } cases[] = {{"3;4", {3, 4}}, {"3", {0, 0}}, {"3;4;5", {0, 0}}, {"", {0, 0}}, {"-3;;4", {-3, 4}}};
  // In the last case the empty middle piece is skipped before the elements are counted, so two
  // remain.
  for (const auto& c : cases) {
    EXPECT_EQ(CellProbe(c.cell).row().ParseIntPair("V"), c.pair) << c.cell;
  }
  EXPECT_EQ(CellProbe("3;4").row().ParseUIntPair("V"), (std::pair<uint32_t, uint32_t>{3, 4}));
  // The doubled separator leaves two elements, "gold" and "12".
  EXPECT_EQ(CellProbe("gold;;12").row().ParseStringIntPair("V"),
            (std::pair<std::optional<std::string>, int32_t>{"gold", 12}));
  EXPECT_EQ(CellProbe("gold").row().ParseStringIntPair("V"),
            (std::pair<std::optional<std::string>, int32_t>{std::nullopt, 0}));
  // Two elements, so the count is right, and the bad number throws; "gold" alone has the wrong
  // count and gives none and 0.
  EXPECT_THROW(CellProbe("gold;x").row().ParseStringIntPair("V"), ConfigError);
}

TEST(ConfigBaseTest, LanguageColumnsFollowTheSuffix) {
  // There is no plain List column, so the list can be found only with the EN suffix.
  const std::string keys = "\tMessage\tMessage_EN\tList_EN";
  const std::string cells = "\tplain\tenglish\ta; b;;";
  {
    CellProbe probe("1", keys, cells);
    EXPECT_EQ(probe.row().GetLangString("Message"), "plain");  // no suffix before a language is set
  }
  // The suffix is looked up at each read, not when the row is loaded, so the language must be set
  // before the reads below.
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
  {
    CellProbe probe("1", keys, cells);
    EXPECT_EQ(probe.row().GetLangString("Message"), "english");
    EXPECT_EQ(probe.row().GetLangString("V"), std::nullopt);  // no V_EN column, no fallback
    // One of the two trailing separators is dropped and the other leaves the empty last piece. The
    // space before b stays, whereas GetList would trim it.
    EXPECT_EQ(probe.row().GetLangStrList("List"), (TextList{"a", " b", ""}));
    EXPECT_THROW(probe.row().GetRequiredLangValue<int32_t>("V"), ConfigError);
  }
  // Back to a language without a suffix; the manager is shared, so the setting would otherwise
  // carry over to tests that run later in this process.
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_ChineseSimplified);
  EXPECT_EQ(CellProbe("1", keys, cells).row().GetLangString("Message"), "plain");
}

TEST(ConfigBaseTest, ReadsOutsideTheLoadStepFail) {
  ConfigBase row;
  EXPECT_THROW(row.GetString("V"), ConfigError);
  CellProbe probe("1");
  // Copying a row copies its stored line too, so the reset below empties the copy and leaves the
  // probe's row readable.
  ConfigBase copy = probe.row();
  copy.ResetLineValue();
  EXPECT_THROW(copy.IsContainKey("V"), ConfigError);
}

TEST(StringToolTest, TextHelpers) {
  const struct {
    int32_t n;
    const char* letter;
  } letters[] = {{0, "A"}, {1, "B"}, {25, "Z"}, {26, "A"}, {-1, "A"}};
  // 0 to 25 map to A to Z; 26 and -1, just outside on either side, both give "A".
  for (const auto& c : letters) EXPECT_EQ(StringTool::GetCharByNum(c.n), c.letter) << c.n;

  EXPECT_EQ(StringTool::RemoveBBCode("[ff0000]Sparky[-]"), "Sparky");
  EXPECT_EQ(StringTool::RemoveBBCode("plain name"), "plain name");
  EXPECT_EQ(StringTool::RemoveBBCode("a[b\n]c"), "a[b\n]c");  // markup does not span lines
  // One four-byte UTF-8 sequence counts as an emoji; the two three-byte characters in the next
  // check do not.
  EXPECT_TRUE(StringTool::IsContainEmoji("hi \xF0\x9F\x98\x80"));
  EXPECT_FALSE(StringTool::IsContainEmoji("\xE4\xBD\xA0\xE5\xA5\xBD"));

  EXPECT_EQ(StringTool::GetList<int32_t>("", ','), IntList{});
  EXPECT_EQ(StringTool::GetList<int32_t>("1,,2,", ','), (IntList{1, 2}));
  EXPECT_EQ(StringTool::ParseValue<std::string>("  "), "");  // white space is not empty, trims to nothing
  EXPECT_THROW(StringTool::ParseValue<int32_t>("  "), ConfigError);
}

// The hand-written number readers take the same texts as from_chars and give the same values.
template <class T>
std::optional<T> FromChars(std::string_view text) {
  // from_chars takes no leading plus, so it is removed first. What follows must not be a minus, or
  // "+-7" would be read as -7.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  T value{};
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use without reporting an error, so "12a" is
  // caught only by comparing the end pointer.
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

TEST(StringToolTest, NumberReadersAgreeWithFromChars) {
  // Limits of the widths and the values one past them, next to malformed signs. The long run of
  // zeros ending in 1 has the value 1, so a reader cannot take a text's length alone for overflow.
  const std::vector<std::string> integers = {
      "0",     "7",     "+7",          "-7",          "-0",          "+-7",         "-+7",     "--7",
      "",      "+",     "-",           "12a",         " 1",          "127",         "128",     "-128",
      "-129",  "255",   "256",         "32767",       "32768",       "-32768",      "-32769",  "65535",
      "65536", "00042", "2147483647",  "2147483648",  "-2147483648", "-2147483649", "4294967295",
      "4294967296",     "9999999999999999999",        "18446744073709551616",      "000000000000000000001",
      "99999999999999999999"};
  for (const std::string& t : integers) {
    EXPECT_EQ(StringTool::TryParseDecimal<int32_t>(t), FromChars<int32_t>(t)) << t;
    EXPECT_EQ(StringTool::TryParseDecimal<uint32_t>(t), FromChars<uint32_t>(t)) << t;
    EXPECT_EQ(StringTool::TryParseDecimal<int16_t>(t), FromChars<int16_t>(t)) << t;
    EXPECT_EQ(StringTool::TryParseDecimal<uint16_t>(t), FromChars<uint16_t>(t)) << t;
    EXPECT_EQ(StringTool::TryParseDecimal<int8_t>(t), FromChars<int8_t>(t)) << t;
    EXPECT_EQ(StringTool::TryParseDecimal<int64_t>(t), FromChars<int64_t>(t)) << t;
  }
  std::vector<std::string> floats = {"0",      "-0",        "5.",       ".5",      "-.5",     "0.25",   "1.2.3",
                                     ".",      "-",         "00001.5",  "1e3",     "3.14159", "9999999", "99999999",
                                     "0.1",    "0.3",       "16777217", "1677721.7", "0.0000001", "1.0000001"};
  // Builds the same texts on every run, with up to seven digits and the point at varying places.
  // For i = 1 there are 2 digits and 1 decimal: 2000006 is cut to "20", the point makes it "2.0"
  // and the odd index adds the minus.
  for (int i = 0; i < 3000; ++i) {
    const int digits = 1 + i % 7;
    const int point = i % (digits + 1);
    std::string t = std::to_string(1000003LL * (i + 1) % 10000000LL);
    t = t.substr(0, static_cast<std::size_t>(std::min<int>(digits, static_cast<int>(t.size()))));
    // The remainder can be shorter than the wanted digits: at i = 9 it is just "30". Taking the
    // smaller of the two keeps the position from going below zero.
    t.insert(t.size() - static_cast<std::size_t>(std::min<int>(point, static_cast<int>(t.size()))), ".");
    floats.push_back((i % 2 ? "-" : "") + t);
  }
  for (const std::string& t : floats) {
    std::optional<float> expected;
    float v = 0.0f;
    const char* end = t.data() + t.size();
    const auto [ptr, ec] = std::from_chars(t.data(), end, v, std::chars_format::general);
    const std::size_t first = !t.empty() && t.front() == '-' ? 1 : 0;
    // from_chars also accepts words such as "inf" and "nan"; asking for a digit or a point after
    // the optional minus keeps them out of the expected values.
    const bool startsRight = t.size() > first && (std::isdigit(static_cast<unsigned char>(t[first])) || t[first] == '.');
    if (startsRight && ec == std::errc() && ptr == end && std::isfinite(v)) expected = v;
    const std::optional<float> got = StringTool::TryParseFloat(t);
    // ASSERT leaves the test on a mismatch, so expected surely holds a value where it is
    // dereferenced below.
    ASSERT_EQ(got.has_value(), expected.has_value()) << t;
    if (got) {
      // 0 and -0 compare equal, so the sign of "-0" needs a check of its own.
      EXPECT_EQ(std::signbit(*got), std::signbit(*expected)) << t;
      EXPECT_EQ(*got, *expected) << t;
    }
  }
}

}  // namespace
