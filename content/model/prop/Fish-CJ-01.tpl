{
 "name": "Fish-CJ-01",
 "components": [],
 "children": [
  {"name": "Fish", "components": [{"type": "Animator", "controller": "fish_rod", "triggers": ["FishStart", "FishShake", "FishEnd"]}]}
 ]
}
