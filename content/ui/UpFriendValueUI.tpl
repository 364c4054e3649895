{
 "name": "UpFriendValueUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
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
   "name": "FriendWidget",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 100,
     "height": 100
    }
   ],
   "children": [
    {
     "name": "HeadBgSprite",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 120
      }
     ],
     "children": [
      {
       "name": "HeadSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
        }
       ],
       "children": []
      }
     ]
    },
    {
     "name": "IntimacyContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "FriendValue1Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "children": []
      },
      {
       "name": "FriendValue2Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "children": []
      },
      {
       "name": "FriendValue3Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "children": []
      }
     ]
    },
    {
     "name": "NameLabel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 40
      }
     ],
     "children": []
    },
    {
     "name": "LvTitleLabel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "等级",
       "width": 80,
       "height": 40
      }
     ],
     "children": [
      {
       "name": "LvLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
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
 ]
}
