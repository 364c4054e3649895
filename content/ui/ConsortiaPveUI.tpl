{
 "name": "ConsortiaPveUI",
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
     "width": 1300,
     "height": 800
    }
   ]
  },
  {
   "name": "TitleLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "Guild cities",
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
    580,
    350,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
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
       "width": 150,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "CityLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 560,
     "height": 300
    }
   ],
   "position": [
    -320,
    140,
    0
   ]
  },
  {
   "name": "InfoLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 560,
     "height": 160
    }
   ],
   "position": [
    320,
    220,
    0
   ]
  },
  {
   "name": "RankLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 560,
     "height": 200
    }
   ],
   "position": [
    320,
    20,
    0
   ]
  },
  {
   "name": "MemberLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 560,
     "height": 160
    }
   ],
   "position": [
    320,
    -170,
    0
   ]
  },
  {
   "name": "NextButton",
   "position": [
    -480,
    -320,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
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
       "text": "Next city",
       "width": 150,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "FightButton",
   "position": [
    -280,
    -320,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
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
       "width": 150,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "RankButton",
   "position": [
    -80,
    -320,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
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
       "text": "Ranking",
       "width": 150,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "RewardButton",
   "position": [
    120,
    -320,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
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
       "text": "Reward",
       "width": 150,
       "height": 40
      }
     ]
    }
   ]
  }
 ]
}
