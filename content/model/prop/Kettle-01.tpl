{
 "name": "Kettle-01",
 "components": [],
 "children": [
  {"name": "Spout", "components": []}
 ]
}
