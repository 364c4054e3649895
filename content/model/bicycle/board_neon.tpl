{
 "name": "board_neon",
 "components": [],
 "children": [
  {"name": "Body", "components": [{"type": "Animator", "controller": "board_neon", "bools": ["IsSkateRun"], "floats": ["Time"]}]}
 ]
}
