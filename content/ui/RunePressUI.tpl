{
 "name": "RunePressUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 92
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Top",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "BgContainer",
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
       "height": 1080,
       "depth": -1,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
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
   "name": "BgSprite",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 420,
     "height": 255,
     "depth": 1,
     "atlas": "CommonAtlas",
     "spriteName": "PanelBg"
    }
   ]
  },
  {
   "name": "RuneButton",
   "position": [
    -140,
    70,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 100,
     "height": 100,
     "depth": 1,
     "atlas": "CommonAtlas",
     "spriteName": "PanelBg"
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
     "name": "RuneSprite",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80,
       "depth": 1,
       "atlas": "RuneAtlas",
       "spriteName": ""
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 1,
         "atlas": "RuneAtlas",
         "spriteName": ""
        }
       ]
      }
     ]
    },
    {
     "name": "StarSprite",
     "position": [
      0,
      -40,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 16,
       "depth": 1,
       "atlas": "RuneAtlas",
       "spriteName": ""
      }
     ]
    },
    {
     "name": "LvLabel",
     "position": [
      30,
      30,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 60,
       "height": 30,
       "depth": 4
      }
     ]
    },
    {
     "name": "LockSprite",
     "position": [
      -36,
      36,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 24,
       "height": 24,
       "depth": 1,
       "atlas": "RuneAtlas",
       "spriteName": ""
      }
     ]
    },
    {
     "name": "DiscardSprite",
     "position": [
      36,
      36,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 24,
       "height": 24,
       "depth": 1,
       "atlas": "RuneAtlas",
       "spriteName": ""
      }
     ]
    }
   ]
  },
  {
   "name": "RwdItemButton",
   "position": [
    -140,
    70,
    0
   ],
   "active": false,
   "components": [
    {
     "type": "UIWidget",
     "width": 100,
     "height": 100
    }
   ]
  },
  {
   "name": "NameLabel",
   "position": [
    40,
    90,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 260,
     "height": 30,
     "depth": 4
    }
   ]
  },
  {
   "name": "MainStatsLabel",
   "position": [
    40,
    50,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 260,
     "height": 30,
     "depth": 4
    }
   ]
  },
  {
   "name": "SubStats",
   "position": [
    40,
    10,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "Stats1",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 260,
       "height": 30,
       "depth": 4
      }
     ]
    },
    {
     "name": "Stats2",
     "position": [
      0,
      -30,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 260,
       "height": 30,
       "depth": 4
      }
     ]
    },
    {
     "name": "Stats3",
     "position": [
      0,
      -60,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 260,
       "height": 30,
       "depth": 4
      }
     ]
    },
    {
     "name": "Stats4",
     "position": [
      0,
      -90,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 260,
       "height": 30,
       "depth": 4
      }
     ]
    }
   ]
  }
 ]
}
