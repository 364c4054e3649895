{
 "name": "drop_ball",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
