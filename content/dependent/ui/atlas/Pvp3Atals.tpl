{
 "name": "Pvp3Atals",
 "components": [
  {
   "type": "UIAtlas",
   "sprites": [
    "pvp_chenghao01",
    "pvp_chenghao02",
    "pvp_chenghao03",
    "pvp_chenghao04",
    "pvp_chenghao05",
    "pvp_chenghao06",
    "pvp_chenghao07",
    "pvp_chenghao08",
    "pvp_chenghao09",
    "pvp_chenghao10",
    "DSLS_000",
    "DSLS_01",
    "DSLS_01_Name",
    "pvp_arena_rank1",
    "pvp_claimed",
    "pvp_enter_arena",
    "pvp_enter_cross",
    "pvp_enter_honor",
    "pvp_enter_league",
    "title_have",
    "title_unhave"
   ],
   "sizes": [
    {
     "sprite": "pvp_chenghao01",
     "width": 132,
     "height": 44
    },
    {
     "sprite": "pvp_chenghao02",
     "width": 132,
     "height": 44
    },
    {
     "sprite": "pvp_chenghao03",
     "width": 132,
     "height": 44
    },
    {
     "sprite": "pvp_chenghao04",
     "width": 132,
     "height": 44
    },
    {
     "sprite": "pvp_chenghao05",
     "width": 132,
     "height": 44
    },
    {
     "sprite": "pvp_chenghao06",
     "width": 132,
     "height": 44
    },
    {
     "sprite": "pvp_chenghao07",
     "width": 132,
     "height": 44
    },
    {
     "sprite": "pvp_chenghao08",
     "width": 132,
     "height": 44
    },
    {
     "sprite": "pvp_chenghao09",
     "width": 132,
     "height": 44
    },
    {
     "sprite": "pvp_chenghao10",
     "width": 132,
     "height": 44
    }
   ]
  }
 ]
}
