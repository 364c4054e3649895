{
 "name": "Berry_Growing",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
