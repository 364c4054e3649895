/*
 * Checks both route searches against small hand-made graphs, with scenes joined by conveys and
 * large areas joined by crossings. Each case refills the shared config table, runs the search from
 * an empty route and compares both the result and the exact ids in order. The expected routes fix
 * the search order as well as reachability, so a shorter route is not necessarily the right
 * answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "world/walk/walk_tool.h"

namespace {

struct Link {
  std::int32_t id;
  std::int32_t from;
  std::int32_t to;
};

// Scenes 1 to 9 joined by the conveys, each scene's conveys in the order given.
void UseConveys(const std::vector<Link>& links, const std::vector<std::int32_t>& scenes) {
  // The table is shared by the whole process, so rows from the previous case must go first or they
  // would add routes.
  SceneConfigMgr::Instance().config.Clear();
  for (std::int32_t id : scenes) {
    auto scene = std::make_shared<SceneConfig>();
    scene->ID = id;
    for (const Link& l : links) {
      // A convey whose starting scene is not listed is never added; the last case uses this to
      // search from a scene without a row.
      if (l.from != id) continue;
      auto row = std::make_shared<ConveyConfig>();
      row->ID = l.id;
      row->SceneId = l.from;
      row->ToScene = l.to;
      scene->ConveyCfgMgr.config.Add(l.id, row);
    }
    SceneConfigMgr::Instance().config.Add(id, scene);
  }
}

TEST(WalkToolRoutes, SceneRoutesAreTheFirstFoundDepthFirstInTableOrder) {
  struct Case {
    const char* what;
    std::vector<Link> links;
    std::vector<std::int32_t> scenes;
    std::int32_t from;
    std::int32_t to;
    bool found;
    std::vector<std::int32_t> route;
  };
  // In the second case scene 2 lists convey 2 to scene 4 before convey 3 straight to the target,
  // so the search goes deeper and returns 1, 2, 4. In the dead-end case convey 1 is tried, found
  // useless and removed, leaving 2, 3.
  const Case cases[] = {
      {"a direct convey anywhere in the first scene's table wins",
       {{1, 1, 2}, {2, 2, 3}, {3, 1, 3}}, {1, 2, 3}, 1, 3, true, {3}},
      {"further on, table order beats a direct convey",
       {{1, 1, 2}, {2, 2, 4}, {3, 2, 3}, {4, 4, 3}}, {1, 2, 3, 4}, 1, 3, true, {1, 2, 4}},
      {"a dead end is backed out of", {{1, 1, 2}, {2, 1, 4}, {3, 4, 3}}, {1, 2, 3, 4}, 1, 3, true, {2, 3}},
      {"conveys within a scene and back to the previous one are skipped",
       {{1, 1, 1}, {2, 1, 2}, {3, 2, 1}, {4, 2, 3}}, {1, 2, 3}, 1, 3, true, {2, 4}},
      {"two scenes joined both ways, the target out of reach", {{1, 1, 2}, {2, 2, 1}}, {1, 2, 3}, 1, 3, false, {}},
      {"a ring that does not reach the target ends", {{1, 1, 2}, {2, 2, 3}, {3, 3, 1}}, {1, 2, 3, 5}, 1, 5, false, {}},
      {"a scene without a row has no route", {{1, 1, 2}}, {2}, 1, 2, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseConveys(c.links, c.scenes);
    std::vector<std::int32_t> route;
    // The final 0 means there is no previous scene; together with the empty route it turns on the
    // check for a direct convey.
    EXPECT_EQ(WalkTool::CaculateScenePath(c.from, c.to, route, 0), c.found);
    EXPECT_EQ(route, c.route);
  }
}

TEST(WalkToolRoutes, LargeAreaRoutesSkipCrossingsBackIntoTheirOwnArea) {
  struct Row {
    std::uint32_t id;
    std::uint32_t from;
    std::uint32_t to;
  };
  struct Case {
    const char* what;
    std::vector<Row> rows;
    std::uint32_t from;
    std::uint32_t to;
    bool found;
    std::vector<std::uint32_t> route;
  };
  const Case cases[] = {
      {"a crossing back into its own area does not end the search", {{1, 1, 1}, {2, 1, 2}}, 1, 2, true, {2}},
      {"through a middle area", {{1, 1, 2}, {2, 2, 1}, {3, 2, 3}}, 1, 3, true, {1, 3}},
      {"no crossing reaches the area", {{1, 1, 2}, {2, 2, 1}}, 1, 3, false, {}},
      {"an area without crossings", {}, 1, 2, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& table = LargeAreaConveyConfigMgr::Instance().config;
    table.Clear();
    for (const Row& r : c.rows) {
      auto row = std::make_shared<LargeAreaConveyConfig>();
      row->ID = r.id;
      row->FromLargeAreaId = r.from;
      row->ToLargeAreaId = r.to;
      table.Add(r.id, row);
    }
    std::vector<std::uint32_t> route;
    EXPECT_EQ(WalkTool::CaculateLargeAreaConveyPath(c.from, c.to, route, 0), c.found);
    // A failed search must leave the route empty, since every crossing tried is taken off again.
    EXPECT_EQ(route, c.route);
  }
}

}  // namespace
