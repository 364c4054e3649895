{
 "name": "PlayerObjectPos",
 "children": [
  {
   "name": "StageCamera",
   "position": [0, 1, -4],
   "children": []
  },
  {
   "name": "GamePos",
   "position": [0, 0, 0],
   "children": []
  }
 ]
}
