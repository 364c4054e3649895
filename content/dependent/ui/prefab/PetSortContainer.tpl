{
 "name": "PetSortContainer",
 "active": false,
 "components": [
  {
   "type": "UISprite",
   "width": 200,
   "height": 220,
   "depth": 4
  }
 ],
 "children": [
  {
   "name": "SortButton1",
   "position": [
    0,
    -60,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 180,
     "height": 50,
     "depth": 3,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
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
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "width": 140,
       "height": 30,
       "fontSize": 20,
       "depth": 5
      }
     ]
    }
   ]
  },
  {
   "name": "SortButton2",
   "position": [
    0,
    -120,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 180,
     "height": 50,
     "depth": 3,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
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
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "width": 140,
       "height": 30,
       "fontSize": 20,
       "depth": 5
      }
     ]
    }
   ]
  },
  {
   "name": "SortButton3",
   "position": [
    0,
    -180,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 180,
     "height": 50,
     "depth": 3,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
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
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "width": 140,
       "height": 30,
       "fontSize": 20,
       "depth": 5
      }
     ]
    }
   ]
  }
 ]
}
