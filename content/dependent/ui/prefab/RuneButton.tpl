{
 "name": "RuneButton",
 "active": true,
 "components": [
  {
   "type": "UISprite",
   "width": 90,
   "height": 90
  },
  {
   "type": "UICollider"
  },
  {
   "type": "UIButton"
  }
 ],
 "children": [
  {
   "name": "RuneSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 80,
     "height": 80
    }
   ]
  }
 ]
}
