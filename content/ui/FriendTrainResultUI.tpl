{
 "name": "FriendTrainResultUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 45
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "BlurButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 1920,
       "height": 1080
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": []
    }
   ]
  },
  {
   "name": "PetContainer",
   "position": [
    0,
    40,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 400,
     "height": 300
    }
   ],
   "children": [
    {
     "name": "PetButton",
     "position": [
      0,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 160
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
       "name": "PetSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 140
        }
       ],
       "children": []
      }
     ]
    },
    {
     "name": "ProgressBar",
     "position": [
      0,
      -60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 320,
       "height": 20
      },
      {
       "type": "UIProgressBar"
      }
     ],
     "children": []
    },
    {
     "name": "AddAttrLabel",
     "position": [
      0,
      -100,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 320,
       "height": 30
      }
     ],
     "children": []
    }
   ]
  },
  {
   "name": "NextButton",
   "position": [
    0,
    -260,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 240,
     "height": 80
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
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Next",
       "width": 200,
       "height": 40
      }
     ],
     "children": []
    }
   ]
  }
 ]
}
