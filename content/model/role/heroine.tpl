{
 "name": "heroine",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
