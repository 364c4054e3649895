{
 "name": "NightPvpUI",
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
     "width": 1200,
     "height": 800
    }
   ]
  },
  {
   "name": "TitleLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "Night PvP",
     "width": 300,
     "height": 50
    }
   ],
   "position": [
    0,
    350,
    0
   ]
  },
  {
   "name": "CloseButton",
   "position": [
    540,
    350,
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
     "width": 1000,
     "height": 80
    }
   ],
   "position": [
    0,
    250,
    0
   ]
  },
  {
   "name": "MatchLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 1000,
     "height": 120
    }
   ],
   "position": [
    0,
    120,
    0
   ]
  },
  {
   "name": "DivisionLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 1000,
     "height": 300
    }
   ],
   "position": [
    0,
    -120,
    0
   ]
  },
  {
   "name": "EnrolButton",
   "position": [
    -440,
    -330,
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
       "text": "Enrol",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "EnterButton",
   "position": [
    -190,
    -330,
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
   "name": "LeaveButton",
   "position": [
    60,
    -330,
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
  },
  {
   "name": "FightButton",
   "position": [
    310,
    -330,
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
       "text": "Fight",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "DivisionButton",
   "position": [
    440,
    250,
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
       "text": "Division",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  }
 ]
}
