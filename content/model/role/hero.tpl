{
 "name": "hero",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
