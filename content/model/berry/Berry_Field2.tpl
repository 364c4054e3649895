{
 "name": "Berry_Field2",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
