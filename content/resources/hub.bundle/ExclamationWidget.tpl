{
 "name": "ExclamationWidget",
 "components": [{"type": "UIWidget", "width": 48, "height": 64}],
 "children": [
  {"name": "MarkSprite", "components": [
   {"type": "UISprite", "width": 32, "height": 56, "spriteName": "exclamation"},
   {"type": "TweenScale", "from": [0.2, 0.2, 1], "to": [1, 1, 1], "duration": 0.6, "ignoreTimeScale": false}
  ]}
 ]
}
