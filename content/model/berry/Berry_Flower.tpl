{
 "name": "Berry_Flower",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
