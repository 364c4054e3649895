{
 "name": "PlayerPetObjectPos",
 "children": [
  {
   "name": "StageCamera",
   "position": [0, 1, -5],
   "children": []
  },
  {
   "name": "GamePos",
   "position": [-0.75, 0, 0],
   "children": []
  }
 ]
}
