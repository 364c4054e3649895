{
 "name": "PlayerHeadUI",
 "components": [
  {"type": "UIPanel", "depth": 5},
  {"type": "BaseUIInfo", "groupType": "Bottom", "IsHasModal": false, "isRepelSeceneUI": false,
   "openAnimTypeMask": 0, "closeAnimTypeMask": 0}
 ],
 "children": [
  {
   "name": "Container",
   "position": [-560, 300, 0],
   "children": [
    {"name": "HeadSprite", "components": [{"type": "UISprite", "width": 96, "height": 96}]},
    {"name": "HeadButton", "components": [{"type": "UIWidget", "width": 96, "height": 96}, {"type": "UICollider"}, {"type": "UIButton"}]},
    {"name": "LvLabel", "position": [-36, -40, 0], "components": [{"type": "UILabel", "width": 40, "height": 24, "fontSize": 18}]},
    {"name": "RoleNameLabel", "position": [120, 30, 0], "components": [{"type": "UILabel", "width": 160, "height": 28, "pivot": "Left"}]},
    {
     "name": "ExpProgressBar",
     "position": [120, 0, 0],
     "components": [{"type": "UISprite", "width": 160, "height": 14}, {"type": "UIProgressBar"}],
     "children": [
      {"name": "ExpNumLabel", "components": [{"type": "UILabel", "width": 160, "height": 14, "fontSize": 12}]}
     ]
    },
    {
     "name": "VipSprite",
     "position": [120, -30, 0],
     "components": [{"type": "UISprite", "width": 48, "height": 24, "spriteName": "HDT_Vip"}],
     "children": [
      {"name": "Sprite1", "position": [30, 0, 0], "components": [{"type": "UISprite", "width": 16, "height": 24, "atlas": "UI17Atlas"}]},
      {"name": "Sprite2", "position": [46, 0, 0], "components": [{"type": "UISprite", "width": 16, "height": 24, "atlas": "UI17Atlas"}]}
     ]
    },
    {"name": "RoleFightPowerLabel", "position": [200, -30, 0], "components": [{"type": "UILabel", "width": 100, "height": 24}]},
    {
     "name": "ServerTimeLabel",
     "position": [120, -60, 0],
     "children": [
      {"name": "TimeLabel", "components": [{"type": "UILabel", "width": 200, "height": 20, "fontSize": 14}]}
     ]
    }
   ]
  }
 ]
}
