{
 "name": "drop_box",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
