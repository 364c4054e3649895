{
 "name": "AbilityPlane",
 "components": [],
 "children": [
  {
   "name": "Radar",
   "components": [
    {"type": "MeshRenderer", "color": [0.6745098, 0.9215686, 1.0, 0.75]},
    {"type": "UIAbilityEffect", "scale": 1.0, "baseRotateAngles": 90}
   ]
  }
 ]
}
