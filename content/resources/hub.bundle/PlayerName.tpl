{
 "name": "PlayerName",
 "components": [{"type": "UIWidget", "width": 160, "height": 30}, {"type": "UIFollowTarget"}],
 "children": [
  {"name": "NameLabel", "components": [{"type": "UILabel", "text": "", "fontSize": 20, "width": 160, "height": 30}]}
 ]
}
