{
 "name": "ProxyPlayerHeadUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "components": [],
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  },
  {
   "name": "ExpandContainer",
   "position": [
    0,
    -200,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "InfoButton",
     "position": [
      -350,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
       "height": 60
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
         "text": "Info",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "FriendButton",
     "position": [
      -200,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
       "height": 60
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
         "text": "Add friend",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "FightButton",
     "position": [
      -50,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
       "height": 60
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
         "text": "Duel",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}