{
 "name": "scooter_mint",
 "components": [],
 "children": [
  {"name": "Body", "components": [{"type": "Animator", "controller": "bike_basic", "bools": ["IsBikeRun"], "floats": ["Time"]}]}
 ]
}
