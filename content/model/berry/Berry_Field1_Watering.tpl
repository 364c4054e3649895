{
 "name": "Berry_Field1_Watering",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
