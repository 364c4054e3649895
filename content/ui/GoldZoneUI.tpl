{
 "name": "GoldZoneUI",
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
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 800,
     "height": 600
    }
   ]
  },
  {
   "name": "TitleLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "Gold Zone",
     "width": 800,
     "height": 60
    }
   ],
   "position": [
    0,
    250,
    0
   ]
  },
  {
   "name": "CloseButton",
   "position": [
    340,
    250,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 100,
     "height": 56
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
       "text": "X",
       "width": 80,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "StateLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 800,
     "height": 60
    }
   ],
   "position": [
    0,
    80,
    0
   ]
  },
  {
   "name": "EnterButton",
   "position": [
    -250,
    -200,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 220,
     "height": 56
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
       "text": "Enter",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "ItemEnterButton",
   "position": [
    0,
    -200,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 220,
     "height": 56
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
       "text": "Enter with item",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "ExitButton",
   "position": [
    250,
    -200,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 220,
     "height": 56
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
       "text": "Leave",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  }
 ]
}
