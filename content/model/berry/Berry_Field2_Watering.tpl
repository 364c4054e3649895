{
 "name": "Berry_Field2_Watering",
 "components": [],
 "children": [
  {"name": "Body", "components": []}
 ]
}
