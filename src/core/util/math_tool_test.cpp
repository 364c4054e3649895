/*
 * Checks the results of MathTool at the points where rounding, wrapping or an excluded bound would
 * show. Plain arithmetic is compared with fixed values, while the disc points are drawn through
 * RandomSource, first from a fixed seed and then from a scripted source whose result can be worked
 * out by hand. The price cases pair each float with the amount or the refusal it must give.
 */
#include "core/util/math_tool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "core/util/random_source.h"

namespace {

// Every draw is a quarter of the range.
class QuarterSource final : public IRandomSource {
 public:
  int32_t Range(int32_t min, int32_t max) override { return min + (max - min) / 4; }
  double NextDouble() override { return 0.25; }
};

TEST(MathTool, HourSpansClampsAndCounters) {
  struct Span { int32_t hour, start, end; bool in; };
  // The start hour counts and the end hour does not: 12 is outside 8 to 12, and 2 is outside 22 to
  // 2.
  for (const Span& s : {Span{5, 5, 5, false}, Span{23, 22, 2, true}, Span{1, 22, 2, true}, Span{2, 22, 2, false},
                        Span{10, 8, 12, true}, Span{12, 8, 12, false}, Span{7, 8, 12, false}}) {
    EXPECT_EQ(MathTool::IsInHourSpan(s.hour, s.start, s.end), s.in) << s.hour << " " << s.start << " " << s.end;
  }
  EXPECT_EQ(MathTool::UClamp(5u, 5u, 10u), 5u);
  EXPECT_EQ(MathTool::UClamp(10u, 5u, 10u), 10u);
  EXPECT_EQ(MathTool::UClamp(0u, 5u, 10u), 5u);
  // Needs the 64-bit overload: cut to 32 bits, both 2^40 and 2^33 would become 0.
  EXPECT_EQ(MathTool::UClamp(uint64_t{1} << 40, uint64_t{0}, uint64_t{1} << 33), uint64_t{1} << 33);
  EXPECT_EQ(MathTool::ULerp(10u, 20u, 0.5f), 15u);
  // Counting down: 20 - 10 * 0.25 = 17.5, truncated to 17.
  EXPECT_EQ(MathTool::ULerp(20u, 10u, 0.25f), 17u);
  EXPECT_EQ(MathTool::ULerp(7u, 7u, 0.9f), 7u);
  EXPECT_EQ(MathTool::ULerp(uint64_t{0}, uint64_t{1000000}, 0.5f), uint64_t{500000});
  EXPECT_EQ(MathTool::ULerp(10u, 0u, 2.0f), 0u);  // out-of-range time saturates instead of wrapping
  EXPECT_EQ(MathTool::GetLeftCount(3, 5), 0u);
  EXPECT_EQ(MathTool::FormatLeftCount(10, 4), "6/10");
  EXPECT_FLOAT_EQ(MathTool::Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
  EXPECT_FLOAT_EQ(MathTool::Remap(20.0f, 0.0f, 10.0f, 0.0f, 1.0f), 2.0f);
}

TEST(MathTool, PositionsOnTheGround) {
  using engine::Vector3;
  const Vector3 near = MathTool::GetPosistionFromDistanceTargetPos({0, 0, 0}, {10, 0, 0}, 4);
  EXPECT_FLOAT_EQ(near.x, 6.0f);
  EXPECT_FLOAT_EQ(near.z, 0.0f);
  // The wanted distance of 12 exceeds the 10 between the points, so there is no step, least of all
  // backwards.
  const Vector3 stay = MathTool::GetPosistionFromDistanceTargetPos({0, 0, 0}, {10, 3, 0}, 12);
  EXPECT_FLOAT_EQ(stay.x, 0.0f);
  EXPECT_FLOAT_EQ(stay.y, 3.0f);  // the start point at the target's height

  RandomSource::Seed(5);
  for (int i = 0; i < 200; ++i) {
    const Vector3 p = MathTool::GetCircleRandomPositon({1, 2, 3}, 5.0f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    EXPECT_LE(std::hypot(p.x - 1.0f, p.z - 3.0f), 5.0f + 1e-4f);
  }
  // u1 = u2 = 0.25: a quarter turn at half the radius.
  RandomSource::Replace(std::make_unique<QuarterSource>());
  // Half the radius is the square root of 0.25, as area-uniform points need; scaling by 0.25
  // itself would give z = 1.
  const Vector3 q = MathTool::GetCircleRandomPositon({0, 0, 0}, 4.0f);
  EXPECT_NEAR(q.x, 0.0f, 1e-5f);
  EXPECT_NEAR(q.z, 2.0f, 1e-5f);
}

}  // namespace

TEST(MathTool, WholePricesOfFloatsFitTheLedger) {
  struct Case {
    float price;
    uint32_t times;
    std::optional<uint64_t> whole;
  };
  // Truncation comes before the multiplication, so 100.9 times 10 is 1000 and not 1009. 9.3e18
  // lies just above the signed limit of about 9.22e18.
  const Case cases[] = {
      {100.0f, 1, 100u},
      {100.9f, 10, 1000u},
      {0.0f, 10, 0u},
      {-1.0f, 1, std::nullopt},
      {std::numeric_limits<float>::quiet_NaN(), 1, std::nullopt},
      {std::numeric_limits<float>::infinity(), 1, std::nullopt},
      {5e9f, 10, 50000000000u},  // past 32 bits
      {9.3e18f, 1, std::nullopt},
      {1e18f, 10, std::nullopt},  // ten draws past the signed 64-bit amount
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    EXPECT_EQ(MathTool::WholePrice(c.price, c.times), c.whole);
  }
}
