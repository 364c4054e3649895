{
 "name": "berry_blue",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
