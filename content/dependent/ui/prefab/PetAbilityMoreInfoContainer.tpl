{
 "name": "PetAbilityMoreInfoContainer",
 "active": false,
 "components": [
  {
   "type": "UIWidget",
   "width": 420,
   "height": 200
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
   "name": "PetAbilityContainer",
   "children": [
    {
     "name": "AbilityNameLabel",
     "position": [
      0,
      60,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 22
      }
     ]
    },
    {
     "name": "AbilityLabel",
     "position": [
      0,
      -20,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 22
      }
     ]
    }
   ]
  }
 ]
}
