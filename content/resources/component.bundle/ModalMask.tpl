{
 "name": "ModalMask",
 "components": [
  {
   "type": "UIPanel",
   "depth": -1
  }
 ],
 "children": [
  {
   "name": "MaskSprite",
   "components": [
    {
     "type": "UISprite",
     "depth": -10,
     "width": 4096,
     "height": 4096,
     "color": [0, 0, 0, 0.6]
    },
    {
     "type": "UICollider",
     "size": [4096, 4096]
    }
   ]
  }
 ]
}
