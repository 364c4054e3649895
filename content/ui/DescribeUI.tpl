{
 "name": "DescribeUI",
 "components": [
  {"type": "UIPanel", "depth": 70},
  {"type": "BaseUIInfo", "groupType": "Top", "IsHasModal": false, "isRepelSeceneUI": false,
   "openAnimTypeMask": 0, "closeAnimTypeMask": 0}
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {"name": "BlurButton", "components": [{"type": "UIWidget", "width": 1920, "height": 1080, "depth": -1},
                                          {"type": "UICollider"}, {"type": "UIButton"}]}
   ]
  },
  {
   "name": "ScrollView",
   "position": [0, 80, 0],
   "components": [{"type": "UIPanel", "clipping": "SoftClip", "clipSize": [320, 120]}, {"type": "UIScrollView", "movement": "Vertical"}],
   "children": [
    {"name": "BgSprite", "components": [{"type": "UISprite", "width": 330, "height": 130}]},
    {"name": "ContentLabel", "components": [{"type": "UILabel", "width": 300, "height": 100, "fontSize": 20, "overflow": "ResizeHeight"}]}
   ]
  }
 ]
}
