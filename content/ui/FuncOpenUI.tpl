{
 "name": "FuncOpenUI",
 "components": [
  {"type": "UIPanel", "depth": 50},
  {"type": "BaseUIInfo", "groupType": "Center", "isRepelSeceneUI": false}
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {"name": "BlurButton", "components": [{"type": "UIWidget", "width": 1920, "height": 1080, "depth": -1},
                                          {"type": "UICollider"}, {"type": "UIButton"}]}
   ]
  },
  {"name": "FuncIcon", "components": [{"type": "UISprite", "width": 128, "height": 128, "atlas": "UI1Atlas"}]},
  {
   "name": "TitleBody",
   "position": [0, -120, 0],
   "children": [
    {"name": "Label", "components": [{"type": "UILabel", "width": 400, "height": 40, "fontSize": 28}]}
   ]
  }
 ]
}
