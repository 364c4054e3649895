{
 "name": "GameJoystick",
 "components": [
  {
   "type": "UIPanel",
   "depth": 4
  }
 ],
 "children": [
  {
   "name": "WalkJoystick",
   "position": [
    -720,
    -330,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 240,
     "height": 240,
     "spriteName": "Joystick_Bg"
    },
    {
     "type": "UICollider"
    },
    {
     "type": "VirtualJoystick",
     "radius": 100,
     "deadZone": 0.1
    }
   ],
   "children": [
    {
     "name": "Thumb",
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100,
       "spriteName": "Joystick_Thumb"
      }
     ]
    }
   ]
  }
 ]
}
