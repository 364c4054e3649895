{
 "name": "drop_stone",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
