{
 "name": "CloseOnBlur",
 "components": [
  {
   "type": "UIWidget",
   "depth": -1,
   "width": 4096,
   "height": 4096
  },
  {
   "type": "UICollider",
   "size": [4096, 4096]
  }
 ]
}
