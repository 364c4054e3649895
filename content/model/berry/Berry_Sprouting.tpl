{
 "name": "Berry_Sprouting",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
