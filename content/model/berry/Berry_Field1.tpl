{
 "name": "Berry_Field1",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
