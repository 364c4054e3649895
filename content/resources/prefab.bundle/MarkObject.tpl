{
 "name": "MarkObject",
 "components": [
  {
   "type": "UISprite",
   "width": 4096,
   "height": 4096,
   "color": [0, 0, 0, 0.01]
  },
  {
   "type": "UICollider",
   "size": [4096, 4096]
  }
 ]
}
