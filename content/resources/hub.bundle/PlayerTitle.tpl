{
 "name": "PlayerTitle",
 "position": [0, 32, 0],
 "components": [{"type": "UIWidget", "width": 120, "height": 40}, {"type": "UIFollowTarget", "offset": [0, 32]}],
 "children": [
  {"name": "TitleSprite", "active": false, "components": [{"type": "UISprite", "width": 120, "height": 40}]}
 ]
}
