{
 "name": "berry_red",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
