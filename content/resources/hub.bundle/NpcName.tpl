{
 "name": "NpcName",
 "components": [{"type": "UIWidget", "width": 160, "height": 30}, {"type": "UIFollowTarget"}],
 "children": [
  {"name": "NameLabel", "components": [{"type": "UILabel", "text": "", "fontSize": 18, "width": 160, "height": 30}]}
 ]
}
