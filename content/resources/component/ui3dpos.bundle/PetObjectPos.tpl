{
 "name": "PetObjectPos",
 "children": [
  {
   "name": "StageCamera",
   "position": [0, 1, -5],
   "children": []
  },
  {
   "name": "PetPos",
   "position": [0, 0, 0],
   "children": []
  }
 ]
}
