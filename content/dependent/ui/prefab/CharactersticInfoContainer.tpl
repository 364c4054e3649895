{
 "name": "CharactersticInfoContainer",
 "active": false,
 "components": [
  {
   "type": "UIWidget",
   "width": 360,
   "height": 120
  }
 ],
 "children": [
  {
   "name": "BlurButton",
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080,
     "depth": -1
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  },
  {
   "name": "InfoLabel",
   "components": [
    {
     "type": "UILabel",
     "width": 160,
     "height": 30,
     "fontSize": 22,
     "supportEncoding": true
    }
   ]
  }
 ]
}
