{
 "name": "ForestBattleUI",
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
     "text": "Forest Tower",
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
     "height": 60
    }
   ],
   "position": [
    0,
    270,
    0
   ]
  },
  {
   "name": "LayerLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 600,
     "height": 300
    }
   ],
   "position": [
    -250,
    80,
    0
   ]
  },
  {
   "name": "RankLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 400,
     "height": 300
    }
   ],
   "position": [
    350,
    80,
    0
   ]
  },
  {
   "name": "FightButton",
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
       "text": "Fight",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "ResetButton",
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
       "text": "Reset",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "SweepButton",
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
       "text": "Sweep",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "RankButton",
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
       "text": "Ranking",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "BoxInput",
   "position": [
    -420,
    -250,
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
     "type": "UIInput",
     "label": "Label",
     "defaultText": ""
    }
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 210,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "BoxButton",
   "position": [
    -190,
    -250,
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
       "text": "Take box",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  }
 ]
}
