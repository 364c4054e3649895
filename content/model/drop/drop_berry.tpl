{
 "name": "drop_berry",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
