{
 "name": "BuyArenaInviteUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 90
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BlurButton",
   "components": [
    {
     "type": "UISprite",
     "width": 1920,
     "height": 1080,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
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
   "name": "LeftCntTitleLabel",
   "position": [
    0,
    120,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "Left today",
     "width": 200,
     "height": 30,
     "fontSize": 24
    }
   ],
   "children": [
    {
     "name": "LeftCntLabel",
     "position": [
      120,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 30,
       "fontSize": 24
      }
     ]
    }
   ]
  },
  {
   "name": "DiamondContainer",
   "position": [
    -120,
    20,
    0
   ],
   "children": [
    {
     "name": "IconSprite",
     "position": [
      -60,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60
      }
     ]
    },
    {
     "name": "NumberLabel",
     "position": [
      40,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 30,
       "fontSize": 24
      }
     ]
    }
   ]
  },
  {
   "name": "TicketContainer",
   "position": [
    120,
    20,
    0
   ],
   "children": [
    {
     "name": "IconSprite",
     "position": [
      -60,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60
      }
     ]
    },
    {
     "name": "NumberLabel",
     "position": [
      40,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 30,
       "fontSize": 24
      }
     ]
    }
   ]
  },
  {
   "name": "ConfirmButton",
   "position": [
    0,
    -100,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 60,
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
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Buy",
       "width": 160,
       "height": 30,
       "fontSize": 24
      }
     ]
    }
   ]
  }
 ]
}
