{
 "name": "JLB9",
 "components": [],
 "children": [
  {"name": "TopShell", "position": [0, 0.04, 0], "components": []},
  {"name": "BottomShell", "position": [0, -0.04, 0], "components": []},
  {"name": "Button", "position": [0, 0, -0.1], "components": []}
 ]
}
